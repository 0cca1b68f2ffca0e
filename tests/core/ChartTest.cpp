#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/analysis/AnalysisCommands.h"
#include "core/analysis/ChartApply.h"
#include "core/app/RecalculateAndRefresh.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

struct Point {
  int series;
  double value;
  std::string label;
  Rgb colour;
};

// Records what is done to a chart, as the GUI's adapter would receive it.
class FakeBarChart : public BarChart {
 public:
  std::string title;
  bool legend = true, flat = false, visible = false, inverted = false, grid = true;
  std::vector<std::pair<Rgb, bool>> series;
  std::vector<Point> points;
  std::vector<int> cleared;
  double axisMin = -1, axisMax = -1;
  int perPage = -1, page = -1, axisX = -1;
  int left = 0, width = 0;

  void SetTitle(std::string_view t) override { title = t; }
  void SetLegendVisible(bool v) override { legend = v; }
  void SetFlat(bool v) override { flat = v; }
  void SetVisible(bool v) override { visible = v; }
  void AddBarSeries(Rgb c, bool stacked) override { series.emplace_back(c, stacked); }
  int SeriesCount() const override { return static_cast<int>(series.size()); }
  void ClearSeries(int k) override {
    cleared.push_back(k);
    std::erase_if(points, [k](const Point& p) { return p.series == k; });
  }
  void AddPoint(int k, double v, std::string_view label, Rgb c) override {
    points.push_back({k, v, std::string(label), c});
  }
  void SetValueAxisFixed(double lo, double hi) override { axisMin = lo, axisMax = hi; }
  void SetValueAxisAutomatic() override { axisMin = axisMax = -2; }
  void SetValueLabelFormat(std::string_view) override {}
  void SetCategoryAxisInverted(bool v) override { inverted = v; }
  void SetCategoryGridVisible(bool v) override { grid = v; }
  void SetMaxPointsPerPage(int n) override { perPage = n; }
  void SetPage(int p) override { page = p; }
  int PlotLeft() const override { return left; }
  int PlotWidth() const override { return width; }
  void DrawCategoryAxisAt(int x) override { axisX = x; }
};

class FakePieChart : public PieChart {
 public:
  std::string title, format;
  bool legend = true, flat = false, visible = true;
  std::vector<PieSlice> slices;
  void SetTitle(std::string_view t) override { title = t; }
  void SetLegendVisible(bool v) override { legend = v; }
  void SetFlat(bool v) override { flat = v; }
  void SetVisible(bool v) override { visible = v; }
  void ClearSlices() override { slices.clear(); }
  void AddSlice(double v, std::string_view label, Rgb c) override {
    slices.push_back({std::string(label), v, c});
  }
  void SetMarksPercentFormat(std::string_view f) override { format = f; }
};

TEST(Chart, MainBarChartSetUp) {
  FakeBarChart chart;
  SetUpMainBarChart(chart);
  ASSERT_EQ(chart.series.size(), 30u);
  EXPECT_EQ(chart.series[0].first, colour::Blue);
  EXPECT_EQ(chart.series[5].first, colour::LightGreen);
  EXPECT_EQ(chart.series[27].first, colour::Blue);
  EXPECT_EQ(chart.series[29].first, colour::Green);
  for (const auto& s : chart.series) EXPECT_TRUE(s.second);
  EXPECT_EQ(chart.axisMin, 0.0);
  EXPECT_EQ(chart.axisMax, 200.0);
  EXPECT_TRUE(chart.inverted);
  EXPECT_FALSE(chart.grid);
  EXPECT_EQ(chart.perPage, 8);
  EXPECT_FALSE(chart.legend);
  EXPECT_TRUE(chart.flat);
  EXPECT_EQ(chart.title, "Näring i % av behovet"_w);

  FakePieChart pie;
  SetUpEnergyPie(pie, "Energifördelning IDEAL"_wv);
  EXPECT_EQ(pie.title, "Energifördelning IDEAL"_w);
  EXPECT_EQ(pie.format, "##0%");
  EXPECT_FALSE(pie.visible);
}

TEST(Chart, BarsReplaceThePreviousPointsWithLabelsAndColours) {
  FakeBarChart chart;
  SetUpMainBarChart(chart);
  BarChartView view;
  view.Labels = {"a", "b"};
  for (int k = 0; k < kBarSeries; ++k) view.Series[k].Colour = SeriesColour(k + 1);
  view.Series[0].Values = {10, 20};
  view.Series[4].Values = {30, 40};
  ApplyBarChart(view, chart);
  ApplyBarChart(view, chart);  // a second refresh does not pile up points
  EXPECT_EQ(chart.cleared.size(), 60u);
  ASSERT_EQ(chart.points.size(), 4u);
  EXPECT_EQ(chart.points[0].label, "a");
  EXPECT_EQ(chart.points[1].value, 20.0);
  EXPECT_EQ(chart.points[2].series, 4);
  EXPECT_EQ(chart.points[2].colour, colour::Purple);
  EXPECT_EQ(chart.points[3].label, "b");
}

TEST(Chart, TheHundredPercentLine) {
  FakeBarChart chart;
  chart.left = 40;
  chart.width = 301;
  AfterBarChartDraw(chart);
  EXPECT_EQ(chart.axisX, 190);  // 40 + 301 * 50 / 100, truncated
  EXPECT_EQ(HundredPercentX(0, 3), 1);
}

TEST(Chart, SessionChartsFollowTheScopeAndTheChartKind) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  s.Person.Selection.Selected[nutrient::Protein] = true;
  s.Person.Selection.Selected[nutrient::Fat] = true;
  TMealRow& row = s.Doc.Plan.Row(0, 0, 2);
  row.Code = "1";
  row.Grams = 100;
  row.Per100g[Slot(nutrient::Protein)] = 20;
  row.Per100g[Slot(nutrient::Fat)] = 10;
  row.Per100g[Slot(nutrient::Alcohol)] = 10;
  Recalculate(s);

  FakeBarChart bars;
  FakePieChart actual, ideal;
  SetUpMainBarChart(bars);
  ApplyChartTitle(s, bars);
  ApplyCharts(s, bars, actual, ideal);
  EXPECT_EQ(bars.title, "Näring i % av behovet för Frukost dag1"_w);
  ASSERT_EQ(bars.points.size(), 2u);
  EXPECT_EQ(bars.points[0].series, 1);  // grid row 2 is Series2
  EXPECT_EQ(bars.points[0].colour, colour::Red);
  EXPECT_EQ(bars.points[0].label, "Protein g   20.0");
  EXPECT_EQ(bars.page, 1);
  EXPECT_TRUE(bars.visible);
  EXPECT_FALSE(actual.visible);
  ASSERT_EQ(actual.slices.size(), 4u);
  EXPECT_EQ(ideal.slices.back().Label, "Alko max");

  ShowEnergyPies(s, true);
  ApplyCharts(s, bars, actual, ideal);
  EXPECT_FALSE(bars.visible);
  EXPECT_TRUE(actual.visible);
  EXPECT_TRUE(ideal.visible);

  SelectScope(s, TAnalysisScope::scPeriod);
  ApplyCharts(s, bars, actual, ideal);
  // No day counts (nothing above 10 kJ): the period's bars stand at 0.
  ASSERT_EQ(bars.points.size(), 2u);
  EXPECT_EQ(bars.points[1].series, 0);
  EXPECT_EQ(bars.points[1].value, 0.0);
  EXPECT_EQ(bars.points[1].label, "Fett g    0.0");
}

}  // namespace
}  // namespace nv
