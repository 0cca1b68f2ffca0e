/*
 * SelectScope reports a focus change through a Step on the sink before storing the scope;
 * Recalculate refills the totals in place.
 */
#include "core/analysis/AnalysisResults.h"

#include "core/analysis/NutrientSums.h"

namespace nv {

void AnalysisResults::SelectScope(TAnalysisScope scope) {
  Step step(sink_);
  Change c;
  c.Focus = true;
  step.Will(c);
  scope_ = scope;
}

void AnalysisResults::Recalculate(const TDietPlan& plan, const TCurrentNorm& norm) {
  ComputeTotals(plan, norm, *totals_);
}

}  // namespace nv
