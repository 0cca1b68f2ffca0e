#pragma once
// The reference side of a session: the nutrient catalogue, the food and norm tables, the
// food list built from the food table with its extended groups, and the advice texts. Read
// by nearly every command and changed only at start-up and by the table windows, so it is
// kept apart from the calculation and the person.

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/FoodList.h"
#include "core/catalogue/NutrientCatalogue.h"
#include "core/catalogue/TableStore.h"

namespace nv {
struct GuidelineData;

class ReferenceData {
 public:
  ReferenceData() = default;
  ReferenceData(const ReferenceData&) = delete;
  ReferenceData& operator=(const ReferenceData&) = delete;

  NutrientCatalogue Catalogue{};
  std::unique_ptr<TableStore> Foods;      // nvbase100
  std::unique_ptr<TableStore> Foods2005;  // nvbase2005
  std::unique_ptr<TableStore> Norms;      // normer
  std::unique_ptr<TableStore> Extras;     // nvextra; null in a directory that has none yet
  // The guideline groups and values of every food, built on first use; reset whenever a
  // food table or nvextra changes.
  std::shared_ptr<const GuidelineData> Guidelines;
  std::vector<TFoodListEntry> FoodList;  // FoodCount is FoodList.size()
  std::vector<std::string> GroupList;    // the extended groups, alphabetical
  std::vector<std::string> AdviceLines;  // the advice texts, each line with its tag

  // Looks a code up in nvbase100 and then in nvbase2005; the table positioned on it.
  const RecordView* FindFood(const std::string& code) {
    if (Foods && Foods->FindKey(code)) return Foods.get();
    if (Foods2005 && Foods2005->FindKey(code)) return Foods2005.get();
    return nullptr;
  }
};

}  // namespace nv
