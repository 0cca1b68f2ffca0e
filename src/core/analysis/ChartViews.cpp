/*
 * Turns the analysis totals, the plan position and the person's selection and norm into the
 * analysis area's view models. The scope held in AnalysisResults decides whose totals each
 * function reads: a meal's, a day's or the period's. ScopeShares makes the same choice for the
 * energy pies. BarChartOf gives each food row (meal scope) or each meal (day scope) its own
 * series, so the stacked segments add up to the nutrient's bar. BarCount must agree with it on
 * when there are no bars.
 */
#include "core/analysis/ChartViews.h"

#include "core/analysis/AnalysisResults.h"
#include "core/person/PersonRecords.h"
#include "core/plan/PlanDocument.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

Rgb SeriesColour(int series) {
  static constexpr Rgb kColours[9] = {colour::Blue,    colour::Red,    colour::Green,
                                      colour::Fuchsia, colour::Purple, colour::LightGreen,
                                      colour::Silver,  colour::Aqua,   colour::DarkPurple};
  if (series < 1) return colour::Blue;
  // Colours repeat every nine series: 1 and 10 are both blue, and numbers below 1 also give blue.
  return kColours[(series - 1) % 9];
}

std::string DayCaption(const AnalysisResults& analysis, int day) {
  if (day < 0 || day >= kDays) return {};
  const bool food =
      static_cast<double>(analysis.Totals().DaySum[day][Slot(nutrient::EnergyKj)]) > 0.1;
  return (food ? "DAG" : "dag") + std::to_string(day + 1);
}

DaySelectorView DaySelector(const AnalysisResults& analysis, int currentDay) {
  DaySelectorView v;
  for (int d = 0; d < kDays; ++d) v.Captions[d] = DayCaption(analysis, d);
  v.Selected = currentDay;
  return v;
}

const std::string kIncompleteNote =
    "* Värdet saknas för något livsmedel; summan har bara de kända värdena."_w;

std::string ChartTitle(const AnalysisResults& analysis, const PlanDocument& doc) {
  switch (analysis.Scope()) {
    case TAnalysisScope::scMeal:
      return "Näring i % av behovet för "_w + doc.MealName() + " " +
             DayCaption(analysis, doc.Day());
    case TAnalysisScope::scDay:
      return "Näring i % av behovet för hela "_w + DayCaption(analysis, doc.Day());
    case TAnalysisScope::scPeriod:
      break;
  }
  // Period scope, and any value outside the three cases, ends here.
  return "Näring i % av dagsbehovet för perioden"_w;
}

std::vector<int> SelectedNutrients(const TNutrientSelection& selection) {
  std::vector<int> numbers;
  numbers.reserve(kNutrientCount);
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    // Selected is indexed by nutrient number.
    if (selection.Selected[n]) numbers.push_back(n);
  }
  return numbers;
}

namespace {

bool MealHoldsFood(const PlanMeal& meal) {
  for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
    if (!IsEmptyRow(meal[r])) return true;
  }
  return false;
}

const TEnergyShares& ScopeShares(const AnalysisResults& analysis, const PlanDocument& doc) {
  const TNutrientTotals& t = analysis.Totals();
  switch (analysis.Scope()) {
    case TAnalysisScope::scMeal:
      return t.MealEnergy[doc.Day()][doc.Meal()];
    case TAnalysisScope::scDay:
      return t.DayEnergy[doc.Day()];
    case TAnalysisScope::scPeriod:
      break;
  }
  return t.PeriodEnergy;
}

}  // namespace

int BarCount(const AnalysisResults& analysis, const PlanDocument& doc,
             const TNutrientSelection& selection) {
  // Matches BarChartOf, which gives a meal without food no labels, so the pager never counts bars
  // the chart does not draw.
  if (analysis.Scope() == TAnalysisScope::scMeal &&
      !MealHoldsFood(doc.Meal(doc.Day(), doc.Meal()))) {
    return 0;
  }
  int n = 0;
  for (int k = kFirstNutrient; k <= kLastNutrient; ++k) n += selection.Selected[k] ? 1 : 0;
  return n;
}

