#pragma once
// The calculations the user last opened or saved, newest first, kept per user between runs
// for Arkiv's "Senaste beräkningar".

#include <filesystem>
#include <vector>

class QSettings;

namespace nv {

class RecentCalculations {
 public:
  static constexpr int kKept = 8;

  // Without settings nothing is kept.
  explicit RecentCalculations(QSettings* settings) : settings_(settings) {}

  // file to the front (once), the oldest beyond kKept dropped.
  void Add(const std::filesystem::path& file);
  // The kept files that still exist, newest first.
  std::vector<std::filesystem::path> Existing() const;

 private:
  std::vector<std::filesystem::path> Kept() const;

  QSettings* settings_;
};

}  // namespace nv
