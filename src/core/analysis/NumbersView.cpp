/*
 * Fills the numbers window for one row of the current meal. The header names the food with its
 * grams, the meal and the day. Each selected nutrient then gets a line with its amount in that row
 * and its sums in the meal and the day. The sums come from the analysis totals. A sum that lacks
 * values for some foods is starred, and its explanation goes into the same cell of Missing.
 */
#include "core/analysis/NumbersView.h"

#include "core/analysis/AnalysisResults.h"
#include "core/analysis/ChartViews.h"
#include "core/analysis/MealGridView.h"
#include "core/person/PersonRecords.h"
#include "core/plan/PlanDocument.h"
#include "core/text/Numbers.h"

namespace nv {

NumbersView NumbersOf(const AnalysisResults& analysis, const PlanDocument& doc,
                      const TNutrientSelection& selection, const NutrientCatalogue& catalogue,
                      int gridRow, char sep) {
  NumbersView v;
  const TNutrientTotals& t = analysis.Totals();
  const int day = doc.Day(), meal = doc.Meal();
  // A grid row outside the food rows falls back to the first food row.
  const int g = IsFoodRow(gridRow) ? gridRow : kFirstFoodRow;
  const TMealRow& row = doc.Row({day, meal, g});
  const auto grid = MealGridRow(row, sep);

  v.HeaderName = grid[colFood];
  v.HeaderGrams = "  " + grid[colGrams] + " gram";
  v.Cells[0][1] = v.HeaderName + v.HeaderGrams;
  v.Cells[0][2] = doc.MealName();
  v.Cells[0][3] = DayCaption(analysis, day);

  int line = 1;
  const double grams = row.Grams;
  // At most kNumbersRows - 1 nutrients get a line, because row 0 is the header. Further selected
  // nutrients are dropped.
  for (int n = kFirstNutrient; n <= kLastNutrient && line < kNumbersRows; ++n) {
    if (!selection.Selected[n]) continue;
    const int i = Slot(n);
    const TNutrientInfo& info = catalogue[n];
    // The per-100 g value is scaled by the row's grams: 12 per 100 g at 150 g gives 18.
    const double amount = static_cast<double>(row.Per100g[i]) * grams / 100.0;
    auto& cells = v.Cells[line++];
    cells[0] = info.LabelName;
    // A value the food table lacks is no 0; a sum that lacks one is starred as on the bars.
    cells[1] = row.Unknown[static_cast<std::size_t>(i)] ? kUnknownValue
               : amount < 0.0                           ? std::string("-")
                                                        : Fixed(amount, 0, info.Decimals);
    auto& missing = v.Missing[static_cast<std::size_t>(line - 1)];
    const auto sum = [&](int col, double amount, const TCompleteness& known) {
      const auto c = static_cast<std::size_t>(col);
      cells[c] = Fixed(amount, 6, info.Decimals);
      if (known.Complete(i)) return;
      cells[c] += " *";
      missing[c] = MissingText(known, i);
    };
    sum(2, t.MealSum[day][meal][i], t.MealCompleteness[day][meal]);
    sum(3, t.DaySum[day][i], t.DayCompleteness[day]);
  }
  return v;
}

}  // namespace nv
