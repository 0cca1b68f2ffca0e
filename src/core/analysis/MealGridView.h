#pragma once
// What the meal grid shows: the texts of rows 1..29 of the current meal in the user's
// decimal separator, and the colour each row's text is drawn in.

#include <array>
#include <optional>
#include <string>

#include "core/analysis/Colour.h"
#include "core/plan/DietPlan.h"

namespace nv {
class AnalysisResults;
class PlanDocument;

constexpr int kGridColumns = 5;
enum GridColumn { colFood = 0, colCount = 1, colUnit = 2, colGrams = 3, colPrice = 4 };

// The header row: "Livsmedel", "Antal", "Enhet", "Gram", "kr/kg".
const std::array<std::string, kGridColumns>& MealGridHeader();

// Colour index of a grid row: r for 0..9, otherwise brought into 1..9 by steps of 9.
int RowColourIndex(int row);
// The colour of a colour index 0..9. Black rows show in the plain text colour.
Rgb RowColour(int index);

struct MealGridView {
  // Row 0 is the header; rows 1..29 the current meal (empty rows all empty texts).
  std::array<std::array<std::string, kGridColumns>, kRows> Cells{};
  // Text colour of each row: the row's colour in scope "Måltid"; nullopt is the plain text
  // colour (the black rows, and every row in the other scopes).
  std::array<std::optional<Rgb>, kRows> TextColour{};
};

// The current meal, numbers with the user's decimal separator.
MealGridView MealGridTexts(const AnalysisResults& analysis, const PlanDocument& doc,
                           char decimalSeparator);

// The texts of one plan row as the grid shows them (empty texts for an empty row).
std::array<std::string, kGridColumns> MealGridRow(const TMealRow& row, char decimalSeparator);

}  // namespace nv
