/*
 * Lists the foods of the food table richest in a nutrient. It maps the 49 list entries to nutrient
 * numbers and back, and writes one line per food with its amount first. It sorts those lines and
 * reverses them so the largest comes first. It rebuilds TopListView's heading, lines and note
 * whenever the nutrient or the display changes.
 */
#include "core/advice/TopList.h"

#include <algorithm>

#include "core/catalogue/ReferenceData.h"
#include "core/catalogue/SaneValues.h"
#include "core/catalogue/TableStore.h"
#include "core/plan/FoodValues.h"
#include "core/text/Collation.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

const std::string kTopListCaption = "Topplistan";
const std::string kTopListPrompt = "Klicka på det näringsämne du vill kontrollera"_w;
const std::string kTopListNutrientLabel = "Näringsämne"_w;
const std::string kTopListPer100gHeading = "Mängd per 100 gram"_w;
const std::string kTopListPortionHeading = "Mängd per portion"_w;
const std::string kTopListDisplayCaption = "Visning";
const std::string kTopListDisplayItems[2] = {"Per porttion", "Per 100 gram"};

int TopListNutrient(int entry) {
  if (entry < 0 || entry >= kTopListEntries) return -1;
  // Entries 0 and 1 are the first two nutrients; later entries add 17 to skip the two excluded
  // numbers, so entry 2 gives 19 and entry 48 gives 65.
  return entry < 2 ? kFirstNutrient + entry : entry + 17;
}

int TopListEntry(int n) {
  if (n < kFirstNutrient || n > kLastNutrient || n == nutrient::Water || n == nutrient::Ash) {
    return -1;
  }
  // Inverse of TopListNutrient: 16 gives 1, 19 gives 2, 65 gives 48.
  return n < nutrient::Water ? n - kFirstNutrient : n - 17;
}

std::vector<std::string> TopListNutrientTexts(const NutrientCatalogue& catalogue) {
  std::vector<std::string> texts;
  for (int k = 0; k < kTopListEntries; ++k) {
    texts.push_back(catalogue[static_cast<std::size_t>(TopListNutrient(k))].LabelName);
  }
  return texts;
}

std::vector<std::string> TopListResults(TableStore& foods, const NutrientCatalogue& catalogue,
                                        int n, bool per100g, int* unknown) {
  std::vector<std::string> sorted;
  if (unknown) *unknown = 0;
  if (n < kFirstNutrient || n > kLastNutrient) return sorted;
  const std::string& unit = catalogue[static_cast<std::size_t>(n)].Unit;
  for (foods.First(); !foods.Eof(); foods.Next()) {
    const std::string name = foods.TextByName("Livsmedel");
    if (name == "RESERV") continue;
    // Not among the poorest: a food the table has no value for is counted apart.
    if (!FoodKnows(foods, Slot(n))) {
      if (unknown) ++*unknown;
      continue;
    }
    // The nutrient's value is read from column n - 1 of the food row.
    const float v = static_cast<float>(foods.FloatAt(n - 1));
    // Written negated so that a NaN value is dropped along with zero and tiny amounts.
    if (!(v > 0.011)) continue;
    float p = static_cast<float>(SaneOrZero(foods.FloatByName("Portionsstorlek"), kMaxRowGrams));
    // Portions under half a gram count as none, so such a food appears only in the per-100 g list.
    if (p < 0.5) p = 0.0f;
    if (per100g) {
      sorted.push_back(Fixed(v, 10, 2) + " " + unit + " " + name);
    } else if (p > 0.1) {
      // Scales from 100 g to the portion: 12.5 with a 150 g portion gives 18.75.
      sorted.push_back(Fixed(static_cast<double>(v) * p / 100.0, 10, 2) + " " + unit + " " + name +
                       " (" + Fixed(p, 0, 0) + " g)");
    }
  }
  // The hidden sorted list (ascending, case-insensitive), read from its end.
  std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
    // Whole lines are compared, so the amount written first decides the order before the unit and
    // the food name.
    return SwedishCompare(a, b) < 0;
  });
  std::reverse(sorted.begin(), sorted.end());
  return sorted;
}

TopListView::TopListView() : Heading(kTopListPer100gHeading) {}

namespace {
void Rebuild(ReferenceData& ref, TopListView& view) {
  const bool per100g = view.Display == TopListView::kPer100g;
  view.Results.clear();
  view.Note.clear();
  view.Heading = per100g ? kTopListPer100gHeading : kTopListPortionHeading;
  // Without a food table the view keeps its cleared lines and note, yet the heading still follows
  // the display.
  if (!ref.Foods) return;
  int unknown = 0;
  view.Results =
      TopListResults(*ref.Foods, ref.Catalogue, TopListNutrient(view.Chosen), per100g, &unknown);
  if (unknown > 0) {
    view.Note = "(" + std::to_string(unknown) + " livsmedel saknar värde och finns inte med.)"_w;
  }
}
}  // namespace

void ChooseTopListNutrient(ReferenceData& ref, TopListView& view, int entry) {
  // Entries outside the list are ignored, so Chosen only ever holds a listed entry or -1.
  if (TopListNutrient(entry) < 0) return;
  view.Chosen = entry;
  Rebuild(ref, view);
}

void ChangeTopListDisplay(ReferenceData& ref, TopListView& view, int item) {
  if (item != TopListView::kPerPortion && item != TopListView::kPer100g) return;
  view.Display = item;
  // Before any nutrient is chosen only the display choice is stored; the heading follows at the
  // next rebuild.
  if (view.Chosen < 0) return;
  Rebuild(ref, view);
}

}  // namespace nv
