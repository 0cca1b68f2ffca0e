#pragma once
// Rebuilding the food tables from a new export of the agency's table while keeping what the
// user made: rows whose code is not a number (the reserve rows and the user's own foods)
// stay as they are, the price of every food still in the export is carried over, and the
// foods of the previous nvbase100 go into nvbase2005 (newest wins per code), so that a saved
// calculation keeps finding a food that the new export dropped. The extra values (nvextra)
// follow the same rule: the export's foods get the export's, every other code keeps its
// row, and the user's choice of guideline group is kept for every code.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue/TableStore.h"

namespace nv {
class WorkingDirectoryLock;

struct ImportSummary {
  std::size_t foods = 0;      // foods of the export now in nvbase100
  std::size_t kept = 0;       // rows with a non-numeric code kept from the old nvbase100
  std::size_t prices = 0;     // prices carried over
  std::size_t archived = 0;   // foods of the old nvbase100 written to nvbase2005
  std::size_t inArchive = 0;  // rows of nvbase2005 afterwards
  std::size_t extras = 0;     // rows of nvextra afterwards
};

struct ImportOutcome {
  ImportSummary summary;
  std::string error;  // empty on success
};

// Replaces nvbase100 in dbDir with the export's foods (rows laid out as FoodTableDef) and
// extends nvbase2005; nvextra gets the export's extra values (rows laid out as
// ExtrasTableDef, matched by code; a food without one has them unknown). Without an
// nvbase100 the reserve rows are added as a new table has them. Each table is replaced only
// once its new file is complete; nvbase2005 first, then nvextra, then nvbase100, so that a
// failure can never leave a food, or the values of a food still only in the old table, in
// neither table. Only done with the working directory's lock held. An old table that is
// damaged or cannot be read whole stops the import before anything is written.
ImportOutcome ImportFoods(const WorkingDirectoryLock& held, const std::filesystem::path& dbDir,
                          std::vector<RowTexts> exportFoods, std::vector<RowTexts> exportExtras);

// "; livsmedelstabellerna är oförändrade": the tail of the message of a refused import.
std::string TablesUnchanged();

// Every row of a table laid out as def: the nutrient fields by position, the others by name
// (empty when the table has no such field); in primary key order. A read that fails ends
// the rows early: check table.ReadError() afterwards.
std::vector<RowTexts> ReadRows(TableStore& table, const TableDef& def);

}  // namespace nv
