#pragma once
// The nutrient top list: which foods of the food table are richest in a chosen nutrient,
// per 100 g or per portion, the richest first. Reads the food table, changes nothing.

#include <string>
#include <vector>

#include "core/catalogue/NutrientCatalogue.h"

namespace nv {
class ReferenceData;
class TableStore;

// The nutrient list: nutrients 15..65 without 17 and 18, 49 entries.
inline constexpr int kTopListEntries = 49;
// The nutrient number of entry k (0 -> 15, 1 -> 16, k >= 2 -> k + 17); -1 outside the list.
int TopListNutrient(int entry);
// The entry of nutrient n; -1 for 17, 18 and numbers outside 15..65.
int TopListEntry(int nutrient);
// The entries' texts: LabelName (name and unit) of each listed nutrient.
std::vector<std::string> TopListNutrientTexts(const NutrientCatalogue& catalogue);

// The result list for nutrient n, walking foods from its first to its last record: every
// food with more than 0.011 of it (per portion: only foods with a portion size), largest
// amount first, equal amounts in descending order of the rest of the text.
// Foods without a value for the nutrient are left out and counted in *unknown when given.
std::vector<std::string> TopListResults(TableStore& foods, const NutrientCatalogue& catalogue,
                                        int nutrient, bool per100g, int* unknown = nullptr);

// The top list window's state: the chosen nutrient entry, "Visning" and what it shows.
struct TopListView {
  static constexpr int kPerPortion = 0;  // "Per porttion" (the start choice)
  static constexpr int kPer100g = 1;     // "Per 100 gram"
  int Chosen = -1;                       // entry of the nutrient list, -1 none yet
  int Display = kPerPortion;
  std::string Heading;               // the heading over the results
  std::vector<std::string> Results;  // the lines shown
  // Under them: how many foods have no value for the nutrient ("" when none).
  std::string Note;

  TopListView();
};

// A click on entry k of the nutrient list: rebuilds the result list.
void ChooseTopListNutrient(ReferenceData& ref, TopListView& view, int entry);
// "Visning" changed to item: rebuilds the result list when a nutrient has been chosen.
void ChangeTopListDisplay(ReferenceData& ref, TopListView& view, int item);

// Window texts (Windows-1252).
extern const std::string kTopListCaption;        // "Topplistan"
extern const std::string kTopListPrompt;         // Label3
extern const std::string kTopListNutrientLabel;  // Label1
extern const std::string kTopListPer100gHeading;
extern const std::string kTopListPortionHeading;
extern const std::string kTopListDisplayCaption;   // "Visning"
extern const std::string kTopListDisplayItems[2];  // "Per porttion", "Per 100 gram"

}  // namespace nv
