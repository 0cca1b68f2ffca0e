#pragma once
// What the food-based dietary guidelines count: the guideline group of every food and the
// guidelines' amounts. Both come from small CSV tables the user may edit in the working
// directory (kostradsgrupper.csv, kostrad.csv); without them, the tables built into the
// program (data/guideline-groups.csv, data/guidelines.csv). A food's group comes from the
// first classification rule that matches its agency group and name; a user's own choice in
// nvextra comes first. Whole grain is not a group: it is each food's whole grain content.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/catalogue/CellTable.h"
#include "core/catalogue/FoodExtras.h"
#include "core/text/Result.h"

namespace nv {
class ReferenceData;

enum class GuidelineGroup {
  Other,  // belongs to no guideline (bread, fat, sweets ...)
  VegetablesFruitsBerries,
  Pulses,
  NutsSeeds,
  FishSeafood,
  FattyFish,  // counts as fish and seafood too
  RedMeat,
  ProcessedMeat,  // counts as red meat too
  Poultry,
  Dairy,
  Potatoes,
  MixedDish,    // "Rätter": cannot be split into its ingredients
  Unclassified  // no agency group and no rule: unknown
};

struct GuidelineGroupName {
  GuidelineGroup group;
  std::string_view id;  // "vegetables_fruits_berries", as in the tables
  std::string label;    // "Grönsaker, frukt och bär" (Windows-1252)
};
// Every group, in the order of the enum.
const std::vector<GuidelineGroupName>& GuidelineGroupNames();
const GuidelineGroupName& NameOf(GuidelineGroup group);
// By id or by Swedish label (case-insensitive); nullopt for neither.
std::optional<GuidelineGroup> GuidelineGroupFromText(std::string_view idOrLabel);

class GuidelineClassification {
 public:
  struct Rule {
    std::string agencyGroup;  // Windows-1252; empty: any group
    std::string keyword;      // upper-case Windows-1252; empty: any name
    GuidelineGroup group = GuidelineGroup::Other;
    std::string reason;  // why, Windows-1252
    int line = 0;        // in its file
  };

  // Columns agency_group, name_contains, guideline_group, reason (UTF-8). A missing column
  // or an unknown group is refused, naming the file (as name gives it) and the row.
  static Result<GuidelineClassification> FromCsv(const CellTable& cells, std::string_view name);
  // kostradsgrupper.csv in workDir when there is one, else the built-in table.
  static Result<GuidelineClassification> Load(const std::filesystem::path& workDir);

  // The first rule that matches; nullptr: none (Unclassified).
  const Rule* RuleFor(std::string_view nameCp1252, std::string_view agencyGroupCp1252) const;
  GuidelineGroup For(std::string_view nameCp1252, std::string_view agencyGroupCp1252) const;
  const std::vector<Rule>& Rules() const { return rules_; }

 private:
  std::vector<Rule> rules_;
};

enum class GuidelineKind { AtLeast, Range, AtMost, Minimal, Avoid, Increase, Times };

// One guideline of a set, as the table states it.
struct GuidelineAmount {
  std::string id;  // "vegetables_fruits_berries", "whole_grain" ...
  GuidelineKind kind = GuidelineKind::AtLeast;
  std::optional<double> min, max;
  std::string unit;  // "g", "ml", "times"
  bool perWeek = false;
  char sex = 0;                        // 'F' or 'M': only for that sex; 0 for anyone
  std::vector<GuidelineGroup> counts;  // the groups whose grams count; empty: a value's line
  std::string note;                    // Windows-1252
  std::string source;                  // "NNR2023-FBDG"
};

struct GuidelineSet {
  std::string id;                        // "nnr2023", "se2015"
  std::string name;                      // "NNR 2023", "Livsmedelsverket 2015"
  std::vector<GuidelineAmount> amounts;  // in the table's order
};

// Columns set, guideline, food_group, kind, amount_min, amount_max, unit, per, sex, counts,
// note, source.
Result<std::vector<GuidelineSet>> GuidelineSetsFromCsv(const CellTable& cells,
                                                       std::string_view name);
// kostrad.csv in workDir when there is one, else the built-in table.
Result<std::vector<GuidelineSet>> LoadGuidelineSets(const std::filesystem::path& workDir);

// A reference value of NNR 2023 that depends on the person (sodium, iodine, vitamin K).
struct PersonValue {
  std::string nutrient;                  // "sodium", "iodine", "vitamin K"
  std::string group;                     // "females 25-50 y", "pregnant" (UTF-8, as in the table)
  char sex = 0;                          // 'F', 'M', 0 for both
  std::optional<double> ageFrom, ageTo;  // years; no ageTo: open above
  double value = 0.0;                    // the first number of a range such as "80-90"
  std::string kind;                      // "AI", "UL", "CDRR"
  std::string table;                     // "Table 15"
};
Result<std::vector<PersonValue>> PersonValuesFromCsv(const CellTable& cells, std::string_view name);
// The built-in table (data/guideline-person-values.csv).
Result<std::vector<PersonValue>> BuiltInPersonValues();

// A food as the guidelines see it.
struct GuidelineFood {
  GuidelineGroup group = GuidelineGroup::Unclassified;
  ExtraValues extras{};
};

// Every food of the food tables (nvbase100, then nvbase2005 for codes it lacks) with its
// group and extra values, by code. Built once and used for every plan until a table changes.
// Looked up once per food row of a plan: an open-addressing table in one block, so that a
// week's 812 lookups stay in the cache.
class GuidelineFoods {
 public:
  static Result<GuidelineFoods> Build(ReferenceData& ref,
                                      const GuidelineClassification& classification);
  // nullptr for a code in neither table.
  const GuidelineFood* Find(std::string_view code) const;
  std::size_t Size() const { return size_; }
  bool Contains(std::string_view code) const { return Find(code) != nullptr; }
  // Adds or replaces one food.
  void Put(std::string_view code, const GuidelineFood& food);

 private:
  struct Entry {
    std::uint64_t hash = 0;  // 0: empty
    std::string code;
    GuidelineFood food;
    bool Is(std::string_view other, std::uint64_t h) const {
      return hash == h && code.size() == other.size() &&
             std::char_traits<char>::compare(code.data(), other.data(), other.size()) == 0;
    }
  };
  std::size_t SlotOf(std::string_view code, std::uint64_t hash) const;
  std::vector<Entry> entries_;  // a power of two, at most half full
  std::size_t size_ = 0;
};

// What a session keeps for the guidelines, read on first use.
struct GuidelineData {
  GuidelineClassification classification;
  std::vector<GuidelineSet> sets;
  std::vector<PersonValue> personValues;
  GuidelineFoods foods;
};

}  // namespace nv