BarChartView BarChartOf(const AnalysisResults& analysis, const PlanDocument& doc,
                        const PersonRecords& person, const NutrientCatalogue& catalogue) {
  BarChartView v;
  for (int k = 0; k < kBarSeries; ++k) v.Series[k].Colour = SeriesColour(k + 1);
  const TNutrientTotals& t = analysis.Totals();
  const TAnalysisScope scope = analysis.Scope();
  const int day = doc.Day(), mealIndex = doc.Meal();
  const PlanMeal& meal = doc.Meal(day, mealIndex);
  const std::vector<int> nutrients = SelectedNutrients(person.Selection());
  const std::size_t bars = nutrients.size();

  // Which series receive points, so each gets its room once.
  switch (scope) {
    case TAnalysisScope::scMeal:
      for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
        // Food row r fills series r - 1; rows without food get no values, so their series stay
        // empty.
        if (!IsEmptyRow(meal[r])) v.Series[r - 1].Values.reserve(bars);
      }
      break;
    case TAnalysisScope::scDay:
      for (int j = 0; j < kMeals; ++j) v.Series[j].Values.reserve(bars);
      break;
    case TAnalysisScope::scPeriod:
      v.Series[0].Values.reserve(bars);
      break;
  }

  const TCompleteness& known = scope == TAnalysisScope::scMeal  ? t.MealCompleteness[day][mealIndex]
                               : scope == TAnalysisScope::scDay ? t.DayCompleteness[day]
                                                                : t.PeriodCompleteness;
  // A meal share of 0 would divide by zero: such a meal's bars show 0.
  const double share = person.Settings().MealShare[mealIndex];
  bool anyPoint = false;
  v.Labels.reserve(bars);
  for (int n : nutrients) {
    const int i = Slot(n);
    const TNutrientInfo& info = catalogue[n];
    double amount = 0.0;
    switch (scope) {
      case TAnalysisScope::scMeal: {
        amount = t.MealSum[day][mealIndex][i];
        for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
          if (IsEmptyRow(meal[r])) continue;
          const double pct = t.RowPercent[day][mealIndex][r][i];
          // A segment is the row's percent over the meal's share: 10 with a share of 0.25 gives
          // 40.
          v.Series[r - 1].Values.push_back(share == 0.0 ? 0.0 : pct / share);
          anyPoint = true;
        }
        break;
      }
      case TAnalysisScope::scDay: {
        amount = t.DaySum[day][i];
        const double req = person.Norm().Requirement[i];
        for (int j = 0; j < kMeals; ++j) {
          const double sum = t.MealSum[day][j][i];
          // Every meal gets a value, even an empty one, so each of the first kMeals series has one
          // value per label; a sum of 3 against a requirement of 12 gives 25.
          v.Series[j].Values.push_back(req > 0.001 ? 100.0 * sum / req : 0.0);
        }
        anyPoint = true;
        break;
      }
      case TAnalysisScope::scPeriod:
        amount = t.PeriodAverage[i];
        // The period's percent comes precomputed from the totals, while the label shows the
        // average amount.
        v.Series[0].Values.push_back(t.PeriodPercent[i]);
        anyPoint = true;
        break;
    }
    const bool limit = person.Norm().Limit[static_cast<std::size_t>(i)];
    const bool complete = known.Complete(i);
    if (!complete) v.Missing.push_back(info.ShortName + ": " + MissingText(known, i));
    // A label reads name and unit, " (högst)" for an upper limit, " *" when a value is missing,
    // and then the amount with the catalogue's decimals.
    v.Labels.push_back(info.LabelName + (limit ? " (högst)"_w : "") + (complete ? "" : " *") + " " +
                       Fixed(amount, 6, info.Decimals));
  }
  // Only meal scope can end without points; clearing labels and missing lines then leaves no bars,
  // no marks and no star note.
  if (!anyPoint) {
    v.Labels.clear();
    v.Missing.clear();
  }
  v.Marks.assign(v.Labels.size(), std::string());
  // A bar's length is the sum of its segments over all series: 120 and 90 give 210, past the 200
  // axis, so the overflow mark wins even for a limit.
  for (std::size_t i = 0; i < v.Labels.size(); ++i) {
    double length = 0.0;
    for (const BarSeriesView& series : v.Series) {
      if (i < series.Values.size()) length += series.Values[i];
    }
    // nutrients[i] matches label i because labels are pushed in the same order and are only ever
    // cleared all together.
    const bool limit = person.Norm().Limit[static_cast<std::size_t>(Slot(nutrients[i]))];
    if (length > kBarAxisMaximum) {
      v.Marks[i] = kOverflowMark;
    } else if (limit && length > 100.0) {
      v.Marks[i] = kOverLimitMark;
    }
  }
  return v;
}

