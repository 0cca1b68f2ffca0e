#pragma once
// The results of the last recalculation: sums per meal, day and period, percentages of
// the daily requirement, energy distributions and prices. Fixed-size so that a
// recalculation never allocates.

#include <array>

#include "core/catalogue/NutrientCatalogue.h"
#include "core/plan/DietPlan.h"

namespace nv {

enum class TAnalysisScope { scMeal = 0, scDay = 1, scPeriod = 2 };

struct TEnergyShares {
  float Protein = 0.0f;
  float Fat = 0.0f;
  float Carbohydrate = 0.0f;
  float Alcohol = 0.0f;
};

using NutrientValues = std::array<float, kNutrientCount>;

struct TNutrientTotals {
  std::array<std::array<float, kMeals>, kDays> MealPrice{};
  std::array<float, kDays> DayPrice{};
  float TotalPrice = 0.0f;
  float AverageDayPrice = 0.0f;
  std::array<std::array<NutrientValues, kMeals>, kDays> MealSum{};
  std::array<NutrientValues, kDays> DaySum{};
  NutrientValues PeriodAverage{};
  // Rows 0..29 for simple indexing; row 0 is never written or read.
  std::array<std::array<std::array<NutrientValues, kRows>, kMeals>, kDays> RowPercent{};
  std::array<std::array<NutrientValues, kMeals>, kDays> MealPercent{};
  std::array<NutrientValues, kDays> DayPercent{};
  NutrientValues PeriodPercent{};
  std::array<std::array<TEnergyShares, kMeals>, kDays> MealEnergy{};
  std::array<TEnergyShares, kDays> DayEnergy{};
  TEnergyShares PeriodEnergy{};
  int CountedDays = 0;  // of the last recalculation (not shown anywhere)
};

}  // namespace nv
