#pragma once
// The reference side of a session: the nutrient catalogue, the food and norm tables, the
// food list built from them and what the finder shows of it, and the advice texts. Read by
// nearly every command, changed only by the start-up, the table commands and the finder,
// so it is kept apart from the plan and the person.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/advice/AdviceTexts.h"
#include "core/catalogue/FoodList.h"
#include "core/catalogue/NutrientCatalogue.h"
#include "core/catalogue/TableStore.h"

namespace nv {

class FoodNameIndex;

class ReferenceData {
 public:
  ReferenceData();
  ~ReferenceData();
  ReferenceData(const ReferenceData&) = delete;
  ReferenceData& operator=(const ReferenceData&) = delete;

  NutrientCatalogue Catalogue{};
  std::unique_ptr<TableStore> Foods;      // nvbase100
  std::unique_ptr<TableStore> Foods2005;  // nvbase2005
  std::unique_ptr<TableStore> Norms;      // normer
  std::vector<TFoodListEntry> FoodList;   // FoodCount is FoodList.size()
  std::vector<std::string> GroupList;     // the extended groups, alphabetical
  ShownFoodList FoodBox;                  // the food list as shown
  std::string SlvGroupText;               // the extended group chosen, as shown
  // The search field: the typed text the food list shows the hits of (empty while it shows
  // a group or the name search), the foods of the last group filter (shown again when the
  // field is emptied), and the names prepared for searching, made at the first keystroke.
  std::string FinderText;
  std::vector<std::uint32_t> GroupFilterFoods;
  std::unique_ptr<FoodNameIndex> FinderIndex;
  std::vector<std::string> AdviceLines;  // the advice texts, each line with its tag
  AdviceTextBoxes AdviceBoxes{};         // the same split into the editor's 32 boxes
};

}  // namespace nv
