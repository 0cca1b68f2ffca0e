/*
 * Finds the foods whose names hold every typed word. The constructor folds all names into one
 * buffer, each ended by '\0', and keeps the start of every name and its index in the food list.
 * Typed text is split and folded by the same table, so words compare byte for byte. Find scans the
 * buffer for one word, locates the name of each match by binary search over the starts, and checks
 * the other words in that name only.
 */
#include "core/plan/FoodNameIndex.h"

#include <algorithm>
#include <array>

#include "core/text/Text.h"

namespace nv {

namespace {

// The byte is upper-cased first; then some byte values become one plain letter, and every other
// byte stays as its upper case.
char Folded(unsigned char b) {
  const auto u = static_cast<unsigned char>(UpperSwedish(static_cast<char>(b)));
  if (u >= 0xC0 && u <= 0xC5) return 'A';
  if (u == 0xC7) return 'C';
  if (u >= 0xC8 && u <= 0xCB) return 'E';
  if (u >= 0xCC && u <= 0xCF) return 'I';
  if (u == 0xD0) return 'D';
  if (u == 0xD1) return 'N';
  if ((u >= 0xD2 && u <= 0xD6) || u == 0xD8) return 'O';
  if (u >= 0xD9 && u <= 0xDC) return 'U';
  if (u == 0xDD || u == 0x9F) return 'Y';
  if (u == 0x8A) return 'S';
  if (u == 0x8E) return 'Z';
  return static_cast<char>(u);
}

const std::array<char, 256>& FoldTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b)
      t[static_cast<std::size_t>(b)] = Folded(static_cast<unsigned char>(b));
    return t;
  }();
  return table;
}

// '\0' splits words like a space does, so no typed word can hold the separator that ends the names
// in the buffer.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
}

}  // namespace

char FoldLetter(char c) {
  return FoldTable()[static_cast<unsigned char>(c)];
}

std::string FoldText(std::string_view text) {
  std::string out(text);
  const auto& fold = FoldTable();
  for (char& c : out) c = fold[static_cast<unsigned char>(c)];
  return out;
}

std::vector<std::string> FoldedWords(std::string_view typed) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < typed.size()) {
    while (i < typed.size() && IsBlank(typed[i])) ++i;
    std::size_t end = i;
    while (end < typed.size() && !IsBlank(typed[end])) ++end;
    if (end > i) words.push_back(FoldText(typed.substr(i, end - i)));
    i = end;
  }
  return words;
}

FoodNameIndex::FoodNameIndex(const std::vector<TFoodListEntry>& foods)
    : listData_(foods.data()), listSize_(foods.size()) {
  std::size_t total = 0;
  for (const auto& f : foods) total += f.livsmedel.size() + 1;
  text_.reserve(total);
  starts_.reserve(foods.size() + 1);
  food_.reserve(foods.size());
  const auto& fold = FoldTable();
  for (std::size_t i = 0; i < foods.size(); ++i) {
    const std::string& name = foods[i].livsmedel;
    const std::size_t start = text_.size();
    // A '\0' inside a name becomes a space, so that '\0' only ever ends names.
    for (char c : name) text_.push_back(c == '\0' ? ' ' : fold[static_cast<unsigned char>(c)]);
    // A placeholder is no food to find.
    if (std::string_view(text_).substr(start) == "RESERV") {
      text_.resize(start);
      continue;
    }
    text_.push_back('\0');
    starts_.push_back(static_cast<std::uint32_t>(start));
    food_.push_back(static_cast<std::uint32_t>(i));
  }
  // The extra start, the end of the buffer, lets Find read the next start for every name, the last
  // one included.
  starts_.push_back(static_cast<std::uint32_t>(text_.size()));
}

bool FoodNameIndex::Covers(const std::vector<TFoodListEntry>& foods) const {
  return foods.data() == listData_ && foods.size() == listSize_;
}

void FoodNameIndex::Find(const std::vector<std::string>& words,
                         std::vector<std::uint32_t>& hits) const {
  hits.clear();
  further_.clear();
  if (words.empty()) return;
  // The longest word is the rarest: the buffer is scanned for it, the others are looked for
  // only in the names it stands in.
  std::size_t scan = 0;
  // Ties keep the earlier word: for the words OST and FETT the scan is for FETT.
  for (std::size_t w = 1; w < words.size(); ++w) {
    if (words[w].size() > words[scan].size()) scan = w;
  }
  const std::string_view text = text_;
  const std::string_view needle = words[scan];
  const std::string_view first = words[0];
  auto name = starts_.begin();  // the name holding the last match
  std::size_t pos = 0;
  while ((pos = text.find(needle, pos)) != std::string_view::npos) {
    // Matches come in buffer order, so the search begins at the last name found. The name is the
    // last start not after pos: starts 0, 5, 12 and pos 7 give 5.
    name = std::upper_bound(name, starts_.end() - 1, static_cast<std::uint32_t>(pos)) - 1;
    const std::size_t begin = *name;
    const std::size_t end = *(name + 1) - 1;  // before its '\0'
    const std::string_view n = text.substr(begin, end - begin);
    bool all = true;
    for (std::size_t w = 0; w < words.size() && all; ++w) {
      if (w != scan) all = n.find(words[w]) != std::string_view::npos;
    }
    if (all) {
      const std::uint32_t food = food_[static_cast<std::size_t>(name - starts_.begin())];
      // Names that begin with the first typed word, not the scanned one, are listed first.
      if (n.substr(0, first.size()) == first) {
        hits.push_back(food);
      } else {
        further_.push_back(food);
      }
    }
    // This skips the rest of the name, so a name is listed only once even if the word stands in it
    // twice.
    pos = end + 1;  // on to the next name
  }
  hits.insert(hits.end(), further_.begin(), further_.end());
}

}  // namespace nv
