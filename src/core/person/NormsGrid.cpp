/*
 * Builds the norms grid's column list once, on the first call, from the nutrient field names and
 * the norms table definition. Every later call returns that same list.
 */
#include "core/person/NormsGrid.h"

#include "core/catalogue/SaneValues.h"
#include "core/catalogue/TableSchema.h"

namespace nv {

const std::vector<TableGridColumn>& NormGridColumns() {
  static const std::vector<TableGridColumn> columns = [] {
    const auto& names = NutrientFieldNames();
    std::vector<GridColumnSpec> specs = {
        {"Nr", ""},           {"Norm", ""},         {names[0], "kJ"},     {names[1], "kcal"},
        {names[4], "Prot g"}, {names[5], "Fett g"}, {names[6], "Kolh g"},
    };
    // Retinol (nutrient 22) to Selen (65), then water (17).
    for (std::size_t slot = 7; slot < names.size(); ++slot) specs.push_back({names[slot], ""});
    // Slot 2 is added last, after the loop; slot 3 appears nowhere in the list.
    specs.push_back({names[2], ""});
    // Columns 0 and 1, Nr and Norm, keep the limits GridColumns gives them; only the nutrient
    // columns after them are capped.
    std::vector<TableGridColumn> columns = GridColumns(NormsTableDef(), specs);
    // A requirement outside this would be read as none.
    for (std::size_t i = 2; i < columns.size(); ++i) columns[i].Max = kMaxRequirement;
    return columns;
  }();
  return columns;
}

}  // namespace nv
