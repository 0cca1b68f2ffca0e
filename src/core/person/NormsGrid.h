#pragma once
// The norms window's grid over the norms table: which fields it shows, in which order and
// under which titles. The grid hides the carried fields 2..13 and "Aska _g_".

#include <vector>

#include "core/catalogue/TableGrid.h"

namespace nv {

// "Nr", "Norm", kJ, kcal, "Prot g", "Fett g", "Kolh g", the nutrients from "Retinol _mcg_"
// to "Selen _mcg_" in field order under their field names, and last "Vatten _g_".
const std::vector<TableGridColumn>& NormGridColumns();

}  // namespace nv
