#pragma once
// Importing a new export of the food agency's table from a file (.xlsx or CSV) into the
// food tables of a directory: the one path shared by nutrival-cli and the desktop program.

#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue/FoodImport.h"

namespace nv {

struct FileImportOutcome {
  ImportSummary summary;
  std::vector<std::string> unknownGroups;  // agency groups filed under "Övrigt"
  std::vector<std::string> missingExtras;  // extra columns (UTF-8) the export lacks
  std::string error;                       // empty on success
};

// dataDir holds the grouping tables (food-groups.csv, food-units.csv); dbDir the tables.
// On any error the tables stay as they were. Messages are Swedish and name the file.
FileImportOutcome ImportFoodsFromFile(const WorkingDirectoryLock& held,
                                      const std::filesystem::path& dataDir,
                                      const std::filesystem::path& file,
                                      const std::filesystem::path& dbDir);

}  // namespace nv
