/*
 * Builds the meal grid's texts and row colours for the current meal of the plan document.
 * MealGridTexts puts the shared header in row 0, fills each food row through MealGridRow, and
 * gives a row a text colour only in the meal scope, and only when RowColourIndex and RowColour map
 * that row to a colour other than black.
 */
#include "core/analysis/MealGridView.h"

#include "core/analysis/AnalysisResults.h"
#include "core/plan/PlanDocument.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

const std::array<std::string, kGridColumns>& MealGridHeader() {
  static const std::array<std::string, kGridColumns> header = {"Livsmedel", "Antal", "Enhet",
                                                               "Gram", "kr/kg"};
  return header;
}

int RowColourIndex(int row) {
  if (row < 0) return 0;
  while (row > 9) row -= 9;
  return row;
}

Rgb RowColour(int index) {
  // Row 6 is a yellower lime: darkened to read on white, lime itself would look like row 3's
  // green.
  static constexpr Rgb kColours[10] = {
      colour::Black,  colour::Blue,       colour::Red,  colour::Green, colour::Fuchsia,
      colour::Purple, colour::Chartreuse, colour::Gray, colour::Aqua,  colour::Black};
  return index >= 0 && index <= 9 ? kColours[index] : colour::Black;
}

std::array<std::string, kGridColumns> MealGridRow(const TMealRow& row, char sep) {
  std::array<std::string, kGridColumns> cells{};
  if (IsEmptyRow(row)) return cells;
  const double grams = row.Grams;
  const double unitGrams = row.UnitGrams;
  // A count needs a unit weight above 0.01 g. For example, 150 g at 50 g per unit gives a count of
  // 3.
  const double count = unitGrams > 0.01 ? grams / unitGrams : 0.0;
  const double price = row.PricePerKg;
  cells[colFood] = row.Name;
  // Grams, count and price at or below 0.01 all show as a dash, not as zero.
  cells[colGrams] = grams <= 0.01 ? std::string("-") : FixedSep(grams, 0, sep);
  cells[colCount] = count <= 0.01 ? std::string("-") : FixedSep(count, 1, sep);
  cells[colUnit] = row.Unit;
  cells[colPrice] = price <= 0.01 ? std::string("-") : FixedSep(price, 2, sep);
  return cells;
}

MealGridView MealGridTexts(const AnalysisResults& analysis, const PlanDocument& doc, char sep) {
  MealGridView v;
  v.Cells[0] = MealGridHeader();
  const PlanMeal& meal = doc.Meal(doc.Day(), doc.Meal());
  const bool coloured = analysis.Scope() == TAnalysisScope::scMeal;
  for (int r = 0; r < kRows; ++r) {
    // Only food rows are read from the meal. Row 0 keeps the header, but every row still gets its
    // colour decision.
    if (r >= kFirstFoodRow) v.Cells[r] = MealGridRow(meal[r], sep);
    const Rgb c = RowColour(RowColourIndex(r));
    if (coloured && c != colour::Black) v.TextColour[r] = c;
  }
  return v;
}

}  // namespace nv
