#include "core/analysis/AnalysisCommands.h"

#include "core/app/RecalculateAndRefresh.h"
#include "core/app/Session.h"

namespace nv {

void SelectScope(Session& s, TAnalysisScope scope) {
  s.Scope = scope;
  Recalculate(s);
  s.Events.RefreshMealGrid();
}

void ShowEnergyPies(Session& s, bool pies) {
  s.ShowEnergyPies = pies;
  s.Events.RefreshCharts();
}

void ShowNumbersWindow(Session& s) {
  s.NumbersWindowOpen = true;
  Recalculate(s);
}

void CloseNumbersWindow(Session& s) {
  s.NumbersWindowOpen = false;
}

}  // namespace nv
