#pragma once
// What the user does in the meal grid, as the core tests do it: pick a food in the food list
// by its code and add it, type into a cell and press Enter.

#include <string>

#include "core/app/Session.h"
#include "core/plan/MealEditing.h"

namespace nv::test {

// Selects a food in the food list by its hidden "code;name" item.
inline void PickFood(Session& s, const std::string& code) {
  s.Ref.FoodBox.Items = {"food " + code};
  s.Ref.FoodBox.Hidden = {code + ";food " + code + "!1@st"};
  s.Ref.FoodBox.Selected = 0;
}

inline void AddByCode(Session& s, const std::string& code, int row = 0, bool insert = false) {
  PickFood(s, code);
  AddFood(s, row, insert);
}

// Types text into a cell and presses Enter.
inline bool EnterInCell(Session& s, int row, int col, const std::string& text) {
  SelectCell(s.Doc, row, col);
  return GridEnter(s, text);
}

}  // namespace nv::test
