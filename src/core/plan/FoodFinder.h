#pragma once
// The food finder decides what the food list (names and their hidden twin) holds:
// the foods of a picture group, of an extended group, or those whose name holds a word.
// It works on the in-memory food list only and never reads the food table.

#include <string>
#include <string_view>

#include "core/catalogue/FoodList.h"

namespace nv {
class Session;
class ReferenceData;

// Picture-group filter on grupp2: a food is listed when its group, in upper case, occurs
// in the clicked word in upper case ("Kött,fisk,ägg" lists "Fisk" foods too).
void FilterFoodsByGroup(Session& session, std::string_view word);

// Extended-group filter on grupp1: a group of fewer than 3 characters must match exactly,
// a longer one lists every food whose group holds it.
void FilterFoodsBySlvGroup(Session& session, std::string_view group);

// Asks for a word and lists the foods whose names begin with it, then those that hold it
// further in; the placeholders named "RESERV" never. Cancel or an empty word changes nothing.
void SearchFoodsByName(Session& session);

// The search field beside the food list, on every keystroke: the foods whose names hold
// every typed word, in any order and regardless of case and accents (see FoodNameIndex),
// the first of them selected so that Enter adds it. A text of blanks only lists the foods
// of the last group filter again. The focus stays in the field.
void FindFoodsAsTyped(Session& session, std::string_view typed);

// The text beside the search field: empty while the field is, else the number of hits
// ("1 träff", "12 träffar") or "Inga träffar".
std::string FinderHitsText(const ReferenceData& ref);

// The food table window's creation: the vegetables in the food list, then the start-up
// phase is over.
void StartFoodTableWindow(Session& session);

// The hidden item of a food: "<kod>;<livsmedel>!<portionsstorlek>@<enhet>".
std::string HiddenFoodItem(const TFoodListEntry& food);

}  // namespace nv
