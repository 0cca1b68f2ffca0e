/*
 * Configures the main bar chart and the energy pies once, as the window is built, then repaints
 * them from view models. It redraws the bars series by series and the pie slice by slice, and sets
 * the page to show.
 */
#include "core/analysis/ChartApply.h"

#include "core/text/Literal.h"

namespace nv {
using namespace literals;

void SetUpMainBarChart(BarChart& chart) {
  // Colours are numbered from 1 while the chart numbers series from 0, so chart series k - 1 gets
  // SeriesColour(k).
  for (int k = 1; k <= kBarSeries; ++k) chart.AddBarSeries(SeriesColour(k), true);
  chart.SetValueAxisFixed(0.0, kBarAxisMaximum);
  chart.SetCategoryAxisInverted(true);
  chart.SetCategoryGridVisible(false);
  chart.SetCategoryAxisLineAt(100.0);
  chart.SetMaxPointsPerPage(8);
  chart.SetLegendVisible(false);
  chart.SetFlat(true);
  chart.SetTitle("Näring i % av behovet"_wv);
  chart.SetVisible(true);
}

void SetUpEnergyPie(PieChart& chart, std::string_view title) {
  chart.SetTitle(title);
  chart.SetMarksPercentFormat("##0%");
  chart.SetLegendVisible(false);
  chart.SetFlat(true);
  chart.SetVisible(false);
}

void ApplyBarChart(const BarChartView& view, BarChart& chart) {
  const int count = chart.SeriesCount();
  // Every series the chart has is cleared first, so a series the view leaves empty shows no stale
  // points.
  for (int k = 0; k < count; ++k) chart.ClearSeries(k);
  // Only series that both the view and the chart have get points, and each point needs a label, so
  // extra values are dropped.
  for (int k = 0; k < kBarSeries && k < count; ++k) {
    const BarSeriesView& series = view.Series[k];
    for (std::size_t i = 0; i < series.Values.size() && i < view.Labels.size(); ++i) {
      chart.AddPoint(k, series.Values[i], view.Labels[i], series.Colour);
    }
  }
  chart.SetBarMarks(view.Marks);
}

void ApplyPie(const PieView& view, PieChart& chart) {
  chart.ClearSlices();
  for (const PieSlice& slice : view) chart.AddSlice(slice.Value, slice.Label, slice.Colour);
}

void ApplyBarPaging(const BarPagingView& view, BarChart& chart) {
  chart.SetMaxPointsPerPage(view.BarsPerPage);
  chart.SetPage(view.Page);
}

}  // namespace nv
