#include "core/app/Recalculate.h"

#include "core/analysis/Recalculate.h"
#include "core/app/Session.h"

namespace nv {

void Recalculate(Session& s) {
  ComputeTotals(s.Plan, s.Norm, s.Selection, s.Totals());
  RefreshSink& sink = s.Sink;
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
