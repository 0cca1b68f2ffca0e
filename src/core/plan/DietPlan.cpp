/*
 * Row operations on the plan: testing and clearing empty rows, shifting rows 1..29 for insert and
 * remove, and filling a row from a food table record with checked values and a flag for each
 * nutrient the table lacks.
 */
#include "core/plan/DietPlan.h"

#include "core/catalogue/SaneValues.h"
#include "core/plan/FoodValues.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

const std::array<std::string, kMeals> kMealNames = {"Frukost"_w, "Lunch"_w, "Middag"_w,
                                                    "Mellanmål"_w};

// Empty means exactly the one-character code; an empty Code or a longer code counts as a food.
bool IsEmptyRow(const TMealRow& row) {
  // Without a call to compare: every walk over a plan asks this of every row.
  return row.Code.size() == 1 && row.Code[0] == kEmptyCode[0];
}

bool IsFoodRow(int row) {
  return row >= kFirstFoodRow && row <= kLastFoodRow;
}

void ClearRow(TMealRow& row) {
  row.Code = kEmptyCode;
  row.Name.clear();
  row.Unit.clear();
  row.UnitGrams = 0.0f;
  row.Grams = 0.0f;
  row.PricePerKg = 0.0f;
  row.Per100g.fill(0.0f);
  row.Unknown.reset();
}

void ClearPlan(TDietPlan& plan) {
  for (auto& day : plan.Days)
    for (auto& meal : day)
      for (auto& row : meal) ClearRow(row);
}

// A full meal and a meal whose only empty row is 29 both give 29, so a caller that must not
// overwrite a food checks IsEmptyRow itself.
int FirstEmptyRow(const TDietPlan& plan, int day, int meal) {
  const PlanMeal& m = plan.Meal(day, meal);
  for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
    if (IsEmptyRow(m[r])) return r;
  }
  return kLastFoodRow;
}

void InsertRowAt(TDietPlan& plan, int day, int meal, int row) {
  if (row < kFirstFoodRow || row > kLastFoodRow) return;
  PlanMeal& m = plan.Meal(day, meal);
  // Rows are copied from the bottom up so each row is read before it is overwritten: for row 5,
  // m[29]=m[28] down to m[6]=m[5], and row 5 stays as it was.
  for (int r = kLastFoodRow; r > row; --r) m[r] = m[r - 1];
}

void RemoveRow(TDietPlan& plan, int day, int meal, int row) {
  if (row < kFirstFoodRow || row > kLastFoodRow) return;
  PlanMeal& m = plan.Meal(day, meal);
  for (int r = row; r < kLastFoodRow; ++r) m[r] = m[r + 1];
  // After the shift row 29 still holds its old content, so it is emptied.
  ClearRow(m[kLastFoodRow]);
}

// Nutrient slot i is field 14+i of the record. It is known only when its number is within that
// nutrient's maximum and its text is not empty.
bool FoodKnows(const RecordView& food, int slot) {
  return InRange(food.FloatAt(14 + slot), MaxPer100g(kFirstNutrient + slot)) &&
         !food.TextAt(14 + slot).empty();
}

void FillRowFromFood(TMealRow& row, std::string_view code, const RecordView& food) {
  SetShort(row.Code, code, kCodeLength);
  SetShort(row.Name, food.TextByName("livsmedel"), kNameLength);
  SetShort(row.Unit, food.TextByName("enhet"), kUnitLength);
  // A value no food can have (a damaged or hand-edited table) reads as an empty field.
  row.UnitGrams =
      static_cast<float>(SaneOrZero(ParseNumber(food.TextByName("portionsstorlek")), kMaxRowGrams));
  row.PricePerKg =
      static_cast<float>(SaneOrZero(ParseNumber(food.TextByName("kgpris")), kMaxPricePerKg));
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k + 1);
    SetShort(row.AltUnit[k].Name, food.TextByName("Enhet" + n), kUnitLength);
    row.AltUnit[k].Grams =
        static_cast<float>(SaneOrZero(ParseNumber(food.TextByName("port" + n)), kMaxRowGrams));
  }
  for (int i = 0; i < kNutrientCount; ++i) {
    const double value = food.FloatAt(14 + i);
    const bool known = FoodKnows(food, i);
    // An unknown value is stored as 0 so the sums add nothing for it, and the flag tells them it
    // was left out.
    row.Per100g[i] = known ? static_cast<float>(value) : 0.0f;
    row.Unknown[static_cast<std::size_t>(i)] = !known;
  }
}

void MarkUnknownFromFood(TMealRow& row, const RecordView& food) {
  for (int i = 0; i < kNutrientCount; ++i) {
    // This only sets flags: a value that is not 0 stays known even where the table has none.
    if (row.Per100g[i] == 0.0f && !FoodKnows(food, i)) row.Unknown.set(static_cast<std::size_t>(i));
  }
}

PlanMeal EmptyMeal() {
  PlanMeal m{};
  for (auto& row : m) ClearRow(row);
  return m;
}

}  // namespace nv