PieView ActualEnergyPie(const AnalysisResults& analysis, const PlanDocument& doc) {
  const TEnergyShares& e = ScopeShares(analysis, doc);
  PieView pie;
  const double sum = static_cast<double>(e.Protein) + e.Fat + e.Carbohydrate + e.Alcohol;
  // With a sum of 10 or less the pie is empty; alcohol gets its own slice only above 1.
  if (sum > 10.0) {
    pie.push_back({"Prot", e.Protein, colour::Red});
    pie.push_back({"Fett", e.Fat, colour::Blue});
    pie.push_back({"Kolh", e.Carbohydrate, colour::Green});
    if (static_cast<double>(e.Alcohol) > 1.0) pie.push_back({"Alko", e.Alcohol, colour::Yellow});
  }
  return pie;
}

PieView IdealEnergyPie(const AnalysisResults& analysis, const PlanDocument& doc,
                       const TCalcSettings& c) {
  PieView pie = {{"Prot", c.IdealProteinPct, colour::Red},
                 {"Fett", c.IdealFatPct, colour::Blue},
                 {"Kolh", c.IdealCarbohydratePct, colour::Green}};
  // The fixed 5 for alcohol appears only when the scope's actual alcohol share would get a slice
  // too.
  if (static_cast<double>(ScopeShares(analysis, doc).Alcohol) > 1.0) {
    pie.push_back({"Alko max", 5.0, colour::Yellow});
  }
  return pie;
}

std::string PriceText(const AnalysisResults& analysis, const PlanDocument& doc, char sep) {
  const TNutrientTotals& t = analysis.Totals();
  // The text opens with a space and ends with " kr"; Money writes the amount with the given
  // decimal separator.
  std::string text = " ";
  switch (analysis.Scope()) {
    case TAnalysisScope::scMeal:
      text += "Pris " + doc.MealName() + ": " + Money(t.MealPrice[doc.Day()][doc.Meal()], sep);
      break;
    case TAnalysisScope::scDay:
      text += "Pris " + DayCaption(analysis, doc.Day()) + ": " + Money(t.DayPrice[doc.Day()], sep);
      break;
    case TAnalysisScope::scPeriod:
      text += "Pris alla dagar: " + Money(t.TotalPrice, sep);
      break;
  }
  return text + " kr";
}

MealButtonsView MealButtons(const AnalysisResults& analysis, const PlanDocument& doc) {
  MealButtonsView v;
  static constexpr Rgb kLegend[kMeals] = {colour::Blue, colour::Red, colour::Green,
                                          colour::Fuchsia};
  for (int m = 0; m < kMeals; ++m) {
    // Boldness looks only at the first food row of each meal on the current day.
    v.Bold[m] = !IsEmptyRow(doc.Plan().Row(doc.Day(), m, kFirstFoodRow));
    // In day scope the caption colours match series 1 to 4, which hold meals 0 to 3; otherwise
    // they stay at the system colour.
    if (analysis.Scope() == TAnalysisScope::scDay) v.CaptionColour[m] = kLegend[m];
  }
  v.Pressed = doc.Meal();
  return v;
}

}  // namespace nv
