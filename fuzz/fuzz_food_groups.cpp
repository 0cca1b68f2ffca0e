// food-groups.csv: the agency's groups with their picture group and units.
#include <cstdint>
#include <string_view>

#include "GroupingTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto groups = nv::ParseCsv(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!groups) return 0;
  const auto g = nv::FoodGrouping::FromTables(*groups, "food-groups.csv", nv::fuzz::FixedUnits(),
                                              "food-units.csv");
  if (g) nv::fuzz::RequireChoices(*g);
  return 0;
}
