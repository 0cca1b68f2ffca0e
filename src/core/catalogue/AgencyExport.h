#pragma once
// The food agency's export of its food composition table (Livsmedelsverkets
// livsmedelsdatabas, as .xlsx or CSV) turned into rows of the food table: which agency
// column fills which field, and the checks that refuse a file that is not such an export.
// Messages name the file, the row and the column.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/CellTable.h"
#include "core/catalogue/FoodExtras.h"
#include "core/catalogue/FoodGrouping.h"
#include "core/catalogue/TableStore.h"

namespace nv {

inline constexpr std::string_view kAgencyNameColumn = "Livsmedelsnamn";
inline constexpr std::string_view kAgencyCodeColumn = "Livsmedelsnummer";
inline constexpr std::string_view kAgencyGroupColumn = "Gruppering";
inline constexpr std::string_view kAgencyWasteColumn = "Avfall (skal etc.) (%)";

// The agency column (UTF-8 header) of each nutrient 15..65, nutrient 15 first; empty for
// sucrose (47), which the export does not have.
const std::array<std::string_view, 51>& AgencyNutrientColumns();

struct ExportFoods {
  std::vector<RowTexts> rows;              // food-table rows, in the file's order
  std::vector<RowTexts> extras;            // nvextra rows (ExtrasTableDef), as rows
  std::vector<std::string> unknownGroups;  // agency groups without a row in the grouping
  // Extra columns (UTF-8 headers) the file lacks: an older or smaller export, whose values
  // are then unknown.
  std::vector<std::string_view> missingExtras;
};

// The foods of an export: the header row is the first row that holds "Livsmedelsnummer"
// (the agency's .xlsx has two title rows above it), every later non-empty row is a food.
// Refused: missing columns, a code that is not a whole number or repeats, an empty name,
// a nutrient or extra cell that is not a number or out of range, no foods at all: the
// message names the file (as fileName gives it), row and column. An empty extra cell is
// unknown and stays an empty field.
Result<ExportFoods> FoodRowsFromExport(const CellTable& cells, const FoodGrouping& grouping,
                                       std::string_view fileName);

// The placeholders for the user's own foods: "RESERV", codes R001 to R100.
std::vector<RowTexts> ReserveRows();

// True when a food code is a number (the agency's foods), false for reserve rows and the
// user's own codes.
bool IsNumericCode(std::string_view code);

}  // namespace nv
