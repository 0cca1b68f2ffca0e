#include "plan/FoodFinder.h"

#include <array>

#include "app/Session.h"
#include "text/Literal.h"
#include "text/Text.h"

namespace nv {
using namespace literals;
namespace {

// UpperSwedish as a byte table: the finder upper-cases every name of the list per search.
const std::array<char, 256>& UpperTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = UpperSwedish(static_cast<char>(b));
    return t;
  }();
  return table;
}

// Upper case of text in buffer, whose storage is reused from food to food.
std::string_view UpperInto(std::string& buffer, std::string_view text) {
  const auto& upper = UpperTable();
  buffer.resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    buffer[i] = upper[static_cast<unsigned char>(text[i])];
  }
  return buffer;
}

void ClearBox(TFoodListBox& box) {
  box.Items.clear();
  box.Hidden.clear();
  box.Selected = -1;
}

void AddFood(TFoodListBox& box, const TFoodListEntry& food) {
  box.Items.push_back(food.livsmedel);
  box.Hidden.push_back(HiddenFoodItem(food));
}

void Filled(Session& s, bool moveFocus) {
  s.Sink.FoodListChanged();
  if (moveFocus && !s.StartingUp) s.Sink.FocusFoodList();
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::string HiddenFoodItem(const TFoodListEntry& food) {
  std::string item;
  item.reserve(food.kod.size() + food.livsmedel.size() + food.portionsstorlek.size() +
               food.enhet.size() + 3);
  item += food.kod;
  item += ';';
  item += food.livsmedel;
  item += '!';
  item += food.portionsstorlek;
  item += '@';
  item += food.enhet;
  return item;
}

void FilterFoodsByGroup(Session& s, std::string_view word) {
  s.SlvGroupText = "Livsmedelsgrupper, utökat"_w;
  s.Sink.HideUnitList();
  const std::string w = UpperSwedish(word);
  ClearBox(s.FoodBox);
  std::string buffer;
  for (const auto& food : s.FoodList) {
    if (Occurs(UpperInto(buffer, food.grupp2), w)) AddFood(s.FoodBox, food);
  }
  Filled(s, true);
}

void FilterFoodsBySlvGroup(Session& s, std::string_view group) {
  s.SlvGroupText = std::string(group);
  s.Sink.HideUnitList();
  const std::string w = UpperSwedish(group);
  const bool exact = w.size() < 3;
  ClearBox(s.FoodBox);
  std::string buffer;
  for (const auto& food : s.FoodList) {
    // Cheap length test first: most groups cannot hold the word at all.
    if (exact ? food.grupp1.size() != w.size() : food.grupp1.size() < w.size()) continue;
    const std::string_view g = UpperInto(buffer, food.grupp1);
    if (exact ? g == w : Occurs(w, g)) AddFood(s.FoodBox, food);
  }
  Filled(s, true);
}

void SearchFoodsByName(Session& s) {
  const auto typed = s.Ui.InputText("Skriv ett ord att söka på (t.ex. soppa)"_wv, "Sökord+ENTER"_wv);
  if (!typed || typed->empty()) return;
  ClearBox(s.FoodBox);
  const std::string w = UpperSwedish(*typed);
  constexpr std::string_view kReserve = "RESERV";
  std::string buffer;
  // First the names that begin with the word, then those that hold it further in.
  for (const auto& food : s.FoodList) {
    if (food.livsmedel.size() < w.size()) continue;
    const std::string_view n = UpperInto(buffer, food.livsmedel);
    if (n != kReserve && StartsWith(n, w)) AddFood(s.FoodBox, food);
  }
  for (const auto& food : s.FoodList) {
    if (food.livsmedel.size() <= w.size()) continue;  // no room for the word further in
    const std::string_view n = UpperInto(buffer, food.livsmedel);
    if (n != kReserve && !StartsWith(n, w) && Occurs(w, n)) AddFood(s.FoodBox, food);
  }
  Filled(s, false);
}

void StartFoodTableWindow(Session& s) {
  FilterFoodsByGroup(s, "Grönsaker"_wv);
  s.StartingUp = false;
}

}  // namespace nv
