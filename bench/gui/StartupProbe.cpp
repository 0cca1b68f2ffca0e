// The program's start-up as the start-up benchmark measures it: everything the desktop
// program does until its main window is painted (working directory given as argument 1),
// then it quits.

#include <QApplication>
#include <cstdio>

#include "FirstPaint.h"
#include "core/text/Utf8Bytes.h"
#include "gui/app/DesktopApplication.h"
#include "gui/app/QtDialogs.h"
#include "gui/app/Shell.h"
#include "gui/plan/MainWindow.h"
#include "gui/widgets/QtText.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  nv::InstallSwedishTranslations(app);
  nv::QtDialogs dialogs;
  nv::Shell shell(dialogs);
  if (auto started = shell.Start(argv[1]); !started) {
    std::fprintf(stderr, "%s\n", nv::Utf8Chars(started.error()).c_str());
    return 1;
  }
  QuitAfterFirstPaint quit;
  shell.mainWindow()->installEventFilter(&quit);
  shell.mainWindow()->show();
  return QApplication::exec();
}
