// food-units.csv: household units by keyword in the food's name.
#include <cstdint>
#include <string_view>

#include "GroupingTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto units = nv::ParseCsv(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!units) return 0;
  const auto g = nv::FoodGrouping::FromTables(nv::fuzz::FixedGroups(), "food-groups.csv", *units,
                                              "food-units.csv");
  if (g) nv::fuzz::RequireChoices(*g);
  return 0;
}
