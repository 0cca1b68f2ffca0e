#pragma once
// An installed program started from the desktop menu works in a per-user directory
// ($XDG_DATA_HOME/nutrival, by default ~/.local/share/nutrival), made on first start from the
// installed reference directory. Files the user has there are never overwritten; a newer
// food table of a later version is only offered, through the importer.

#include <filesystem>
#include <string>
#include <vector>

#include "core/text/Result.h"

namespace nv {

// The per-user working directory: $XDG_DATA_HOME/nutrival, or $HOME/.local/share/nutrival.
std::filesystem::path UserWorkingDirectory();

// True when dir holds a working directory: initdir.txt (which says where the tables are),
// or the nutrient catalogue and the food table.
bool IsWorkingDirectory(const std::filesystem::path& dir);

// The name of the file in a working directory that records which export of the food
// agency's table its food table came from.
inline constexpr const char* kFoodDataStamp = ".livsmedelsdatabas";

struct UserDirectoryReport {
  std::vector<std::string> copied;  // file names copied from the reference directory
  // The installed food data's export is newer than the one the user's table came from.
  bool newerFoodData = false;
  std::string installedExport;  // e.g. "livsmedelsdatabas-2022-05-24.csv"
  std::string userExport;
};

// Creates user when missing and copies every file of reference that user lacks (never one
// it has). installedExport names the installed export; a new directory records it, an
// existing one is compared with it. A failure says which step stopped; files copied before
// it stay, whole.
Result<UserDirectoryReport> PrepareUserDirectory(const std::filesystem::path& reference,
                                                 const std::filesystem::path& user,
                                                 const std::string& installedExport);

// Records that the user's food table now comes from export (after an import, or when the
// user declined the offer: it is not offered again for the same export).
bool RecordFoodDataStamp(const std::filesystem::path& user, const std::string& exportName);

}  // namespace nv
