// The baseline of the start-up benchmark: a Qt Widgets program that shows one empty main
// window of the program's size and quits once it is painted.

#include <QApplication>
#include <QMainWindow>

#include "FirstPaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(837, 600);
  QuitAfterFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}
