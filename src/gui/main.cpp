// NUTRIVAL: diet and nutrition calculation.

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "gui/QtDialogs.h"
#include "gui/QtText.h"
#include "gui/Shell.h"
#include "gui/TForm1.h"
#include "gui/WorkingDirectoryChoice.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("NUTRIVAL");
  QApplication::setApplicationVersion(NUTRIVAL_VERSION);

  // The program speaks Swedish, and so do Qt's own dialogs.
  QTranslator qtTranslator;
  if (qtTranslator.load("qtbase_sv", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator);
  }

  // Held until the program ends, after the tables are closed: one NUTRIVAL at a time in a
  // working directory.
  const auto chosen = nv::ChooseWorkingDirectory(nullptr);
  if (!chosen) return 1;
  nv::QtDialogs dialogs;
  nv::Shell shell(dialogs);
  if (auto error = shell.Start(chosen->dir)) {
    QMessageBox::critical(nullptr, "NUTRIVAL", nv::ToQ(*error));
    return 1;
  }
  dialogs.SetParent(shell.mainWindow());
  shell.mainWindow()->show();
  return QApplication::exec();
}
