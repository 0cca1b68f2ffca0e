#pragma once
// The agency's values beyond the 51 nutrients that the dietary guidelines need (whole grain,
// added and free sugar, salt, vitamin K, iodine), kept per food in a table of their own,
// nvextra (<database dir>/nvextra.db), so that the food tables, the norms table and the
// calculation files keep their layout. The import writes it together with nvbase100; the
// food table browser edits it. A value the export leaves empty stays unknown: an empty
// field, never 0.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/catalogue/TableStore.h"

namespace nv {

enum class Extra { WholeGrain, AddedSugar, FreeSugar, Salt, VitaminK, Iodine };
inline constexpr int kExtraCount = 6;

struct ExtraColumn {
  std::string_view agencyColumn;  // header in the agency's export (UTF-8)
  std::string field;              // field of nvextra (Windows-1252)
  std::string label;              // shown to the user, "Fullkorn" (Windows-1252)
  std::string unit;               // "g", "mcg"
  double maxPer100g;              // larger values are refused like the nutrients'
};

// In the order of Extra.
const std::array<ExtraColumn, kExtraCount>& ExtraColumns();

// Per 100 g of the food; nullopt where unknown.
using ExtraValues = std::array<std::optional<float>, kExtraCount>;

// nvextra: Kod (primary key, as in the food tables), the six values in the order of Extra,
// then "Kostradsgrupp": the user's choice of a food's guideline group (empty: by the
// classification's rules).
TableDef ExtrasTableDef();

struct FoodExtrasRow {
  ExtraValues values{};
  std::string guidelineGroup;  // empty: by the rules
};

// Every row of nvextra by code. A read that fails ends early: check table.ReadError().
std::unordered_map<std::string, FoodExtrasRow> ReadExtras(TableStore& table);

}  // namespace nv
