/*
 * Checks the chart views that are built from a session's plan, person and analysis: bars with
 * their labels, marks and missing-value notes, energy pies, price and salt lines, day and meal
 * captions, the numbers window, the meal grid and bar paging. Each test shapes the plan with Put,
 * the nutrient choice with Select, the needs with Require and the settings with ChangeSettings. It
 * then picks the day, meal and scope with At before calling a view function. Every helper copies
 * the current value, changes it and stores it back through the matching setter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Fixture.h"
#include "core/analysis/BarPaging.h"
#include "core/analysis/ChartViews.h"
#include "core/analysis/MealGridView.h"
#include "core/analysis/NumbersView.h"
#include "core/analysis/SaltView.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

// The test::Fixture starts a session, and every helper below works on that session's document,
// person and analysis.
class ChartViewsTest : public ::testing::Test {
 protected:
  test::Fixture f;

  // A failed Start stops the test before any helper touches the session.
  void SetUp() override { ASSERT_TRUE(f.Start()); }
  Session& s() { return f.s(); }

  // A food of its own into a row of the plan, in place of what the row held.
  void Put(int d, int m, int r, float grams, std::map<int, float> per100, float price = 0,
           float unitGrams = 100.0f) {
    PlanMeal meal = s().Doc.Meal(d, m);
    TMealRow& row = meal[static_cast<std::size_t>(r)];
    // Resetting the row first means nothing from the food it held, or from an earlier Put, carries
    // into the new row.
    row = TMealRow{};
    row.Code = "x";
    row.Name = "Mat " + std::to_string(r);
    row.Unit = "st";
    row.UnitGrams = unitGrams;
    row.Grams = grams;
    row.PricePerKg = price;
    // Keys are nutrient numbers, and Slot turns each one into its index in Per100g.
    for (auto [n, v] : per100) row.Per100g[Slot(n)] = v;
    // The meal fetched above is a local copy, so the change lands in the document only here.
    s().Doc.SetMeal(d, m, meal);
  }
  void Select(std::initializer_list<int> numbers) {
    TNutrientSelection selection;
    // Only the listed numbers are selected, and every other number stays as a fresh
    // TNutrientSelection leaves it.
    for (int n : numbers) selection.Selected[n] = true;
    s().Person.SetSelection(selection);
  }
  void Require(int nutrient, float amount) {
    TCurrentNorm norm = s().Person.Norm();
    norm.Requirement[Slot(nutrient)] = amount;
    s().Person.SetNorm(norm);
  }
  void ChangeSettings(const std::function<void(TCalcSettings&)>& change) {
    TCalcSettings settings = s().Person.Settings();
    change(settings);
    s().Person.SetSettings(settings);
  }
  // The day and meal stay selected across scopes, so later tests can switch scope alone with
  // SelectScope.
  void At(int day, int meal, TAnalysisScope scope) {
    s().Doc.SelectDay(day);
    s().Doc.SelectMeal(meal);
    s().Analysis.SelectScope(scope);
  }

  // Bars builds the whole chart, while BarsShown only counts the bars the current scope draws,
  // which is what the paging calls take.
  BarChartView Bars() { return BarChartOf(s().Analysis, s().Doc, s().Person, s().Ref.Catalogue); }
  int BarsShown() { return BarCount(s().Analysis, s().Doc, s().Person.Selection()); }
  // gridRow is the meal grid row that the window describes, and 0 falls back to row 1.
  NumbersView Numbers(int gridRow) {
    return NumbersOf(s().Analysis, s().Doc, s().Person.Selection(), s().Ref.Catalogue, gridRow,
                     s().DecimalSeparator);
  }
};

// Day names follow the day caption rule tested below: day index 2 holds energy and is in capitals,
// while day index 0 holds none and is in lower case.
TEST_F(ChartViewsTest, ChartTitleForms) {
  Put(2, 1, 1, 100, {{nutrient::EnergyKj, 500}});
  struct Case {
    int day, meal;
    TAnalysisScope scope;
    std::string title;
  } cases[] = {
      {2, 1, TAnalysisScope::scMeal, "Näring i % av behovet för Lunch DAG3"_w},
      {0, 3, TAnalysisScope::scMeal, "Näring i % av behovet för Mellanmål dag1"_w},
      {2, 0, TAnalysisScope::scDay, "Näring i % av behovet för hela DAG3"_w},
      {5, 0, TAnalysisScope::scPeriod, "Näring i % av dagsbehovet för perioden"_w},
  };
  for (const auto& c : cases) {
    At(c.day, c.meal, c.scope);
    EXPECT_EQ(ChartTitle(s().Analysis, s().Doc), c.title);
  }
}

// Breakfast's share of the day is 0.25, so a meal bar is the row's share of the daily need divided
// by 0.25. Row 1 has 15 g of a 60 g need, which is 25 % and shown as 100 %. Row 3 has 50 g at 10
// per 100 g, which is 5 g, 8.3 % of the day, and shown as 33.3 %.
TEST_F(ChartViewsTest, MealBarsShowEachFoodRowAgainstTheMealsShare) {
  Require(nutrient::Protein, 60.0f);
  Select({nutrient::EnergyKj, nutrient::Protein});
  Put(0, 0, 1, 100, {{nutrient::Protein, 15}, {nutrient::EnergyKj, 400}});  // 25 % of the day
  Put(0, 0, 3, 50, {{nutrient::Protein, 10}});
  At(0, 0, TAnalysisScope::scMeal);
  BarChartView v = Bars();
  // Labels carry the meal's sum for each selected nutrient: 400 kJ from row 1 alone and 20.0 g of
  // protein from both rows.
  EXPECT_EQ(v.Labels, (std::vector<std::string>{"Energi kJ    400", "Protein g   20.0"}));
  ASSERT_EQ(v.Series[0].Values.size(), 2u);
  EXPECT_NEAR(v.Series[0].Values[1], 100.0, 1e-5);  // 25 % of the day is all of breakfast's
  // The expected energy bar divides by 9200 kJ as the day's energy need.
  EXPECT_NEAR(v.Series[0].Values[0], 400.0 * 100 / 9200 / 0.25, 1e-4);
  EXPECT_TRUE(v.Series[1].Values.empty());  // row 2 holds no food
  // A series index is the grid row minus one, so Series[2] is row 3.
  ASSERT_EQ(v.Series[2].Values.size(), 2u);
  EXPECT_NEAR(v.Series[2].Values[1], 5.0 / 60 * 100 / 0.25, 1e-4);
  // Colours go by series position: green for row 3, dark purple for row 9 and blue for row 10.
  EXPECT_EQ(v.Series[2].Colour, colour::Green);
  EXPECT_EQ(v.Series[8].Colour, colour::DarkPurple);
  EXPECT_EQ(v.Series[9].Colour, colour::Blue);

  // A meal share of 0 shows the bars as 0 instead of dividing by it.
  ChangeSettings([](TCalcSettings& c) { c.MealShare[0] = 0.0f; });
  v = Bars();
  // The bars are still there at 0, and the labels keep their sums.
  EXPECT_EQ(v.Series[0].Values, (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(v.Labels.size(), 2u);

  // A meal without food: no bars and no labels.
  At(0, 1, TAnalysisScope::scMeal);
  v = Bars();
  EXPECT_TRUE(v.Labels.empty());
  for (const auto& series : v.Series) EXPECT_TRUE(series.Values.empty());
  // BarsShown agrees with the empty chart, and the paging calls take this count.
  EXPECT_EQ(BarsShown(), 0);
}

TEST_F(ChartViewsTest, ABarPastTheAxisIsMarkedAtItsEnd) {
  Require(nutrient::Protein, 60.0f);
  Require(nutrient::Fat, 10.0f);
  Require(nutrient::Carbohydrate, 100.0f);
  Select({nutrient::Protein, nutrient::Fat, nutrient::Carbohydrate});
  // Breakfast's share of the day is 0.25: 15 g protein, 2.5 g fat, 25 g carbohydrate.
  Put(0, 0, 1, 100, {{nutrient::Protein, 20}, {nutrient::Fat, 2.5}, {nutrient::Carbohydrate, 60}});
  Put(0, 0, 2, 100, {{nutrient::Protein, 20}, {nutrient::Fat, 2.5}});
  At(0, 0, TAnalysisScope::scMeal);
  // Protein: two segments of 133 % make one bar of 267 %; fat ends exactly at 200 %;
  // carbohydrate passes it in one segment.
  EXPECT_EQ(Bars().Marks, (std::vector<std::string>{"->", "", "->"}));
  // The day scope has no 0.25 divisor: protein is 40 of 60 g (67 %), fat 50 % and carbohydrate 60
  // %, so all stay inside the 200 % axis.
  At(0, 0, TAnalysisScope::scDay);
  EXPECT_EQ(Bars().Marks, (std::vector<std::string>{"", "", ""}));
  At(0, 1, TAnalysisScope::scMeal);  // no bars, no marks
  EXPECT_TRUE(Bars().Marks.empty());
}

// An upper limit says so in its label, and only a bar past 100 % of it is marked.
TEST_F(ChartViewsTest, ALimitIsLabelledAndMarkedOnlyWhenPassed) {
  // Sodium's need is marked as a limit below, while protein stays an ordinary need of 50 g.
  Require(nutrient::Sodium, 2000.0f);
  Require(nutrient::Protein, 50.0f);
  TCurrentNorm norm = s().Person.Norm();
  norm.Limit[Slot(nutrient::Sodium)] = true;
  s().Person.SetNorm(norm);
  Select({nutrient::Protein, nutrient::Sodium});
  At(0, 0, TAnalysisScope::scDay);
  struct Case {
    float sodium, protein;  // per 100 g of one food eaten at breakfast
    std::vector<std::string> marks;
  } cases[] = {
      {1600, 40, {"", ""}},       // 80 % of the limit: fine; 80 % of a need: no mark
      {2400, 60, {"", "!"}},      // 120 % of the limit is marked, 120 % of a need is not
      {4200, 110, {"->", "->"}},  // past the axis both run off it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sodium);
    // Each case rewrites row 1, so only the current case's food counts.
    Put(0, 0, 1, 100, {{nutrient::Sodium, c.sodium}, {nutrient::Protein, c.protein}});
    const BarChartView v = Bars();
    ASSERT_EQ(v.Labels.size(), 2u);
    // Labels come in nutrient order with protein first, and only the limit's label carries the
    // marker, right after its name and unit.
    EXPECT_EQ(v.Labels[0].find("(h\xF6gst)"), std::string::npos);
    EXPECT_EQ(v.Labels[1].rfind("Natrium mg (h\xF6gst) ", 0), 0u) << v.Labels[1];
    EXPECT_EQ(v.Marks, c.marks);
  }
}

// A bar whose sum lacks some food's value is starred, in the scope shown.
TEST_F(ChartViewsTest, AnIncompleteSumIsStarred) {
  // Breakfast's food has a known iron value and lunch's food is flagged unknown, both at 100 g.
  // The missing share therefore depends on which foods the scope covers.
  Select({nutrient::Protein, nutrient::Iron});
  Put(0, 0, 1, 100, {{nutrient::Protein, 10}, {nutrient::Iron, 1}});
  Put(0, 1, 1, 100, {{nutrient::Protein, 10}});
  PlanMeal lunch = s().Doc.Meal(0, 1);
  // Unknown is a bitset indexed by the nutrient's slot.
  lunch[1].Unknown.set(static_cast<std::size_t>(Slot(nutrient::Iron)));
  s().Doc.SetMeal(0, 1, lunch);
  struct Case {
    int meal;
    TAnalysisScope scope;
    bool ironStarred;
    std::vector<std::string> missing;
  } cases[] = {
      {0, TAnalysisScope::scMeal, false, {}},
      {1, TAnalysisScope::scMeal, true, {"N36: saknas f\xF6r 1 av 1 livsmedel (100 % av vikten)"}},
      {0, TAnalysisScope::scDay, true, {"N36: saknas f\xF6r 1 av 2 livsmedel (50 % av vikten)"}},
      {0,
       TAnalysisScope::scPeriod,
       true,
       {"N36: saknas f\xF6r 1 av 2 livsmedel (50 % av vikten)"}}};
  // Day and period both cover the two foods, and only lunch's food lacks iron: 100 g of 200 g.
  for (const Case& c : cases) {
    // The trace key is the meal times ten plus the scope number.
    SCOPED_TRACE(c.meal * 10 + static_cast<int>(c.scope));
    At(0, c.meal, c.scope);
    const BarChartView v = Bars();
    ASSERT_EQ(v.Labels.size(), 2u);
    EXPECT_EQ(v.Labels[0].find('*'), std::string::npos);
    EXPECT_EQ(v.Labels[1].rfind("N36 mg * ", 0) == 0, c.ironStarred) << v.Labels[1];
    EXPECT_EQ(v.Missing, c.missing);
  }
  At(0, 2, TAnalysisScope::scMeal);  // no bars, nothing to star
  // A chart with no bars is never incomplete.
  EXPECT_FALSE(Bars().Incomplete());
}

// Day index 1 has 10 g of protein at breakfast and 20 g at meal index 2, and day index 4 has 40 g.
// A fat need of 0.0009 g turns 1 g of fat into bars of 0 rather than a huge percentage, while the
// label still shows the 1.0 g sum.
TEST_F(ChartViewsTest, DayBarsAreSplitByMealAndPeriodBarsAreOneSeries) {
  Require(nutrient::Protein, 50.0f);
  Require(nutrient::Fat, 0.0009f);
  Select({nutrient::Protein, nutrient::Fat});
  Put(1, 0, 1, 100, {{nutrient::Protein, 10}, {nutrient::Fat, 1}, {nutrient::EnergyKj, 800}});
  Put(1, 2, 4, 100, {{nutrient::Protein, 20}, {nutrient::EnergyKj, 800}});
  Put(4, 0, 1, 100, {{nutrient::Protein, 40}, {nutrient::EnergyKj, 800}});
  At(1, 0, TAnalysisScope::scDay);
  BarChartView v = Bars();
  EXPECT_EQ(v.Labels, (std::vector<std::string>{"Protein g   30.0", "Fett g    1.0"}));
  // In day scope each meal is its own series: Series[0] is breakfast at 10 of 50 g, which is 20 %,
  // and Series[2] is meal index 2 at 40 %. Series past the four meals stay empty.
  EXPECT_EQ(v.Series[0].Values, (std::vector<double>{20.0, 0.0}));
  EXPECT_EQ(v.Series[1].Values, (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(v.Series[2].Values, (std::vector<double>{40.0, 0.0}));
  EXPECT_EQ(v.Series[3].Values, (std::vector<double>{0.0, 0.0}));
  EXPECT_TRUE(v.Series[4].Values.empty());

  At(1, 0, TAnalysisScope::scPeriod);
  v = Bars();
  // Two counted days: 70 g protein over 2 days.
  EXPECT_EQ(v.Labels[0], "Protein g   35.0");
  ASSERT_EQ(v.Series[0].Values.size(), 2u);
  // The single bar is the daily mean against the day's need: 35 of 50 g is 70 %.
  EXPECT_NEAR(v.Series[0].Values[0], 70.0, 1e-4);
  EXPECT_TRUE(v.Series[1].Values.empty());
}

TEST_F(ChartViewsTest, EnergyPies) {
  // The shares come from the meal's grams: 17 kJ per gram of protein and carbohydrate, 37 of
  // fat, 29 of alcohol.
  struct Case {
    std::map<int, float> per100;
    std::vector<std::string> actual;
    bool alcoholMax;
  } cases[] = {
      {{{nutrient::Protein, 20}, {nutrient::Fat, 10}, {nutrient::Carbohydrate, 50}},
       {"Prot", "Fett", "Kolh"},
       false},
      // Alcohol exactly 1 % of 290 000: no slice of its own.
      {{{nutrient::Protein, 158}, {nutrient::Fat, 5}, {nutrient::Alcohol, 1}},
       {"Prot", "Fett", "Kolh"},
       false},
      {{{nutrient::Carbohydrate, 29}, {nutrient::Alcohol, 17}},  // half each
       {"Prot", "Fett", "Kolh", "Alko"},
       true},
      {{{nutrient::Protein, 0.002f}}, {}, false},  // 3.4: no distribution at all
  };
  // The protein ideal of 16 % shows as the ideal pie's first slice, and the expected 55 % for
  // carbohydrate is not set here.
  ChangeSettings([](TCalcSettings& c) { c.IdealProteinPct = 16; });
  At(0, 0, TAnalysisScope::scMeal);
  // Case one gives 340 kJ from protein, 370 from fat and 850 from carbohydrate. Case two gives
  // 2686, 185 and 29, so alcohol is exactly 1 % of the 2900 total. Case three gives 493 each from
  // carbohydrate and alcohol.
  for (const auto& c : cases) {
    Put(0, 0, 1, 100, c.per100);
    const PieView actual = ActualEnergyPie(s().Analysis, s().Doc);
    std::vector<std::string> labels;
    for (const auto& slice : actual) labels.push_back(slice.Label);
    // Protein, fat and carbohydrate slices appear whenever there is a distribution, even at zero,
    // and alcohol gets a slice only above 1 %.
    EXPECT_EQ(labels, c.actual) << c.per100.size();
    const PieView ideal = IdealEnergyPie(s().Analysis, s().Doc, s().Person.Settings());
    // Across the cases, the ideal pie gains its alcohol maximum slice exactly when the actual pie
    // has an alcohol slice.
    ASSERT_EQ(ideal.size(), c.alcoholMax ? 4u : 3u);
    EXPECT_EQ(ideal[0].Value, 16.0);
    EXPECT_EQ(ideal[2].Value, 55.0);
    if (c.alcoholMax) {
      EXPECT_EQ(ideal[3].Label, "Alko max");
      EXPECT_EQ(ideal[3].Value, 5.0);
      EXPECT_EQ(ideal[3].Colour, colour::Yellow);
    }
  }
  Put(0, 0, 1, 100, {{nutrient::Carbohydrate, 29}, {nutrient::Alcohol, 17}});
  const PieView actual = ActualEnergyPie(s().Analysis, s().Doc);
  // Slice colours are fixed per nutrient: protein is red and fat is blue.
  EXPECT_EQ(actual[0].Colour, colour::Red);
  EXPECT_EQ(actual[1].Colour, colour::Blue);
  EXPECT_EQ(actual[2].Value, 50.0);
  EXPECT_EQ(actual[3].Value, 50.0);
  // The day's shares in scope "Dag", the current meal's in scope "Måltid".
  At(0, 1, TAnalysisScope::scMeal);
  // Lunch is empty, so its meal pie is empty. The day pie equals breakfast's pie because breakfast
  // holds the day's only food.
  EXPECT_TRUE(ActualEnergyPie(s().Analysis, s().Doc).empty());
  s().Analysis.SelectScope(TAnalysisScope::scDay);
  EXPECT_EQ(ActualEnergyPie(s().Analysis, s().Doc), actual);
}

// A price is grams times the price per kg. Day 1 sums its two meals, 12.50 + 1, and the period
// adds day 4's 100.
TEST_F(ChartViewsTest, PriceText) {
  Put(0, 0, 1, 250, {{nutrient::EnergyKj, 100}}, 50.0f);  // 12.50 kr
  Put(0, 1, 1, 100, {}, 10.0f);                           // 1 kr
  Put(3, 0, 1, 1000, {}, 100.0f);                         // 100 kr
  auto price = [&] { return PriceText(s().Analysis, s().Doc, s().DecimalSeparator); };
  At(0, 0, TAnalysisScope::scMeal);
  EXPECT_EQ(price(), " Pris Frukost: 12,50 kr");
  At(0, 0, TAnalysisScope::scDay);
  EXPECT_EQ(price(), " Pris DAG1: 13,50 kr");
  At(0, 0, TAnalysisScope::scPeriod);
  EXPECT_EQ(price(), " Pris alla dagar: 113,50 kr");
  // The separator is read on each call, so setting it on the session changes the next text.
  s().DecimalSeparator = '.';
  EXPECT_EQ(price(), " Pris alla dagar: 113.50 kr");
}

// Salt grams are sodium mg times 2.5 / 1000: 2600 mg gives 6.5 g, 10000 mg gives 25.0 g, and -400
// mg gives -1.0 g, shown as it is.
TEST_F(ChartViewsTest, SaltFromTheDaysSodium) {
  struct Case {
    float sodium;
    int position;
    std::string line;
  } cases[] = {
      {2600, 6, "Saltmängden denna dag är: 6.5 gram."_w},
      {3000, 8, "Saltmängden denna dag är: 7.5 gram."_w},
      {10000, 20, "Saltmängden denna dag är: 25.0 gram."_w},
      {2520, 6, "Saltmängden denna dag är: 6.3 gram."_w},
      {-400, 0, "Saltmängden denna dag är: -1.0 gram."_w},
  };
  for (const auto& c : cases) {
    Put(0, 2, 1, 100, {{nutrient::Sodium, c.sodium}});
    At(0, 0, TAnalysisScope::scMeal);  // the day's salt also in scope "Måltid"
    // SaltOf is given the selected day's index, so meal index 2's sodium counts even though meal 0
    // is selected.
    const SaltView v = SaltOf(s().Analysis, s().Doc.Day());
    // The positions stay between 0 and 20: 6.3 and 6.5 g sit at 6, 7.5 g at 8, 25 g at 20 and -1 g
    // at 0.
    EXPECT_EQ(v.BarPosition, c.position) << c.sodium;
    EXPECT_EQ(v.Lines[1], c.line);
    EXPECT_EQ(v.Lines[0],
              "Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram."_w);
  }
  // The period: the average of the counted days.
  Put(0, 2, 1, 100, {{nutrient::Sodium, 2000}, {nutrient::EnergyKj, 100}});
  Put(1, 0, 1, 100, {{nutrient::Sodium, 4000}, {nutrient::EnergyKj, 100}});
  At(0, 0, TAnalysisScope::scPeriod);
  EXPECT_EQ(SaltOf(s().Analysis, 0).Lines[1], "Dagsmedelvärdet salt är: 7.5 gram."_w);
  EXPECT_EQ(SaltOf(s().Analysis, 0).BarPosition, 8);
}

// Day index 0 holds 0.2 kJ and is shown in capitals. Day index 1 holds 0.05 kJ plus rows with no
// amounts and is shown in lower case, so 0.05 kJ is too little for a day to count.
TEST_F(ChartViewsTest, DayCaptionsAndMealButtons) {
  Put(0, 0, 1, 100, {{nutrient::EnergyKj, 0.2f}});
  Put(1, 0, 1, 100, {{nutrient::EnergyKj, 0.05f}});
  Put(1, 2, 2, 100, {});  // row 2 only: not bold
  Put(1, 3, 1, 100, {});
  At(1, 0, TAnalysisScope::scMeal);
  const DaySelectorView days = DaySelector(s().Analysis, s().Doc.Day());
  EXPECT_EQ(days.Captions[0], "DAG1");
  EXPECT_EQ(days.Captions[1], "dag2");
  EXPECT_EQ(days.Captions[6], "dag7");
  EXPECT_EQ(days.Selected, 1);

  MealButtonsView b = MealButtons(s().Analysis, s().Doc);
  // A meal button is bold when its row 1 holds food. Meal index 2's food sits only in row 2, so
  // that button is not bold.
  EXPECT_EQ(b.Bold, (std::array<bool, 4>{true, false, false, true}));
  // Caption colours appear only in day scope, one fixed colour per meal.
  for (const auto& c : b.CaptionColour) EXPECT_FALSE(c.has_value());
  s().Analysis.SelectScope(TAnalysisScope::scDay);
  b = MealButtons(s().Analysis, s().Doc);
  EXPECT_EQ(b.CaptionColour[0], colour::Blue);
  EXPECT_EQ(b.CaptionColour[1], colour::Red);
  EXPECT_EQ(b.CaptionColour[2], colour::Green);
  EXPECT_EQ(b.CaptionColour[3], colour::Fuchsia);
  s().Analysis.SelectScope(TAnalysisScope::scPeriod);
  // The period scope drops the caption colours again.
  EXPECT_FALSE(MealButtons(s().Analysis, s().Doc).CaptionColour[2].has_value());
}

// Lunch on day index 0 holds 200 g with 3.4 g of protein and 300 kJ per 100 g, plus 50 g with 10 g
// of protein and -2 g of fat. Dinner adds 1 g of protein. The columns are name, grid row, meal and
// day.
TEST_F(ChartViewsTest, NumbersWindowDescribesTheGridRow) {
  Select({nutrient::EnergyKj, nutrient::Protein, nutrient::Fat});
  Put(0, 1, 1, 200, {{nutrient::Protein, 3.4f}, {nutrient::EnergyKj, 300}});
  Put(0, 1, 2, 50, {{nutrient::Protein, 10}, {nutrient::Fat, -2}});
  Put(0, 2, 1, 100, {{nutrient::Protein, 1}});
  At(0, 1, TAnalysisScope::scMeal);
  NumbersView v = Numbers(2);
  EXPECT_EQ(v.Cells[0], (std::array<std::string, 4>{"", "Mat 2  50 gram", "Lunch", "DAG1"}));
  EXPECT_EQ(v.HeaderName + "|" + v.HeaderGrams, "Mat 2|  50 gram");
  EXPECT_EQ(v.Cells[1], (std::array<std::string, 4>{"Energi kJ", "0", "   600", "   600"}));
  // Row 2 has 5.0 g, lunch has 6.8 + 5.0 = 11.8 g, and the day has 12.8 g with dinner's 1 g.
  EXPECT_EQ(v.Cells[2], (std::array<std::string, 4>{"Protein g", "5.0", "  11.8", "  12.8"}));
  // Row 2's fat of -1.0 g shows as a dash, while the sums keep the negative value.
  EXPECT_EQ(v.Cells[3], (std::array<std::string, 4>{"Fett g", "-", "  -1.0", "  -1.0"}));
  EXPECT_EQ(v.Cells[4], (std::array<std::string, 4>{}));

  // An empty grid row shows zero amounts; before any row is selected, row 1 is described.
  EXPECT_EQ(Numbers(5).Cells[2][1], "0.0");
  EXPECT_EQ(Numbers(5).Cells[0][1], "   gram");
  EXPECT_EQ(Numbers(0).Cells[0][1], "Mat 1  200 gram");

  // Row 2's food has no energy value: its cell says so, and the sums that lack it are starred.
  PlanMeal lunch = s().Doc.Meal(0, 1);
  lunch[2].Unknown.set(static_cast<std::size_t>(Slot(nutrient::EnergyKj)));
  s().Doc.SetMeal(0, 1, lunch);
  v = Numbers(2);
  EXPECT_EQ(v.Cells[1],
            (std::array<std::string, 4>{"Energi kJ", "saknas", "   600 *", "   600 *"}));
  // These are the weight shares of the food that lacks energy: 50 of 250 g in lunch is 20 %, and
  // 50 of 350 g over the day is 14 %.
  const std::string half = "saknas f\xF6r 1 av 2 livsmedel (20 % av vikten)";
  const std::string third = "saknas f\xF6r 1 av 3 livsmedel (14 % av vikten)";
  EXPECT_EQ(v.Missing[1], (std::array<std::string, 4>{"", "", half, third}));
  // Protein is known for every food, so it has no missing notes.
  EXPECT_EQ(v.Missing[2], (std::array<std::string, 4>{}));
  EXPECT_EQ(v.Cells[2][2], "  11.8");
  // Row 1 still has its energy, so its cell shows 600 without a star.
  EXPECT_EQ(Numbers(1).Cells[1][1], "600");
}

// Each case gives the chart height and the bar count. When the bars don't all fit, the spin arrows
// show and a page holds fewer: 229 fits 8 bars alone but only 7 once there are 9 or more. No bars
// give 0 per page and no arrows.
TEST_F(ChartViewsTest, BarsPerPage) {
  struct Case {
    int height, count, perPage;
    bool spin;
  } cases[] = {
      {229, 17, 7, true}, {229, 9, 7, true},  {229, 8, 8, false}, {229, 0, 0, false},
      {229, 51, 8, true}, {280, 21, 9, true}, {280, 31, 9, true}, {42, 10, 2, true},
      {70, 4, 2, true},   {98, 10, 4, true},  {196, 15, 6, true}, {42, 5, 0, false},
      {14, 1, 0, false},  {229, 3, 3, false},
  };
  // One state is reused across cases, so each update has to set all three checked fields whatever
  // the earlier case left.
  BarPagingState paging;
  for (const auto& c : cases) {
    UpdateBarChartPaging(paging, c.height, c.count);
    EXPECT_EQ(paging.BarsPerPage, c.perPage) << c.height << " " << c.count;
    EXPECT_EQ(paging.SpinVisible, c.spin) << c.height << " " << c.count;
    EXPECT_EQ(paging.ChartHeight, c.height);
    // BarsPerPageFor gives the same count without a state.
    EXPECT_EQ(BarsPerPageFor(c.height, c.count), c.perPage);
  }
}

TEST_F(ChartViewsTest, PagingThroughTheBars) {
  Select({15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});  // 17
  Put(0, 0, 1, 100, {});
  At(0, 0, TAnalysisScope::scMeal);
  BarPagingState paging;  // the chart area's
  // The paging is sized from the selection's count, which matches BarsShown here because row 1
  // holds a food.
  const int count = s().Person.Selection().SelectedCount;
  UpdateBarChartPaging(paging, 229, count);
  auto view = [&](bool pies = false) { return BarPagingOf(paging, BarsShown(), pies); };
  BarPagingView v = view();
  EXPECT_EQ(v.BarsPerPage, 7);
  // 17 bars at 7 per page give pages of 7, 7 and 3.
  EXPECT_EQ(v.PageCount, 3);
  EXPECT_EQ(v.Page, 1);
  EXPECT_EQ(v.PageText, "1/3");
  // Previous and Next report whether the page moved, and neither moves past the first or last
  // page.
  EXPECT_FALSE(PreviousBarPage(paging, BarsShown()));
  EXPECT_TRUE(NextBarPage(paging, BarsShown()));
  EXPECT_TRUE(NextBarPage(paging, BarsShown()));
  EXPECT_FALSE(NextBarPage(paging, BarsShown()));
  EXPECT_EQ(view().Page, 3);
  EXPECT_TRUE(PreviousBarPage(paging, BarsShown()));
  EXPECT_EQ(view().Page, 2);
  EXPECT_EQ(view().PageText, "2/3");
  // Another nutrient selection starts again at the first page.
  UpdateBarChartPaging(paging, count);
  EXPECT_EQ(view().Page, 1);
  // The page is left at 2, so the empty meal below still reports page 1.
  NextBarPage(paging, BarsShown());

  // A meal without food has no bars: one page, the arrows have nowhere to go.
  At(0, 1, TAnalysisScope::scMeal);
  v = view();
  EXPECT_EQ(v.PageCount, 1);
  EXPECT_EQ(v.Page, 1);
  EXPECT_FALSE(NextBarPage(paging, BarsShown()));
  // With the pies shown the arrows are hidden, and so is the page.
  EXPECT_FALSE(view(true).SpinVisible);
  EXPECT_EQ(view(true).PageText, "");
  EXPECT_TRUE(view(false).SpinVisible);
}

// Rows 10 to 12 test where the small amounts, unit weights and prices turn into dashes.
TEST_F(ChartViewsTest, MealGridTextsAndColours) {
  Put(0, 0, 1, 300, {}, 12.5f, 150);
  Put(0, 0, 10, 0.01f, {}, 0.01f, 0);
  Put(0, 0, 11, 150.5f, {}, 0, 15000);  // a count just above 0.01
  Put(0, 0, 12, 1, {}, 0, 200);
  At(0, 0, TAnalysisScope::scMeal);
  MealGridView v = MealGridTexts(s().Analysis, s().Doc, s().DecimalSeparator);
  EXPECT_EQ(v.Cells[0], MealGridHeader());
  // 300 g at 150 g per unit is 2.0 units, and the last cell shows the per-kg price itself.
  EXPECT_EQ(v.Cells[1], (std::array<std::string, 5>{"Mat 1", "2,0", "st", "300", "12,50"}));
  // Row 10 has a unit weight of 0, 0.01 g and a price of 0.01, and each of them shows as a dash.
  EXPECT_EQ(v.Cells[10], (std::array<std::string, 5>{"Mat 10", "-", "st", "-", "-"}));
  // 150.5 g at 15000 g per unit is about 0.01003 units, shown as 0,0. The grams round to 151, and
  // a price of 0 is a dash.
  EXPECT_EQ(v.Cells[11], (std::array<std::string, 5>{"Mat 11", "0,0", "st", "151", "-"}));
  // 1 g at 200 g per unit is 0.005 units, which is a dash, while the 1 gram still shows.
  EXPECT_EQ(v.Cells[12], (std::array<std::string, 5>{"Mat 12", "-", "st", "1", "-"}));
  // Rows without food are blank in every column.
  EXPECT_EQ(v.Cells[2], (std::array<std::string, 5>{}));
  // Row colours repeat every nine rows, so row 10 shares row 1's blue.
  EXPECT_EQ(v.TextColour[10], v.TextColour[1]);
  EXPECT_EQ(v.TextColour[1], colour::Blue);
  // The black rows show in the plain text colour, whatever the palette makes it.
  EXPECT_FALSE(v.TextColour[9].has_value());
  EXPECT_FALSE(v.TextColour[18].has_value());
  EXPECT_EQ(v.TextColour[6], colour::Chartreuse);
  s().Analysis.SelectScope(TAnalysisScope::scDay);
  v = MealGridTexts(s().Analysis, s().Doc, s().DecimalSeparator);
  // In day scope the grid has no row colours.
  for (int r = 0; r < kRows; ++r) EXPECT_FALSE(v.TextColour[r].has_value()) << r;

  const std::pair<int, int> indexes[] = {{0, 0},  {9, 9},  {10, 1}, {18, 9},
                                         {19, 1}, {27, 9}, {28, 1}, {29, 2}};
  // Row 0 has index 0, and rows from 1 on cycle through 1 to 9: rows 10, 19 and 28 map to 1, and
  // rows 18 and 27 map to 9.
  for (auto [row, index] : indexes) EXPECT_EQ(RowColourIndex(row), index) << row;
  EXPECT_EQ(RowColour(6), colour::Chartreuse);
  EXPECT_EQ(RowColour(9), colour::Black);
}

}  // namespace
}  // namespace nv
