/*
 * Checks that the chart set-up and apply functions drive a bar chart and two energy pies as
 * expected, using fakes that record each call in public fields instead of drawing. Every test sets
 * a chart up first and then applies one or more views to it, so the fields hold the result of that
 * whole sequence. ShowSession repeats one fixed order of calls for a live session: title, bars,
 * paging, then both pies. The last test changes a meal and then the analysis scope, and checks
 * both the drawn charts and the change notices the session sends.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/analysis/ChartApply.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

// One recorded AddPoint call, with the series index it was added to.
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
  // These defaults are the opposite of what the main set-up is expected to set for legend, flat,
  // inverted and grid, so the set-up test only passes if each of those calls was made.
  bool legend = true, flat = false, visible = false, inverted = false, grid = true;
  std::vector<std::pair<Rgb, bool>> series;
  std::vector<Point> points;
  std::vector<int> cleared;
  // -1 means never set; SetValueAxisAutomatic writes -2, so automatic mode can be told apart from
  // both an unset and a fixed axis.
  double axisMin = -1, axisMax = -1;
  // -1 means the paging calls were never made.
  int perPage = -1, page = -1;
  std::vector<double> axisLines;  // every value the category axis line was asked at

  void SetTitle(std::string_view t) override { title = t; }
  void SetLegendVisible(bool v) override { legend = v; }
  void SetFlat(bool v) override { flat = v; }
  void SetVisible(bool v) override { visible = v; }
  void AddBarSeries(Rgb c, bool stacked) override { series.emplace_back(c, stacked); }
  int SeriesCount() const override { return static_cast<int>(series.size()); }
  // Logs the index and also drops that series' points, so points always shows only what the latest
  // apply added.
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
  void SetCategoryAxisLineAt(double v) override { axisLines.push_back(v); }
};

class FakePieChart : public PieChart {
 public:
  std::string title, format;
  // visible starts true so that the set-up test can see SetVisible(false) arrive.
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
  // The main set-up adds 30 stacked series; a few are sampled to check the colour cycle.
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
  // 60 is two applies, each clearing all 30 series from the set-up.
  EXPECT_EQ(chart.cleared.size(), 60u);
  // Two labels times the two series that have values; series with empty Values add no points.
  // Order is series 0 ("a", "b") then series 4 ("a", "b"), and series 4 takes SeriesColour(5).
  ASSERT_EQ(chart.points.size(), 4u);
  EXPECT_EQ(chart.points[0].label, "a");
  EXPECT_EQ(chart.points[1].value, 20.0);
  EXPECT_EQ(chart.points[2].series, 4);
  EXPECT_EQ(chart.points[2].colour, colour::Purple);
  EXPECT_EQ(chart.points[3].label, "b");
}

// The chart draws the category axis again at 100 %; where that is in pixels is the
// adapter's business.
TEST(Chart, TheHundredPercentLine) {
  FakeBarChart chart;
  SetUpMainBarChart(chart);
  EXPECT_EQ(chart.axisLines, (std::vector<double>{100.0}));
  BarChartView view;
  view.Labels = {"a"};
  view.Series[0].Values = {150};
  ApplyBarChart(view, chart);
  ApplyBarPaging(BarPagingView{}, chart);
  // The line at 100 was requested during set-up; neither ApplyBarChart nor ApplyBarPaging requests
  // it again.
  EXPECT_EQ(chart.axisLines.size(), 1u);  // asked once, not at every refresh
}

// The session's charts as the main window's chart area puts them up.
void ShowSession(const Session& s, const BarPagingState& paging, FakeBarChart& bars,
                 FakePieChart& actual, FakePieChart& ideal) {
  bars.SetTitle(ChartTitle(s.Analysis, s.Doc));
  ApplyBarChart(BarChartOf(s.Analysis, s.Doc, s.Person, s.Ref.Catalogue), bars);
  ApplyBarPaging(BarPagingOf(paging, BarCount(s.Analysis, s.Doc, s.Person.Selection()), false),
                 bars);
  ApplyPie(ActualEnergyPie(s.Analysis, s.Doc), actual);
  ApplyPie(IdealEnergyPie(s.Analysis, s.Doc, s.Person.Settings()), ideal);
}

TEST(Chart, SessionChartsFollowTheScope) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  TNutrientSelection selection = s.Person.Selection();
  selection.Selected[nutrient::Protein] = true;
  selection.Selected[nutrient::Fat] = true;
  s.Person.SetSelection(selection);
  PlanMeal breakfast = s.Doc.Meal(0, 0);
  // Row 2 of the breakfast grid maps to bar series index 1, as checked below.
  TMealRow& row = breakfast[2];
  row.Code = "1";
  row.Grams = 100;
  row.Per100g[Slot(nutrient::Protein)] = 20;
  row.Per100g[Slot(nutrient::Fat)] = 10;
  row.Per100g[Slot(nutrient::Alcohol)] = 10;
  s.Doc.SetMeal(0, 0, breakfast);

  FakeBarChart bars;
  FakePieChart actual, ideal;
  SetUpMainBarChart(bars);
  SetUpEnergyPie(actual, "Energifördelning VERKLIG"_wv);
  SetUpEnergyPie(ideal, "Energifördelning IDEAL"_wv);
  BarPagingState paging;
  // Paging is sized from the number of selected nutrients, here the two picked above.
  UpdateBarChartPaging(paging, s.Person.Selection().SelectedCount);
  ShowSession(s, paging, bars, actual, ideal);
  EXPECT_EQ(bars.title, "Näring i % av behovet för Frukost dag1"_w);
  // One point per selected nutrient (protein and fat), all in the one filled series. The label
  // value is 20 per 100 g times 100 g, giving 20.0.
  ASSERT_EQ(bars.points.size(), 2u);
  EXPECT_EQ(bars.points[0].series, 1);  // grid row 2 is Series2
  EXPECT_EQ(bars.points[0].colour, colour::Red);
  EXPECT_EQ(bars.points[0].label, "Protein g   20.0");
  EXPECT_EQ(bars.page, 1);
  ASSERT_EQ(actual.slices.size(), 4u);
  EXPECT_EQ(ideal.slices.back().Label, "Alko max");

  // The scope is a change of focus: the views hear of it, the totals stay as they are.
  f.notices.Clear();
  s.Analysis.SelectScope(TAnalysisScope::scPeriod);
  // Exactly one notice, flagged as Focus, and none of the notices marks the totals as
  // recalculated.
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_TRUE(f.notices.changes[0].Focus);
  EXPECT_EQ(f.notices.Recalculations(), 0);
  ShowSession(s, paging, bars, actual, ideal);
  EXPECT_EQ(bars.title, "Näring i % av dagsbehovet för perioden"_w);
  // No day counts (nothing above 10 kJ): the period's bars stand at 0.
  ASSERT_EQ(bars.points.size(), 2u);
  // The second point is fat; in the period scope no day exceeds 10 kJ, so no day counts and the
  // bar value is 0.
  EXPECT_EQ(bars.points[1].series, 0);
  EXPECT_EQ(bars.points[1].value, 0.0);
  EXPECT_EQ(bars.points[1].label, "Fett g    0.0");
}

}  // namespace
}  // namespace nv
