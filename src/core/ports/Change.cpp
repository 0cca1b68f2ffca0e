/*
 * Builds and merges Change values. Each meal is one bit at day * kMeals + meal, so day 2, meal 3
 * is bit 11, and a day is its four bits. A day or meal outside the plan sets no bit, so
 * MealChanged reports false for it.
 */
#include "core/ports/Change.h"

namespace nv {

namespace {
bool InPlan(int day, int meal) {
  return day >= 0 && day < kDays && meal >= 0 && meal < kMeals;
}
}  // namespace

Change Change::OfMeal(int day, int meal) {
  Change c;
  if (InPlan(day, meal)) c.Meals.set(static_cast<std::size_t>(day * kMeals + meal));
  return c;
}

Change Change::OfDay(int day) {
  Change c;
  for (int m = 0; m < kMeals; ++m) c |= OfMeal(day, m);
  return c;
}

Change Change::OfPlan() {
  Change c;
  c.Meals.set();
  return c;
}

Change Change::AtCell(const PlanCell& cell) {
  Change c = OfMeal(cell.Day, cell.Meal);
  c.Cell = cell;
  return c;
}

// Each flag stays set if either side has it. For Cell, the other one wins when it holds a cell, so
// the last cell named is where the cursor goes.
Change& Change::operator|=(const Change& o) {
  Meals |= o.Meals;
  Norm = Norm || o.Norm;
  Activities = Activities || o.Activities;
  Selection = Selection || o.Selection;
  Settings = Settings || o.Settings;
  FoodList = FoodList || o.FoodList;
  Title = Title || o.Title;
  Focus = Focus || o.Focus;
  if (o.Cell) Cell = o.Cell;
  return *this;
}

// A Change that holds only a Cell still counts as not empty.
bool Change::Empty() const {
  return Meals.none() && !Norm && !Activities && !Selection && !Settings && !FoodList && !Title &&
         !Focus && !Cell;
}

bool Change::MealChanged(int day, int meal) const {
  return InPlan(day, meal) && Meals.test(static_cast<std::size_t>(day * kMeals + meal));
}

bool Change::DayChanged(int day) const {
  for (int m = 0; m < kMeals; ++m) {
    if (MealChanged(day, m)) return true;
  }
  return false;
}

}  // namespace nv
