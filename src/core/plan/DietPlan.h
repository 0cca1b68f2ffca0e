#pragma once
// The diet plan being built: 7 days x 4 meals x rows 0..29 of foods with amounts, with the
// structural row operations every editing command and file reader uses.

#include <array>
#include <bitset>
#include <string>
#include <string_view>

#include "core/catalogue/NutrientCatalogue.h"
#include "core/catalogue/RecordView.h"
#include "core/ports/Change.h"

namespace nv {

constexpr int kRows = 30;  // rows 0..29; rows 1..29 hold the meal's foods
constexpr int kFirstFoodRow = 1;
constexpr int kLastFoodRow = 29;

// Maximum lengths of the row's short texts.
constexpr std::size_t kCodeLength = 22;
constexpr std::size_t kNameLength = 80;
constexpr std::size_t kUnitLength = 16;
constexpr std::size_t kSpareLength = 5;

inline constexpr const char* kEmptyCode = "0";

struct AltUnitEntry {
  std::string Name;  // at most 16
  float Grams = 0.0f;
  bool operator==(const AltUnitEntry&) const = default;
};

struct TMealRow {
  std::string Code = kEmptyCode;  // "0" marks an empty row
  std::string Name;
  std::string Unit;
  float UnitGrams = 0.0f;
  std::array<AltUnitEntry, 4> AltUnit{};
  float Grams = 0.0f;
  float PricePerKg = 0.0f;
  std::string Spare;
  std::array<float, kNutrientCount> Per100g{};
  // Set where the food table has no value for the nutrient (Per100g then holds 0): the sums
  // add what is known and say how much of them this leaves out.
  std::bitset<kNutrientCount> Unknown;
  bool operator==(const TMealRow&) const = default;
};

using PlanMeal = std::array<TMealRow, kRows>;

struct TDietPlan {
  std::array<std::array<PlanMeal, kMeals>, kDays> Days{};

  PlanMeal& Meal(int day, int meal) { return Days[day][meal]; }
  const PlanMeal& Meal(int day, int meal) const { return Days[day][meal]; }
  TMealRow& Row(int day, int meal, int row) { return Days[day][meal][row]; }
  const TMealRow& Row(int day, int meal, int row) const { return Days[day][meal][row]; }
};

// The meal captions in meal order.
extern const std::array<std::string, kMeals> kMealNames;

bool IsEmptyRow(const TMealRow& row);
bool IsFoodRow(int row);  // 1..29
// Empties one row as ClearPlan does: AltUnit and Spare are kept.
void ClearRow(TMealRow& row);
void ClearPlan(TDietPlan& plan);
// First empty row 1..29 of a meal; 29 when all hold foods.
int FirstEmptyRow(const TDietPlan& plan, int day, int meal);
// Rows r..28 move down one place; row 29's content is lost; row r keeps its content.
// Rows outside 1..29 are refused (nothing moves).
void InsertRowAt(TDietPlan& plan, int day, int meal, int row);
// Rows r+1..29 move up one place; row 29 becomes empty. Rows outside 1..29 are refused.
void RemoveRow(TDietPlan& plan, int day, int meal, int row);
// Fills a row from a food table record (Grams is the caller's; Spare is kept).
void FillRowFromFood(TMealRow& row, std::string_view code, const RecordView& food);

// Marks as unknown the values of a row kept elsewhere (a recipe) that are 0 where its food
// in the table has none.
void MarkUnknownFromFood(TMealRow& row, const RecordView& food);

// A meal of 30 empty rows (the clipboard's start).
PlanMeal EmptyMeal();

}  // namespace nv
