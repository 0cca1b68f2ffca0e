#pragma once
// The recovery copy of unsaved work. While the calculation has unsaved changes, its plan,
// requirement, activity list, title, editing position and file name are kept in one file in
// the per-user data directory (never beside or over the user's own files), so that a run that
// ends without closing (killed, a power cut) loses nothing. A clean close removes the copy;
// the next start finds it and offers it. Every value is written exactly, so the restored
// calculation is the one that was on the screen.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/person/Activities.h"
#include "core/person/Records.h"
#include "core/plan/DietPlan.h"

namespace nv {
class PlanDocument;
class PersonRecords;

// The copy of the work done in one working directory: a file under userDataDir/recovery
// named after the working directory, so that runs in different directories keep apart.
std::filesystem::path RecoveryFileFor(const std::filesystem::path& userDataDir,
                                      const std::filesystem::path& workingDir);

// Where the user was: the current day and meal, and the meal grid's current cell.
struct RecoveryPosition {
  int Day = 0, Meal = 0, Row = 0, Col = 0;
  bool operator==(const RecoveryPosition&) const = default;
};

struct RecoveryCopy {
  std::string SavedAt;  // date and time of the copy, as the user reads them
  TDietPlan Plan{};
  RecoveryPosition Position{};
  TCurrentNorm Norm;
  TActivityList Activities;
  std::string Title;
  std::filesystem::path File;
};

// The copy's bytes for the calculation as it stands, stamped with savedAt.
std::string RecoveryBytes(const PlanDocument& doc, const PersonRecords& person,
                          const RecoveryPosition& position, const std::string& savedAt);
// The copy read back; nullopt when the bytes are not a whole copy.
std::optional<RecoveryCopy> ParseRecoveryCopy(std::string_view bytes);
// The copy in a file; nullopt when it cannot be read or is not a whole copy.
std::optional<RecoveryCopy> ReadRecoveryCopy(const std::filesystem::path& file);
// Removes the copy (nothing for an empty path).
void DiscardRecoveryCopy(const std::filesystem::path& file);

}  // namespace nv
