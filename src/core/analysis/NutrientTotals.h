#pragma once
// The results of the last recalculation: sums per meal, day and period, percentages of
// the daily requirement, energy distributions and prices. Fixed-size so that a
// recalculation never allocates.

#include <array>
#include <cstdint>
#include <string>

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

// How much of a sum is known: of the foods it adds up, how many had no value for each
// nutrient, and their grams against the grams of all its foods.
struct TCompleteness {
  std::array<std::uint16_t, kNutrientCount> MissingFoods{};
  NutrientValues MissingGrams{};
  std::uint16_t Foods = 0;
  float Grams = 0.0f;

  bool Complete(int slot) const { return MissingFoods[static_cast<std::size_t>(slot)] == 0; }
  // Adds the foods of another sum.
  void Add(const TCompleteness& other);
};

// "saknas för 3 av 12 livsmedel (20 % av vikten)" (Windows-1252); empty when complete.
std::string MissingText(const TCompleteness& c, int slot);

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
  std::array<std::array<TCompleteness, kMeals>, kDays> MealCompleteness{};
  std::array<TCompleteness, kDays> DayCompleteness{};
  TCompleteness PeriodCompleteness{};  // all seven days
};

}  // namespace nv
