#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <unistd.h>

#include "FirstPaint.h"
#include "gui/QtDialogs.h"
#include "gui/QtText.h"
#include "gui/Shell.h"
#include "gui/TForm1.h"

static double Since() {
  // ms since process start
  std::ifstream f("/proc/self/stat");
  std::string tok; for (int i = 0; i < 21; ++i) f >> tok; long long start; f >> start;
  timespec ts; clock_gettime(CLOCK_BOOTTIME, &ts);
  return (ts.tv_sec + ts.tv_nsec / 1e9) * 1e3 - start * 1000.0 / sysconf(_SC_CLK_TCK);
}
static timespec t0;
static double Now() { timespec ts; clock_gettime(CLOCK_MONOTONIC, &ts); return (ts.tv_sec - t0.tv_sec) * 1e3 + (ts.tv_nsec - t0.tv_nsec) / 1e6; }

class Stamp : public QObject { public: bool eventFilter(QObject*, QEvent* e) override { if (e->type()==QEvent::Paint && !s) { s=true; std::fprintf(stderr, "paint start %.1f\n", Now()); } return false; } bool s=false; };

int main(int argc, char** argv) {
  clock_gettime(CLOCK_MONOTONIC, &t0);
  std::fprintf(stderr, "T0 %.3f\n", t0.tv_sec*1e3+t0.tv_nsec/1e6);
  std::atexit([]{ std::fprintf(stderr, "atexit %.1f\n", Now()); });
  QApplication app(argc, argv);
  std::fprintf(stderr, "app %.1f\n", Now());
  if (argc != 2) return 2;
  QTranslator qtTranslator;
  if (qtTranslator.load("qtbase_sv", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator);
  }
  std::fprintf(stderr, "translator %.1f\n", Now());
  nv::QtDialogs dialogs;
  nv::Shell shell(dialogs);
  if (auto error = shell.Start(argv[1])) {
    std::fprintf(stderr, "%s\n", nv::ToUtf8(*error).c_str());
    return 1;
  }
  std::fprintf(stderr, "started %.1f\n", Now());
  QuitAfterFirstPaint quit;
  Stamp st;
  shell.mainWindow()->installEventFilter(&st);
  shell.mainWindow()->installEventFilter(&quit);
  shell.mainWindow()->show();
  std::fprintf(stderr, "shown %.1f\n", Now());
  int r = QApplication::exec();
  std::fprintf(stderr, "exec done %.1f\n", Now());
  return r;
}
