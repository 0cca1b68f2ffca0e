#pragma once
// The in-memory food list copied from the food table at start (what the food finder
// searches), the extended group list, and the pair of visible/hidden food list boxes.

#include <string>
#include <vector>

namespace nv {

struct TFoodListEntry {
  std::string kod;              // at most 12
  std::string livsmedel;        // at most 80
  std::string grupp1;           // at most 30
  std::string grupp2;           // at most 30
  std::string enhet;            // at most 8
  std::string portionsstorlek;  // at most 8
};

// The food list as shown: the names and, line for line, their hidden twin.
struct ShownFoodList {
  std::vector<std::string> Items;   // food names
  std::vector<std::string> Hidden;  // "<kod>;<livsmedel>!<portionsstorlek>@<enhet>"
  int Selected = -1;                // the item selected when the list was filled, -1 none
};

}  // namespace nv

namespace nv {
class ReferenceData;

// Fills the session's FoodList (in the order of the food table's index "livsmedel") and
// the extended group list ("Bröd" and every distinct grupp1, alphabetical) from nvbase100.
void BuildFoodList(ReferenceData& ref);

// Inserts text into an alphabetical list unless an equal item is already there.
void AddSortedUnique(std::vector<std::string>& list, const std::string& text);

}  // namespace nv
