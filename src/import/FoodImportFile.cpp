/*
 * Runs a file import in stages: grouping tables from dataDir, the file's cells, food rows from
 * those cells, then ImportFoods writing into dbDir. The first failing stage puts its message into
 * error and returns. Reading and row failures get TablesUnchanged() appended because nothing has
 * been written yet; the summary and error of the last stage come from ImportFoods as they are.
 */
#include "import/FoodImportFile.h"

#include "core/catalogue/AgencyExport.h"
#include "core/catalogue/FoodGrouping.h"
#include "core/text/Text.h"
#include "import/ExportFile.h"

namespace nv {

FileImportOutcome ImportFoodsFromFile(const WorkingDirectoryLock& held,
                                      const std::filesystem::path& dataDir,
                                      const std::filesystem::path& file,
                                      const std::filesystem::path& dbDir) {
  FileImportOutcome out;
  const auto grouping = FoodGrouping::Load(dataDir);
  if (!grouping) {
    out.error = grouping.error();
    return out;
  }
  const auto cells = ReadExportFile(file);
  if (!cells) {
    out.error = cells.error() + TablesUnchanged();
    return out;
  }
  auto read = FoodRowsFromExport(*cells, *grouping, PathText(file));
  if (!read) {
    out.error = read.error() + TablesUnchanged();
    return out;
  }
  ExportFoods& foods = *read;
  // The unknown groups and missing extras are taken into the outcome before the rows and extras
  // are moved away into ImportFoods.
  out.unknownGroups = std::move(foods.unknownGroups);
  out.missingExtras.assign(foods.missingExtras.begin(), foods.missingExtras.end());
  const ImportOutcome outcome =
      ImportFoods(held, dbDir, std::move(foods.rows), std::move(foods.extras));
  out.summary = outcome.summary;
  out.error = outcome.error;
  return out;
}

}  // namespace nv
