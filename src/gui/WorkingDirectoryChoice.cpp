#include "gui/WorkingDirectoryChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include "import/FoodImportFile.h"
#include "setup/UserDirectory.h"
#include "setup/WorkingDirectory.h"

namespace nv {
namespace fs = std::filesystem;

namespace {

// share/nutrival beside the installed program: <prefix>/bin/nutrival.
fs::path InstalledShare() {
  return fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "share" /
         "nutrival";
}

void OfferNewerFoodData(QWidget* parent, const fs::path& data, const fs::path& user,
                        const UserDirectoryReport& report) {
  const QString text = QString::fromUtf8(
      "Den här versionen av NUTRIVAL har en nyare livsmedelstabell (%1).\n"
      "Din livsmedelstabell kommer från %2.\n\n"
      "Vill du importera den nya tabellen nu? Dina egna livsmedel och dina priser behålls, "
      "och livsmedel som försvunnit finns kvar för dina sparade beräkningar.")
                           .arg(QString::fromStdString(report.installedExport),
                                report.userExport.empty()
                                    ? QString::fromUtf8("en tidigare version")
                                    : QString::fromStdString(report.userExport));
  const auto answer = QMessageBox::question(parent, "NUTRIVAL", text,
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  if (answer == QMessageBox::Yes) {
    const FileImportOutcome outcome =
        ImportFoodsFromFile(data, data / report.installedExport, user);
    if (!outcome.error.empty()) {
      QMessageBox::warning(parent, "NUTRIVAL",
                           QString::fromUtf8("Livsmedelstabellen kunde inte importeras:\n%1\n\n"
                                             "Din tidigare tabell är oförändrad.")
                               .arg(QString::fromStdString(outcome.error)));
      return;
    }
  }
  // Imported, or declined: not offered again for this export.
  RecordFoodDataStamp(user, report.installedExport);
}

}  // namespace

std::optional<fs::path> ChooseWorkingDirectory(QWidget* parent) {
  const fs::path current = QDir::currentPath().toStdString();
  if (IsWorkingDirectory(current)) return current;

  const fs::path share = InstalledShare();
  const fs::path reference = share / "reference";
  const fs::path data = share / "data";
  const fs::path user = UserWorkingDirectory();
  std::error_code ec;
  if (!fs::is_directory(reference, ec)) {
    if (IsWorkingDirectory(user)) return user;
    QMessageBox::critical(
        parent, "NUTRIVAL",
        QString::fromUtf8("Hittar ingen arbetskatalog. Starta NUTRIVAL i en katalog som "
                          "nutrival-cli init har byggt, eller installera programmet.\n\n"
                          "Sökte i %1 och %2.")
            .arg(QString::fromStdString(current.string()), QString::fromStdString(user.string())));
    return std::nullopt;
  }
  const std::string installedExport = FindAgencyExport(data).filename().string();
  const UserDirectoryReport report = PrepareUserDirectory(reference, user, installedExport);
  if (!report.error.empty()) {
    QMessageBox::critical(parent, "NUTRIVAL",
                          QString::fromUtf8("Kan inte göra i ordning din arbetskatalog %1:\n%2")
                              .arg(QString::fromStdString(user.string()),
                                   QString::fromStdString(report.error)));
    return std::nullopt;
  }
  if (report.newerFoodData) OfferNewerFoodData(parent, data, user, report);
  return user;
}

}  // namespace nv
