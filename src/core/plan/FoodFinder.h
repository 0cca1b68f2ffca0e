#pragma once
// The food finder decides what the food list (names and their hidden twin) offers: the
// foods of a picture group, of an extended group, or those whose name holds a word. It
// works on the in-memory food list only and never reads the food table. Every change of
// what the list offers is a step that tells the views.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/FoodList.h"
#include "core/ports/Change.h"

namespace nv {
class FoodNameIndex;
class ReferenceData;

class FoodFinder {
 public:
  FoodFinder(ChangeSink& sink, const ReferenceData& ref);
  ~FoodFinder();
  FoodFinder(const FoodFinder&) = delete;
  FoodFinder& operator=(const FoodFinder&) = delete;

  // What the list shows, and the extended group chosen as its box shows it.
  const ShownFoodList& Shown() const { return shown_; }
  const std::string& GroupText() const { return groupText_; }
  // The typed text whose hits the list shows; empty while it shows a group or the name
  // search.
  const std::string& TypedText() const { return typed_; }
  // The code of the food at index i of the list; empty outside the list.
  std::string CodeAt(int index) const;

  // Picture-group filter on grupp2: a food is listed when its group, in upper case, occurs
  // in the clicked word in upper case ("Kött,fisk,ägg" lists "Fisk" foods too).
  void FilterByGroup(std::string_view word);

  // Extended-group filter on grupp1: a group of fewer than 3 characters must match exactly,
  // a longer one lists every food whose group holds it.
  void FilterBySlvGroup(std::string_view group);

  // The foods whose names begin with the word, then those that hold it further in; the
  // placeholders named "RESERV" never. An empty word changes nothing.
  void SearchByName(std::string_view word);

  // The search field beside the food list, on every keystroke: the foods whose names hold
  // every typed word, in any order and regardless of case and accents (see FoodNameIndex),
  // the first of them selected so that Enter adds it. A text of blanks only lists the foods
  // of the last group filter again.
  void FindAsTyped(std::string_view typed);

  // The text beside the search field: empty while the field is, else the number of hits
  // ("1 träff", "12 träffar") or "Inga träffar".
  std::string HitsText() const;

 private:
  // A new list: a step that tells the views what the list offers now.
  void Refill(Step& step);
  void BeginGroupFilter();
  void Add(std::size_t food);

  ChangeSink& sink_;
  const ReferenceData& ref_;
  ShownFoodList shown_;
  std::string groupText_;
  std::string typed_;
  // The foods of the last group filter (shown again when the field is emptied), and the
  // names prepared for searching, made at the first keystroke.
  std::vector<std::uint32_t> groupFoods_;
  std::unique_ptr<FoodNameIndex> index_;
};

// The hidden item of a food: "<kod>;<livsmedel>!<portionsstorlek>@<enhet>".
std::string HiddenFoodItem(const TFoodListEntry& food);

// The food code of a hidden item: the text before its ";".
std::string HiddenItemCode(std::string_view hidden);

}  // namespace nv
