// NUTRIVAL: diet and nutrition calculation.

#include <QApplication>
#include <QMessageBox>

#include "gui/DesktopApplication.h"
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
  nv::InstallSwedishTranslations(app);
  nv::SetDesktopIdentity();

  nv::QtDialogs dialogs;
  nv::Shell shell(dialogs);
  const auto dir = nv::ChooseWorkingDirectory(nullptr);
  if (!dir) return 1;
  if (auto error = shell.Start(*dir)) {
    QMessageBox::critical(nullptr, "NUTRIVAL", nv::ToQ(*error));
    return 1;
  }
  dialogs.SetParent(shell.mainWindow());
  shell.mainWindow()->show();
  return QApplication::exec();
}
