#include "core/analysis/NumbersView.h"

#include "core/analysis/ChartViews.h"
#include "core/analysis/MealGridView.h"
#include "core/app/Session.h"
#include "core/text/Numbers.h"

namespace nv {

int NumbersRow(const PlanDocument& doc) {
  const int r = doc.Pos.CurrentRow;
  return r >= kFirstFoodRow && r <= kLastFoodRow ? r : kFirstFoodRow;
}

NumbersView NumbersOf(const Session& s) {
  NumbersView v;
  const TNutrientTotals& t = s.Analysis.Totals();
  const int day = s.Doc.Pos.CurrentDay, meal = s.Doc.Pos.CurrentMeal;
  const int g = NumbersRow(s.Doc);
  const TMealRow& row = s.Doc.Plan.Row(day, meal, g);
  const auto grid = MealGridRow(row, s.DecimalSeparator);

  v.HeaderName = grid[colFood];
  v.HeaderGrams = "  " + grid[colGrams] + " gram";
  v.Cells[0][1] = v.HeaderName + v.HeaderGrams;
  v.Cells[0][2] = s.Doc.Pos.CurrentMealName;
  v.Cells[0][3] = DaySelectorText(s);

  int line = 1;
  const double grams = row.Grams;
  for (int n = kFirstNutrient; n <= kLastNutrient && line < kNumbersRows; ++n) {
    if (!s.Person.Selection.Selected[n]) continue;
    const int i = Slot(n);
    const TNutrientInfo& info = s.Ref.Catalogue[n];
    const double amount = static_cast<double>(row.Per100g[i]) * grams / 100.0;
    auto& cells = v.Cells[line++];
    cells[0] = info.LabelName;
    cells[1] = amount < 0.0 ? std::string("-") : Fixed(amount, 0, info.Decimals);
    cells[2] = Fixed(t.MealSum[day][meal][i], 6, info.Decimals);
    cells[3] = Fixed(t.DaySum[day][i], 6, info.Decimals);
  }
  return v;
}

}  // namespace nv
