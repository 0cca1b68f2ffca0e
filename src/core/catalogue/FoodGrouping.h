#pragma once
// The picture group and the household units of each food of the agency's export, from two
// small tables of the bundled data: one row per agency group (food-groups.csv) and keyword
// rows for single foods (food-units.csv). The first keyword row whose keyword occurs in the
// food's name gives the units; otherwise the group row does. The picture group always comes
// from the group row.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/CellTable.h"

namespace nv {

// A standard unit with its grams and up to four alternative units (Windows-1252 texts,
// grams as number text, empty where not given).
struct FoodUnits {
  std::string enhet;
  std::string portionsstorlek;
  std::array<std::string, 4> altUnits{};
  std::array<std::string, 4> altGrams{};
};

class FoodGrouping {
 public:
  struct Choice {
    const std::string* grupp2;  // picture group
    const FoodUnits* units;
    bool knownGroup;  // false: the agency group has no row, the row "Övrigt" stood in
  };

  // From the two tables; the names are used in messages. Fails with a message naming the
  // file, row and column when a column is missing or a number is not one.
  static Result<FoodGrouping> FromTables(const CellTable& groups, std::string_view groupsName,
                                         const CellTable& units, std::string_view unitsName);
  // Reads food-groups.csv and food-units.csv from a directory.
  static Result<FoodGrouping> Load(const std::filesystem::path& dataDir);

  // nameCp1252: the food's name; agencyGroup: its Gruppering as in the export (UTF-8).
  Choice For(std::string_view nameCp1252, std::string_view agencyGroup) const;

 private:
  struct GroupRow {
    std::string agencyGroup;  // UTF-8, as in the export
    std::string grupp2;
    FoodUnits units;
  };
  std::vector<GroupRow> groups_;
  std::vector<std::pair<std::string, FoodUnits>> keywords_;  // upper-case keyword
  GroupRow fallback_;
};

}  // namespace nv
