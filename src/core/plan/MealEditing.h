#pragma once
// What the meal grid offers for a row besides its cells: the right-click unit list.

#include <string>
#include <vector>

#include "core/plan/DietPlan.h"

namespace nv {

// One item of a row's unit list: its text, and for a unit the unit and the grams of one.
struct UnitChoice {
  std::string Text;  // "120 g/port"
  std::string Unit;
  float Grams = 0.0f;
};

// The right-click unit list of a plan row: the food's name first (choosing it changes
// nothing), then each alternative unit, and tablespoon and teaspoon after a decilitre. The
// grams of a unit are those its text shows, whole.
std::vector<UnitChoice> UnitChoices(const TMealRow& row);

}  // namespace nv
