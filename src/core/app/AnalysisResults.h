#pragma once
// What the analysis shows: the totals recalculated from the plan and the person, the scope
// they are read in (meal, day, period) and how the bars and pies are paged. Written by
// Recalculate and the analysis commands, read by every view model.

#include <memory>

#include "core/analysis/BarPaging.h"
#include "core/analysis/NutrientTotals.h"

namespace nv {

class AnalysisResults {
 public:
  AnalysisResults() : totals_(std::make_unique<TNutrientTotals>()) {}

  TNutrientTotals& Totals() { return *totals_; }
  const TNutrientTotals& Totals() const { return *totals_; }
  TAnalysisScope Scope = TAnalysisScope::scMeal;
  bool ShowEnergyPies = false;  // "Energicirklar" pressed instead of "Staplar"
  BarPagingState BarPaging{};

 private:
  // Large: kept on the heap so that a session is cheap to hold on the stack.
  std::unique_ptr<TNutrientTotals> totals_;
};

}  // namespace nv
