/*
 * Finds the per-user working directory and fills it from the installed reference directory.
 * PrepareUserDirectory copies each regular reference file that the user directory lacks. It skips
 * SQLite side files, the stamp, the lock file and leftover temporaries. Each copy goes to a
 * temporary file that is then put in place. Whether nvbase100.db was already there is checked
 * before copying. A new directory gets the installed export written to its stamp, while an
 * existing one has its stamp read and compared, so the caller can offer a newer food table.
 */
#include "core/setup/UserDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "core/setup/WorkingDirectoryLock.h"
#include "core/text/LineFile.h"
#include "core/text/TempFile.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
namespace fs = std::filesystem;

fs::path UserWorkingDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // XDG_DATA_HOME counts only when it is set, non-empty and absolute; a relative value falls
  // through to HOME.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "nutrival";
  const char* home = std::getenv("HOME");
  // Without HOME the result is relative to the current directory: ./.local/share/nutrival.
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "nutrival";
}

bool IsWorkingDirectory(const fs::path& dir) {
  std::error_code ec;
  // initdir.txt may put the tables elsewhere: the start-up looks for them where it says.
  if (fs::is_regular_file(dir / "initdir.txt", ec)) return true;
  // Otherwise both the nutrient catalogue and nvbase100.db must be regular files; a check that
  // fails through ec counts as absent.
  return fs::is_regular_file(dir / "nvnamn.txt", ec) &&
         fs::is_regular_file(dir / "nvbase100.db", ec);
}

namespace {
std::string ReadStamp(const fs::path& user) {
  LineReader in(user / kFoodDataStamp);
  // A missing stamp gives an empty string, which compares below any export name.
  return in.IsOpen() ? in.Next() : std::string();
}
}  // namespace

bool RecordFoodDataStamp(const fs::path& user, const std::string& exportName) {
  return SaveLines(user / kFoodDataStamp, {exportName}).has_value();
}

Result<UserDirectoryReport> PrepareUserDirectory(const fs::path& reference, const fs::path& user,
                                                 const std::string& installedExport) {
  UserDirectoryReport report;
  report.installedExport = installedExport;
  std::error_code ec;
  if (!fs::is_directory(reference, ec)) {
    return Failure("referensdatan " + PathText(reference) + " saknas");
  }
  // Taken before the copy loop, which may itself bring nvbase100.db in; a table copied now still
  // counts as a new directory and gets the installed stamp.
  const bool hadFoods = fs::exists(user / "nvbase100.db", ec);
  fs::create_directories(user, ec);
  if (ec) return Failure("kan inte skapa " + PathText(user) + ": " + FromUtf8Chars(ec.message()));
  for (const auto& entry : fs::directory_iterator(reference, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    // SQLite's companions belong to a running connection, never to a copy.
    if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal")) continue;
    // The stamp and the lock file describe each directory's own state, so they are never copied.
    if (name == kFoodDataStamp || name == WorkingDirectoryLock::kFileName) continue;
    if (IsTempFileName(name)) continue;
    const fs::path target = user / name;
    // A file the user already has is left alone, whatever its content.
    if (fs::exists(target, ec)) continue;
    // Copy under a temporary name first, so that a half-copied table never looks whole.
    TempFile temp(target);
    // Each step runs only when the previous one succeeded; the first error stops the whole
    // preparation, and files copied before it stay.
    if (!temp.IsOpen()) ec = std::error_code(errno, std::generic_category());
    if (!ec) fs::copy_file(entry.path(), temp.Path(), fs::copy_options::overwrite_existing, ec);
    if (!ec && !temp.PutInPlaceOf(target)) ec = std::error_code(errno, std::generic_category());
    if (ec) return Failure("kan inte kopiera " + PathText(name) + " till " + PathText(user));
    report.copied.push_back(name);
  }
  if (!hadFoods) {
    // Without an installed export name nothing is recorded.
    if (!installedExport.empty()) RecordFoodDataStamp(user, installedExport);
    return report;
  }
  report.userExport = ReadStamp(user);
  // Export names carry their date, so a plain string comparison orders them:
  // "livsmedelsdatabas-2022-05-24.csv" is less than a 2023 name. An empty stamp is less than any
  // name, so a table without a stamp counts as older.
  report.newerFoodData = !installedExport.empty() && report.userExport != installedExport &&
                         report.userExport < installedExport;
  return report;
}

}  // namespace nv
