// The CSV reader and the export mapping on arbitrary bytes: a refusal or foods, never a
// crash, and every food's values within what 100 g can hold.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GroupingTables.h"
#include "core/catalogue/AgencyExport.h"
#include "core/catalogue/SaneValues.h"
#include "core/text/Numbers.h"

namespace {
const nv::FoodGrouping& Grouping() {
  static const nv::FoodGrouping g =
      *nv::FoodGrouping::FromTables(nv::fuzz::FixedGroups(), "g", nv::fuzz::FixedUnits(), "u");
  return g;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto cells = nv::ParseCsv(text)) {
    const auto foods = nv::FoodRowsFromExport(*cells, Grouping(), "fuzz.csv");
    if (!foods) return 0;
    if (foods->rows.empty()) __builtin_trap();  // refused or foods
    for (const auto& row : foods->rows) {
      for (int n = 15; n <= 65; ++n) {
        const std::string& v = row[static_cast<std::size_t>(n - 1)];
        if (!v.empty() && !nv::InRange(nv::ParseNumber(v), nv::MaxPer100g(n))) __builtin_trap();
      }
    }
  }
  return 0;
}
