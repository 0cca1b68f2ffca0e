/*
 * Each button stores its choice in the session's analysis; a scope also recalculates before the
 * meal grid refreshes.
 */
#include "core/analysis/AnalysisCommands.h"

#include "core/app/RecalculateAndRefresh.h"
#include "core/app/Session.h"

namespace nv {

void SelectScope(Session& s, TAnalysisScope scope) {
  s.Analysis.Scope = scope;
  Recalculate(s);
  s.Events.RefreshMealGrid();
}

void ShowEnergyPies(Session& s, bool pies) {
  s.Analysis.ShowEnergyPies = pies;
  s.Events.RefreshCharts();
}

}  // namespace nv
