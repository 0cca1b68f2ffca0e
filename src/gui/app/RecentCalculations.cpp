/*
 * Keeps a newest-first list of calculation paths as a string list under one settings key. Add
 * rewrites the whole list each time. Existing filters out missing files only as it reads and
 * leaves the stored list as it was.
 */
#include "gui/app/RecentCalculations.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

#include "gui/widgets/QtText.h"

namespace nv {

namespace {

constexpr const char* kKey = "senaste/berakningar";

}  // namespace

std::vector<std::filesystem::path> RecentCalculations::Kept() const {
  std::vector<std::filesystem::path> files;
  if (!settings_) return files;
  for (const QString& f : settings_->value(kKey).toStringList()) {
    files.push_back(FromQPath(f));
  }
  return files;
}

void RecentCalculations::Add(const std::filesystem::path& file) {
  if (!settings_ || file.empty()) return;
  // Paths are made absolute and normalized so that "./a/../plan.txt" and "plan.txt" meet in the
  // erase below instead of being listed twice.
  const std::filesystem::path absolute = std::filesystem::absolute(file).lexically_normal();
  std::vector<std::filesystem::path> files = Kept();
  std::erase(files, absolute);
  files.insert(files.begin(), absolute);
  // With eight already kept, a new file goes to the front and the ninth, the oldest, is dropped.
  if (files.size() > kKept) files.resize(kKept);
  QStringList stored;
  for (const auto& f : files) stored << ToQPath(f);
  settings_->setValue(kKey, stored);
}

std::vector<std::filesystem::path> RecentCalculations::Existing() const {
  std::vector<std::filesystem::path> files = Kept();
  std::erase_if(files, [](const std::filesystem::path& f) {
    std::error_code ec;
    // A file that cannot be checked counts as missing, but it stays stored.
    return !std::filesystem::is_regular_file(f, ec);
  });
  return files;
}

}  // namespace nv
