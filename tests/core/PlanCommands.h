#pragma once
// What the user does in the meal grid, as the core tests do it: pick a food by its code and
// add it, type into a cell of the current meal and hand it over.

#include <string>

#include "core/app/PlanCommands.h"
#include "core/app/Session.h"

namespace nv::test {

// Adds the food with this code to the current meal, as the food list's OK does.
inline Result<PlanCell> AddByCode(Session& s, const std::string& code, int row = 0,
                                  bool insert = false) {
  return AddFood(s, code, row, insert);
}

// Types text into a cell of the current meal (row 1..29, column 0..4) and hands it over.
inline CellEntry TypeInCell(Session& s, int row, int col, const std::string& text) {
  return EnterInCell(s, s.Doc.CellAt(row), col, text);
}

}  // namespace nv::test
