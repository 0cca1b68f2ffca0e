#pragma once
// The food names prepared for finding a food as the user types: folded once (upper case
// without accents) into one buffer, so that each keystroke is a single scan of it. A name
// holds a typed text when every word of the text stands somewhere in it, in any order;
// names beginning with the first word come first, then the rest, each in list order. The
// placeholders named "RESERV" are left out.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/FoodList.h"

namespace nv {

// A Windows-1252 letter in upper case without its accent: "é" and "É" give "E", "ö" gives
// "O"; other bytes stay.
char FoldLetter(char c);
std::string FoldText(std::string_view text);

// The blank-separated words of a typed text, folded.
std::vector<std::string> FoldedWords(std::string_view typed);

class FoodNameIndex {
 public:
  explicit FoodNameIndex(const std::vector<TFoodListEntry>& foods);

  // Whether the index was made from this very list (same storage and length).
  bool Covers(const std::vector<TFoodListEntry>& foods) const;

  // The positions in the food list of the names holding every word (already folded, none
  // empty), in the order described above. hits is replaced.
  void Find(const std::vector<std::string>& words, std::vector<std::uint32_t>& hits) const;

 private:
  std::string text_;                   // the folded names, each followed by a '\0'
  std::vector<std::uint32_t> starts_;  // where each name begins in text_, then text_'s size
  std::vector<std::uint32_t> food_;    // each name's position in the food list
  const TFoodListEntry* listData_ = nullptr;
  std::size_t listSize_ = 0;
  mutable std::vector<std::uint32_t> further_;  // reused between searches
};

}  // namespace nv
