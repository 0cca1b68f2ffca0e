/*
 * Transfers an EnergyChartModel onto a BarChart. SetUpEnergyChart creates the two stacked series
 * once, and ApplyEnergyChart empties and refills them, giving each point its own colour from the
 * model.
 */
#include "core/analysis/EnergyChartApply.h"

#include "core/text/Literal.h"

namespace nv {
using namespace literals;

namespace {
// Takes the low three bytes, so 0x008000 becomes {0, 128, 0}.
Rgb ToRgb(std::uint32_t rrggbb) {
  return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
          static_cast<std::uint8_t>(rrggbb)};
}
}  // namespace

void SetUpEnergyChart(BarChart& chart) {
  chart.AddBarSeries(colour::Red, true);
  chart.AddBarSeries(colour::Lime, true);
  chart.SetValueAxisAutomatic();
  chart.SetValueLabelFormat("#,##0");
  chart.SetCategoryGridVisible(false);
  chart.SetLegendVisible(false);
  chart.SetFlat(true);
  chart.SetTitle("Dagens Intag och förbrukning av energi."_wv);
  chart.SetVisible(true);
}

void ApplyEnergyChart(const EnergyChartModel& m, BarChart& chart) {
  // Returns without drawing anything until SetUpEnergyChart has added both series.
  if (chart.SeriesCount() < 2) return;
  chart.SetTitle(m.Title);
  chart.ClearSeries(0);
  chart.ClearSeries(1);
  for (std::size_t i = 0; i < m.Labels.size(); ++i) {
    chart.AddPoint(0, m.First[i], m.Labels[i], ToRgb(m.FirstColours[i]));
  }
  for (std::size_t i = 0; i < m.Labels.size(); ++i) {
    chart.AddPoint(1, m.Second[i], m.Labels[i], ToRgb(m.SecondColour));
  }
}

}  // namespace nv
