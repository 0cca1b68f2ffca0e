#include "core/app/RecalculateAndRefresh.h"

#include "core/analysis/NutrientSums.h"
#include "core/app/Session.h"

namespace nv {

void Recalculate(Session& s) {
  ComputeTotals(s.Doc.Plan, s.Person.Norm, s.Person.Selection, s.Analysis.Totals());
  ModelEvents& sink = s.Events;
  sink.RefreshMealGrid();
  sink.RefreshChartTitle();
  sink.RefreshCharts();
  sink.RefreshEnergyChart();
  sink.RefreshSaltWindow();
  sink.RefreshDaySelector();
  sink.RefreshMealButtons();
  sink.RefreshNumbersWindow();
}

}  // namespace nv
