#pragma once
// The layouts of the program's tables: the food tables (nvbase100, nvbase2005) and the
// norms table (normer). Nutrient N is the field at position N - 1 in all of them.

#include <array>
#include <string>

#include "core/catalogue/TableStore.h"

namespace nv {

// The names of the 51 nutrient fields, positions 14..64, nutrient 15 first.
const std::array<std::string, 51>& NutrientFieldNames();

// nvbase100 / nvbase2005: Kod (primary key), Livsmedel (index "livsmedel"), ... the 51
// nutrient fields, then port1, enhet1 ... port4, enhet4.
TableDef FoodTableDef(const std::string& name);

// normer: Nr (primary key, integer), Norm, ... the 51 nutrient fields.
TableDef NormsTableDef();

}  // namespace nv
