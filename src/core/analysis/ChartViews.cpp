#include "core/analysis/ChartViews.h"

#include "core/app/Session.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

Rgb SeriesColour(int series) {
  static constexpr Rgb kColours[9] = {colour::Blue,    colour::Red,    colour::Green,
                                      colour::Fuchsia, colour::Purple, colour::LightGreen,
                                      colour::Silver,  colour::Aqua,   colour::DarkPurple};
  if (series < 1) return colour::Blue;
  return kColours[(series - 1) % 9];
}

std::string DayCaption(const AnalysisResults& analysis, int day) {
  if (day < 0 || day >= kDays) return {};
  const bool food =
      static_cast<double>(analysis.Totals().DaySum[day][Slot(nutrient::EnergyKj)]) > 0.1;
  return (food ? "DAG" : "dag") + std::to_string(day + 1);
}

std::string DaySelectorText(const Session& s) {
  return DayCaption(s.Analysis, s.Doc.Pos.CurrentDay);
}

DaySelectorView DaySelector(const Session& s) {
  DaySelectorView v;
  for (int d = 0; d < kDays; ++d) v.Captions[d] = DayCaption(s.Analysis, d);
  v.Selected = s.Doc.Pos.CurrentDay;
  return v;
}

std::string ChartTitle(const Session& s) {
  switch (s.Analysis.Scope) {
    case TAnalysisScope::scMeal:
      return "Näring i % av behovet för "_w + kMealNames[s.Doc.Pos.CurrentMeal] + " " +
             DaySelectorText(s);
    case TAnalysisScope::scDay:
      return "Näring i % av behovet för hela "_w + DaySelectorText(s);
    case TAnalysisScope::scPeriod:
      break;
  }
  return "Näring i % av dagsbehovet för perioden"_w;
}

std::vector<int> SelectedNutrients(const PersonRecords& person) {
  std::vector<int> numbers;
  numbers.reserve(kNutrientCount);
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    if (person.Selection.Selected[n]) numbers.push_back(n);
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

const TEnergyShares& ScopeShares(const Session& s) {
  const TNutrientTotals& t = s.Analysis.Totals();
  switch (s.Analysis.Scope) {
    case TAnalysisScope::scMeal:
      return t.MealEnergy[s.Doc.Pos.CurrentDay][s.Doc.Pos.CurrentMeal];
    case TAnalysisScope::scDay:
      return t.DayEnergy[s.Doc.Pos.CurrentDay];
    case TAnalysisScope::scPeriod:
      break;
  }
  return t.PeriodEnergy;
}

}  // namespace

int BarCount(const Session& s) {
  if (s.Analysis.Scope == TAnalysisScope::scMeal &&
      !MealHoldsFood(s.Doc.Plan.Meal(s.Doc.Pos.CurrentDay, s.Doc.Pos.CurrentMeal))) {
    return 0;
  }
  int n = 0;
  for (int k = kFirstNutrient; k <= kLastNutrient; ++k) n += s.Person.Selection.Selected[k] ? 1 : 0;
  return n;
}

