#include "import/FoodImportFile.h"

#include "core/catalogue/AgencyExport.h"
#include "core/catalogue/FoodGrouping.h"
#include "import/ExportFile.h"

namespace nv {

namespace {
constexpr const char* kUnchanged = "; livsmedelstabellerna är oförändrade";
}  // namespace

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
    out.error = cells.error() + kUnchanged;
    return out;
  }
  auto read = FoodRowsFromExport(*cells, *grouping, file.string());
  if (!read) {
    out.error = read.error() + kUnchanged;
    return out;
  }
  ExportFoods& foods = *read;
  out.unknownGroups = std::move(foods.unknownGroups);
  const ImportOutcome outcome = ImportFoods(held, dbDir, std::move(foods.rows));
  out.summary = outcome.summary;
  out.error = outcome.error;
  return out;
}

}  // namespace nv
