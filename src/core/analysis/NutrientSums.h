#pragma once
// The arithmetic heart: the whole plan into sums per meal, day and period, percentages of
// the daily requirement, energy distributions and prices. Every call starts from zero;
// nothing is allocated.

#include "core/analysis/NutrientTotals.h"
#include "core/person/Records.h"
#include "core/plan/DietPlan.h"

namespace nv {

// Rewrites totals from the plan and the requirement.
void ComputeTotals(const TDietPlan& plan, const TCurrentNorm& norm, TNutrientTotals& totals);

// The energy distribution of protein P, fat F, carbohydrate C and alcohol A (grams).
TEnergyShares EnergyShares(float protein, float fat, float carbohydrate, float alcohol);

}  // namespace nv
