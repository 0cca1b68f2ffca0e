// NUTRIVAL: diet and nutrition calculation.

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <filesystem>

#include "core/files/RecoveryCopy.h"
#include "core/setup/UserDirectory.h"
#include "gui/app/DesktopApplication.h"
#include "gui/app/HandOver.h"
#include "gui/app/NormUpdateOffer.h"
#include "gui/app/QtDialogs.h"
#include "gui/app/Shell.h"
#include "gui/app/TerminalAnswers.h"
#include "gui/app/WorkingDirectoryChoice.h"
#include "gui/plan/MainWindow.h"
#include "gui/widgets/QtText.h"
#include "version.h"

int main(int argc, char** argv) {
  if (const auto answered = nv::AnswerOnTerminal(argc, argv)) return *answered;
  QApplication app(argc, argv);
  const nv::DesktopArguments arguments = nv::ReadDesktopArguments(argc, argv);
  if (arguments.refused) return *arguments.refused;
  // Named from where the program was started, before a working directory is chosen.
  std::filesystem::path given;
  if (!arguments.file.empty()) given = std::filesystem::absolute(arguments.file);
  QApplication::setApplicationName("NUTRIVAL");
  QApplication::setApplicationVersion(NUTRIVAL_VERSION);

  // The program speaks Swedish, and so do Qt's own dialogs.
  nv::InstallSwedishTranslations(app);
  nv::SetDesktopIdentity();

  // A NUTRIVAL already running there opens the calculation and comes forward.
  if (nv::HandToRunningProgram(nv::LikelyWorkingDirectory(), given)) return 0;

  // Where the user leaves the windows, kept per user between runs.
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "nutrival", "nutrival");
  // Held until the program ends, after the tables are closed: one NUTRIVAL at a time in a
  // working directory.
  const auto chosen = nv::ChooseWorkingDirectory(nullptr);
  if (!chosen) return 1;
  nv::QtDialogs dialogs;
  nv::Shell shell(dialogs);
  shell.RememberWindowPlaces(&settings);
  shell.KeepRecentCalculations(&settings);
  nv::OfferNewerNorms(dialogs, chosen->dir);
  if (auto started = shell.Start(chosen->dir); !started) {
    QMessageBox::critical(nullptr, "NUTRIVAL", nv::ToQ(started.error()));
    return 1;
  }
  dialogs.SetParent(shell.mainWindow());
  dialogs.RememberFolders(&settings, chosen->dir);
  shell.mainWindow()->show();
  shell.StartRecovery(nv::RecoveryFileFor(nv::UserWorkingDirectory(), chosen->dir));
  // After the offer of a recovered copy, which the question about unsaved work then guards.
  if (!given.empty()) shell.OpenCalculationFile(given);
  shell.ListenForLaterStarts(chosen->dir);
  return QApplication::exec();
}
