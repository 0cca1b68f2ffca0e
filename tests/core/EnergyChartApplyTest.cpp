/*
 * Checks that the energy chart is set up as two stacked bar series and filled with the day's
 * intake against its usage. RecordingBarChart stands in for the chart and keeps each point as a
 * Bar. Because it clears a series by removing that series' bars, applying the chart twice shows
 * whether a second apply replaces the bars. The last step switches the display unit from kcal to
 * kJ.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/analysis/EnergyChartApply.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

// One recorded chart point: its series index, value, category label and colour.
struct Bar {
  int series;
  double value;
  std::string label;
  Rgb colour;
};

// Records the bar chart operations the energy chart uses.
class RecordingBarChart : public BarChart {
 public:
  std::string title, format;
  bool legend = true, flat = false, automatic = false, grid = true;
  std::vector<bool> stacked;
  std::vector<Bar> bars;
  void SetTitle(std::string_view t) override { title = t; }
  void SetLegendVisible(bool v) override { legend = v; }
  void SetFlat(bool v) override { flat = v; }
  void SetVisible(bool) override {}
  void AddBarSeries(Rgb, bool s) override { stacked.push_back(s); }
  int SeriesCount() const override { return static_cast<int>(stacked.size()); }
  // Removes only series k's bars, so a later AddPoint for k replaces them and other series stay.
  void ClearSeries(int k) override {
    std::erase_if(bars, [k](const Bar& b) { return b.series == k; });
  }
  void AddPoint(int k, double v, std::string_view label, Rgb c) override {
    bars.push_back({k, v, std::string(label), c});
  }
  // A fixed axis clears the automatic flag, so the test sees which axis call came last.
  void SetValueAxisFixed(double, double) override { automatic = false; }
  void SetValueAxisAutomatic() override { automatic = true; }
  void SetValueLabelFormat(std::string_view f) override { format = f; }
  void SetCategoryAxisInverted(bool) override {}
  void SetCategoryGridVisible(bool v) override { grid = v; }
  void SetMaxPointsPerPage(int) override {}
  void SetPage(int) override {}
  void SetCategoryAxisLineAt(double) override {}
};

TEST(EnergyChartApply, IntakeAgainstRestAndActivitiesInBothUnits) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  RecordingBarChart chart;
  SetUpEnergyChart(chart);
  // Two series, both stacked: activity energy sits on top of the resting energy bar.
  EXPECT_EQ(chart.stacked, (std::vector<bool>{true, true}));
  EXPECT_TRUE(chart.automatic);
  EXPECT_EQ(chart.format, "#,##0");
  EXPECT_FALSE(chart.legend);
  EXPECT_TRUE(chart.flat);
  EXPECT_EQ(chart.title, "Dagens Intag och förbrukning av energi."_w);

  Session& s = f.s();
  PlanMeal breakfast = s.Doc.Meal(0, 0);
  breakfast[1].Code = "1";
  breakfast[1].Grams = 100;
  // 100 g of a food with 1800 kcal per 100 g gives an intake of 1800 kcal.
  breakfast[1].Per100g[Slot(nutrient::EnergyKcal)] = 1800;
  breakfast[1].Per100g[Slot(nutrient::EnergyKj)] = 7531;
  s.Doc.SetMeal(0, 0, breakfast);
  TActivityList list;
  list.BmrKcal = 1417;
  list.ActivityTotalKcal = 250;
  for (int round = 0; round < 2; ++round) {  // a second apply replaces the bars
    ApplyEnergyChart(EnergyChart(s.Analysis, 0, list), chart);
  }
  // Four bars after two applies shows that the second apply cleared the first one's bars.
  ASSERT_EQ(chart.bars.size(), 4u);
  const Rgb red{255, 0, 0}, darkGreen{0, 128, 0}, lightGreen{0, 255, 0};
  EXPECT_EQ(chart.bars[0].label, "Intag");
  EXPECT_EQ(chart.bars[0].value, 1800);
  EXPECT_EQ(chart.bars[0].colour, red);
  EXPECT_EQ(chart.bars[1].label, "Förbrukn."_w);
  EXPECT_FLOAT_EQ(chart.bars[1].value, 1417);
  EXPECT_EQ(chart.bars[1].colour, darkGreen);
  // Series 1 adds 0 to the intake bar and the activity energy, 250, to the usage bar.
  EXPECT_EQ(chart.bars[2].series, 1);
  EXPECT_EQ(chart.bars[2].value, 0);
  EXPECT_FLOAT_EQ(chart.bars[3].value, 250);
  EXPECT_EQ(chart.bars[3].colour, lightGreen);

  // Display unit 1 shows kJ: intake is read from the kJ slot (7531), while resting and activity
  // energy are converted from kcal, e.g. 1417 * 4.184 ≈ 5928.7.
  list.DisplayUnit = 1;
  ApplyEnergyChart(EnergyChart(s.Analysis, 0, list), chart);
  EXPECT_EQ(chart.bars[0].value, 7531);
  EXPECT_NEAR(chart.bars[1].value, 1417 * 4.184, 0.01);
  EXPECT_NEAR(chart.bars[3].value, 250 * 4.184, 0.01);
}

}  // namespace
}  // namespace nv
