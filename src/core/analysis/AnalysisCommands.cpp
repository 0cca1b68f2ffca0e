#include "core/analysis/AnalysisCommands.h"

#include "core/app/Recalculate.h"
#include "core/app/Session.h"

namespace nv {

void SelectScope(Session& s, TAnalysisScope scope) {
  s.Scope = scope;
  Recalculate(s);
  s.Sink.RefreshMealGrid();
}

void ShowEnergyPies(Session& s, bool pies) {
  s.ShowEnergyPies = pies;
  s.Sink.RefreshCharts();
}

void ShowNumbersWindow(Session& s) {
  s.NumbersWindowOpen = true;
  Recalculate(s);
}

void CloseNumbersWindow(Session& s) {
  s.NumbersWindowOpen = false;
}

}  // namespace nv
