// The CSV reader and the export mapping on arbitrary bytes: a refusal or foods, never a
// crash. The grouping tables are small fixed ones.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalogue/AgencyExport.h"

namespace {
const nv::FoodGrouping& Grouping() {
  static const nv::FoodGrouping g = *nv::FoodGrouping::FromTables(
      *nv::ParseCsv("Gruppering,Bildgrupp,Enhet,Portionsstorlek,Enhet1,Port1,Enhet2,Port2,Enhet3,"
                    "Port3,Enhet4,Port4\nBröd,Bröd,skiva,35,st,60,,,,,,\n"),
      "g",
      *nv::ParseCsv("Nyckelord,Enhet,Portionsstorlek,Enhet1,Port1,Enhet2,Port2,Enhet3,Port3,"
                    "Enhet4,Port4\nbulle,st,40,,,,,,,,\n"),
      "u");
  return g;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto cells = nv::ParseCsv(text)) {
    const auto foods = nv::FoodRowsFromExport(*cells, Grouping(), "fuzz.csv");
    if (foods.error.empty() && foods.rows.empty()) __builtin_trap();  // refused or foods
  }
  return 0;
}
