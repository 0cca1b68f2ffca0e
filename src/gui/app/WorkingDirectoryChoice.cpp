/*
 * Picks and locks the working directory at startup. A current directory that already is a working
 * directory is used as it stands. Otherwise, when installed reference data exists, the per-user
 * directory is made, locked, prepared from that data and may be offered a newer food table.
 * Without reference data an existing per-user directory is used, or the user is told that none was
 * found. Each failure shows a message box and yields nullopt.
 */
#include "gui/app/WorkingDirectoryChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include "core/setup/UserDirectory.h"
#include "core/setup/WorkingDirectory.h"
#include "core/text/TempFile.h"
#include "gui/widgets/QtText.h"
#include "import/FoodImportFile.h"

namespace nv {
namespace fs = std::filesystem;

namespace {

// share/nutrival beside the installed program: <prefix>/bin/nutrival.
fs::path InstalledShare() {
  // Example: a program at /usr/bin/nutrival gives /usr/share/nutrival.
  return fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "share" /
         "nutrival";
}

void OfferNewerFoodData(QWidget* parent, const WorkingDirectoryLock& lock, const fs::path& data,
                        const fs::path& user, const UserDirectoryReport& report) {
  const QString text =
      QString::fromUtf8(
          "Den här versionen av NUTRIVAL har en nyare livsmedelstabell (%1).\n"
          "Din livsmedelstabell kommer från %2.\n\n"
          "Vill du importera den nya tabellen nu? Dina egna livsmedel och dina priser behålls, "
          "och livsmedel som försvunnit finns kvar för dina sparade beräkningar.")
          .arg(QString::fromStdString(report.installedExport),
               report.userExport.empty() ? QString::fromUtf8("en tidigare version")
                                         : QString::fromStdString(report.userExport));
  const auto answer = QMessageBox::question(parent, "NUTRIVAL", text,
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  if (answer == QMessageBox::Yes) {
    // The import runs under the lock the caller already holds; the new export is found in data by
    // the file name the report gives.
    const FileImportOutcome outcome =
        ImportFoodsFromFile(lock, data, data / report.installedExport, user);
    if (!outcome.error.empty()) {
      QMessageBox::warning(parent, "NUTRIVAL",
                           QString::fromUtf8("Livsmedelstabellen kunde inte importeras:\n%1\n\n"
                                             "Din tidigare tabell är oförändrad.")
                               .arg(ToQ(outcome.error)));
      // A failed import returns before the stamp is recorded, so the same offer comes again at the
      // next start.
      return;
    }
  }
  // Imported, or declined: not offered again for this export.
  RecordFoodDataStamp(user, report.installedExport);
}

// The chosen directory locked, or nullopt after saying why not.
std::optional<WorkingDirectory> Locked(QWidget* parent, const fs::path& dir) {
  auto lock = LockWorkingDirectory(dir);
  if (!lock) {
    QMessageBox::critical(parent, "NUTRIVAL", ToQ(lock.error()));
    return std::nullopt;
  }
  return WorkingDirectory{dir, std::move(*lock)};
}

}  // namespace

Result<std::unique_ptr<WorkingDirectoryLock>> LockWorkingDirectory(const fs::path& dir) {
  auto lock = WorkingDirectoryLock::Acquire(dir);
  // A failed acquire is passed on as it is, and nothing is removed.
  if (!lock) return lock;
  // With the lock held no save of another NUTRIVAL runs here: what is left was killed.
  RemoveLeftoverTemps(dir);
  return lock;
}

fs::path LikelyWorkingDirectory() {
  const fs::path current = QDir::currentPath().toStdString();
  // The same first choices ChooseWorkingDirectory makes, without checking reference data, creating
  // or locking; main uses it to look for a running program before anything is locked.
  return IsWorkingDirectory(current) ? current : UserWorkingDirectory();
}

std::optional<WorkingDirectory> ChooseWorkingDirectory(QWidget* parent) {
  const fs::path current = QDir::currentPath().toStdString();
  // The current directory wins whenever it qualifies, even when a per-user directory exists.
  if (IsWorkingDirectory(current)) return Locked(parent, current);

  const fs::path share = InstalledShare();
  const fs::path reference = share / "reference";
  const fs::path data = share / "data";
  const fs::path user = UserWorkingDirectory();
  std::error_code ec;
  // An error while checking counts as no reference data, and only an existing per-user directory
  // can then be used.
  if (!fs::is_directory(reference, ec)) {
    if (IsWorkingDirectory(user)) return Locked(parent, user);
    QMessageBox::critical(
        parent, "NUTRIVAL",
        QString::fromUtf8("Hittar ingen arbetskatalog. Starta NUTRIVAL i en katalog som "
                          "nutrival-cli init har byggt, eller installera programmet.\n\n"
                          "Sökte i %1 och %2.")
            .arg(QString::fromStdString(current.string()), QString::fromStdString(user.string())));
    return std::nullopt;
  }
  // The user's directory is made (when missing) before it can be locked.
  fs::create_directories(user, ec);
  auto chosen = Locked(parent, user);
  if (!chosen) return std::nullopt;
  // Only the file name is passed on, which is also what the food data stamp records.
  const std::string installedExport = FindAgencyExport(data).filename().string();
  const auto report = PrepareUserDirectory(reference, user, installedExport);
  if (!report) {
    QMessageBox::critical(parent, "NUTRIVAL",
                          QString::fromUtf8("Kan inte göra i ordning din arbetskatalog %1:\n%2")
                              .arg(QString::fromStdString(user.string()), ToQ(report.error())));
    return std::nullopt;
  }
  // Offered only once the directory is locked and prepared, so an import works on a complete
  // directory.
  if (report->newerFoodData) OfferNewerFoodData(parent, *chosen->lock, data, user, *report);
  return chosen;
}

}  // namespace nv
