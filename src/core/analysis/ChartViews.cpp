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

std::string DayCaption(const Session& s, int day) {
  if (day < 0 || day >= kDays) return {};
  const bool food = static_cast<double>(s.Totals().DaySum[day][Slot(nutrient::EnergyKj)]) > 0.1;
  return (food ? "DAG" : "dag") + std::to_string(day + 1);
}

std::string DaySelectorText(const Session& s) {
  return DayCaption(s, s.Pos.CurrentDay);
}

DaySelectorView DaySelector(const Session& s) {
  DaySelectorView v;
  for (int d = 0; d < kDays; ++d) v.Captions[d] = DayCaption(s, d);
  v.Selected = s.Pos.CurrentDay;
  return v;
}

std::string ChartTitle(const Session& s) {
  switch (s.Scope) {
    case TAnalysisScope::scMeal:
      return "Näring i % av behovet för "_w + kMealNames[s.Pos.CurrentMeal] + " " +
             DaySelectorText(s);
    case TAnalysisScope::scDay:
      return "Näring i % av behovet för hela "_w + DaySelectorText(s);
    case TAnalysisScope::scPeriod:
      break;
  }
  return "Näring i % av dagsbehovet för perioden"_w;
}

std::vector<int> SelectedNutrients(const Session& s) {
  std::vector<int> numbers;
  numbers.reserve(kNutrientCount);
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    if (s.Selection.Selected[n]) numbers.push_back(n);
  }
  return numbers;
}

namespace {

bool MealHoldsFood(const TMeal& meal) {
  for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
    if (!IsEmptyRow(meal[r])) return true;
  }
  return false;
}

const TEnergyShares& ScopeShares(const Session& s) {
  const TNutrientTotals& t = s.Totals();
  switch (s.Scope) {
    case TAnalysisScope::scMeal:
      return t.MealEnergy[s.Pos.CurrentDay][s.Pos.CurrentMeal];
    case TAnalysisScope::scDay:
      return t.DayEnergy[s.Pos.CurrentDay];
    case TAnalysisScope::scPeriod:
      break;
  }
  return t.PeriodEnergy;
}

}  // namespace

int BarCount(const Session& s) {
  if (s.Scope == TAnalysisScope::scMeal &&
      !MealHoldsFood(s.Plan.Meal(s.Pos.CurrentDay, s.Pos.CurrentMeal))) {
    return 0;
  }
  int n = 0;
  for (int k = kFirstNutrient; k <= kLastNutrient; ++k) n += s.Selection.Selected[k] ? 1 : 0;
  return n;
}

BarChartView BarChartOf(const Session& s) {
  BarChartView v;
  for (int k = 0; k < kBarSeries; ++k) v.Series[k].Colour = SeriesColour(k + 1);
  const TNutrientTotals& t = s.Totals();
  const int day = s.Pos.CurrentDay, mealIndex = s.Pos.CurrentMeal;
  const TMeal& meal = s.Plan.Meal(day, mealIndex);
  const std::vector<int> nutrients = SelectedNutrients(s);
  const std::size_t bars = nutrients.size();

  // Which series receive points, so each gets its room once.
  switch (s.Scope) {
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
  const double share = s.Settings.MealShare[mealIndex];
  bool anyPoint = false;
  v.Labels.reserve(bars);
  for (int n : nutrients) {
    const int i = Slot(n);
    const TNutrientInfo& info = s.Catalogue[n];
    double amount = 0.0;
    switch (s.Scope) {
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
        const double req = s.Norm.Requirement[i];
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
  const TCalcSettings& c = s.Settings;
  PieView pie = {{"Prot", c.IdealProteinPct, colour::Red},
                 {"Fett", c.IdealFatPct, colour::Blue},
                 {"Kolh", c.IdealCarbohydratePct, colour::Green}};
  if (static_cast<double>(ScopeShares(s).Alcohol) > 1.0) {
    pie.push_back({"Alko max", 5.0, colour::Yellow});
  }
  return pie;
}

std::string PriceText(const Session& s) {
  const TNutrientTotals& t = s.Totals();
  const char sep = s.DecimalSeparator;
  std::string text = " ";
  switch (s.Scope) {
    case TAnalysisScope::scMeal:
      text += "Pris " + s.Pos.CurrentMealName + ": " +
              Money(t.MealPrice[s.Pos.CurrentDay][s.Pos.CurrentMeal], sep);
      break;
    case TAnalysisScope::scDay:
      text += "Pris " + DaySelectorText(s) + ": " + Money(t.DayPrice[s.Pos.CurrentDay], sep);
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
    v.Bold[m] = !IsEmptyRow(s.Plan.Row(s.Pos.CurrentDay, m, kFirstFoodRow));
    if (s.Scope == TAnalysisScope::scDay) v.CaptionColour[m] = kLegend[m];
  }
  v.Pressed = s.Pos.CurrentMeal;
  return v;
}

}  // namespace nv
