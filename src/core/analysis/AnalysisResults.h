#pragma once
// What the analysis shows: the totals computed from the plan and the person, and the scope
// they are read in (meal, day, period). The totals are computed again once at the end of
// every step that changed what they are made from; every view model reads them.

#include <memory>

#include "core/analysis/NutrientTotals.h"
#include "core/ports/Change.h"

namespace nv {
struct TDietPlan;
struct TCurrentNorm;

class AnalysisResults {
 public:
  explicit AnalysisResults(ChangeSink& sink)
      : sink_(sink), totals_(std::make_unique<TNutrientTotals>()) {}
  AnalysisResults(const AnalysisResults&) = delete;
  AnalysisResults& operator=(const AnalysisResults&) = delete;

  const TNutrientTotals& Totals() const { return *totals_; }
  TAnalysisScope Scope() const { return scope_; }

  // A scope button ("Måltid", "Dag", "Dagar").
  void SelectScope(TAnalysisScope scope);

  // The totals from the plan and the person's requirement.
  void Recalculate(const TDietPlan& plan, const TCurrentNorm& norm);

 private:
  ChangeSink& sink_;
  TAnalysisScope scope_ = TAnalysisScope::scMeal;
  // Large: kept on the heap so that a session is cheap to hold on the stack.
  std::unique_ptr<TNutrientTotals> totals_;
};

}  // namespace nv