BarChartView BarChartOf(const Session& s) {
  BarChartView v;
  for (int k = 0; k < kBarSeries; ++k) v.Series[k].Colour = SeriesColour(k + 1);
  const TNutrientTotals& t = s.Analysis.Totals();
  const int day = s.Doc.Pos.CurrentDay, mealIndex = s.Doc.Pos.CurrentMeal;
  const PlanMeal& meal = s.Doc.Plan.Meal(day, mealIndex);
  const std::vector<int> nutrients = SelectedNutrients(s.Person);
  const std::size_t bars = nutrients.size();

  // Which series receive points, so each gets its room once.
  switch (s.Analysis.Scope) {
    case TAnalysisScope::scMeal:
      for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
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

  // A meal share of 0 would divide by zero: such a meal's bars show 0.
  const double share = s.Person.Settings.MealShare[mealIndex];
  bool anyPoint = false;
  v.Labels.reserve(bars);
  for (int n : nutrients) {
    const int i = Slot(n);
    const TNutrientInfo& info = s.Ref.Catalogue[n];
    double amount = 0.0;
    switch (s.Analysis.Scope) {
      case TAnalysisScope::scMeal: {
        amount = t.MealSum[day][mealIndex][i];
        for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
          if (IsEmptyRow(meal[r])) continue;
          const double pct = t.RowPercent[day][mealIndex][r][i];
          v.Series[r - 1].Values.push_back(share == 0.0 ? 0.0 : pct / share);
          anyPoint = true;
        }
        break;
      }
      case TAnalysisScope::scDay: {
        amount = t.DaySum[day][i];
        const double req = s.Person.Norm.Requirement[i];
        for (int j = 0; j < kMeals; ++j) {
          const double sum = t.MealSum[day][j][i];
          v.Series[j].Values.push_back(req > 0.001 ? 100.0 * sum / req : 0.0);
        }
        anyPoint = true;
        break;
      }
      case TAnalysisScope::scPeriod:
        amount = t.PeriodAverage[i];
        v.Series[0].Values.push_back(t.PeriodPercent[i]);
        anyPoint = true;
        break;
    }
    v.Labels.push_back(info.LabelName + " " + Fixed(amount, 6, info.Decimals));
  }
  if (!anyPoint) v.Labels.clear();
  v.Marks.assign(v.Labels.size(), std::string());
  for (std::size_t i = 0; i < v.Labels.size(); ++i) {
    double length = 0.0;
    for (const BarSeriesView& series : v.Series) {
      if (i < series.Values.size()) length += series.Values[i];
    }
    if (length > kBarAxisMaximum) v.Marks[i] = kOverflowMark;
  }
  return v;
}

PieView ActualEnergyPie(const Session& s) {
  const TEnergyShares& e = ScopeShares(s);
  PieView pie;
  const double sum = static_cast<double>(e.Protein) + e.Fat + e.Carbohydrate + e.Alcohol;
  if (sum > 10.0) {
    pie.push_back({"Prot", e.Protein, colour::Red});
    pie.push_back({"Fett", e.Fat, colour::Blue});
    pie.push_back({"Kolh", e.Carbohydrate, colour::Green});
    if (static_cast<double>(e.Alcohol) > 1.0) pie.push_back({"Alko", e.Alcohol, colour::Yellow});
  }
  return pie;
}

PieView IdealEnergyPie(const Session& s) {
  const TCalcSettings& c = s.Person.Settings;
  PieView pie = {{"Prot", c.IdealProteinPct, colour::Red},
                 {"Fett", c.IdealFatPct, colour::Blue},
                 {"Kolh", c.IdealCarbohydratePct, colour::Green}};
  if (static_cast<double>(ScopeShares(s).Alcohol) > 1.0) {
    pie.push_back({"Alko max", 5.0, colour::Yellow});
  }
  return pie;
}

std::string PriceText(const Session& s) {
  const TNutrientTotals& t = s.Analysis.Totals();
  const char sep = s.DecimalSeparator;
  std::string text = " ";
  switch (s.Analysis.Scope) {
    case TAnalysisScope::scMeal:
      text += "Pris " + s.Doc.Pos.CurrentMealName + ": " +
              Money(t.MealPrice[s.Doc.Pos.CurrentDay][s.Doc.Pos.CurrentMeal], sep);
      break;
    case TAnalysisScope::scDay:
      text += "Pris " + DaySelectorText(s) + ": " + Money(t.DayPrice[s.Doc.Pos.CurrentDay], sep);
      break;
    case TAnalysisScope::scPeriod:
      text += "Pris alla dagar: " + Money(t.TotalPrice, sep);
      break;
  }
  return text + " kr";
}

MealButtonsView MealButtons(const Session& s) {
  MealButtonsView v;
  static constexpr Rgb kLegend[kMeals] = {colour::Blue, colour::Red, colour::Green,
                                          colour::Fuchsia};
  for (int m = 0; m < kMeals; ++m) {
    v.Bold[m] = !IsEmptyRow(s.Doc.Plan.Row(s.Doc.Pos.CurrentDay, m, kFirstFoodRow));
    if (s.Analysis.Scope == TAnalysisScope::scDay) v.CaptionColour[m] = kLegend[m];
  }
  v.Pressed = s.Doc.Pos.CurrentMeal;
  return v;
}

}  // namespace nv
