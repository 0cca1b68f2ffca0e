#pragma once
// What the numbers window shows: for the meal grid's current row, each selected nutrient's
// amount in that row, in the meal and in the day.

#include <array>
#include <string>

#include "core/catalogue/NutrientCatalogue.h"
namespace nv {
class AnalysisResults;
class PlanDocument;
struct TNutrientSelection;

constexpr int kNumbersRows = 100;
constexpr int kNumbersColumns = 4;

struct NumbersView {
  // Row 0 is the header; one row per selected nutrient follows; the rest are empty.
  std::array<std::array<std::string, kNumbersColumns>, kNumbersRows> Cells{};
  // The two parts of the header's column 1: the food's name, then "  <grams> gram", so
  // that a window too narrow for both can cut the name and keep the grams.
  std::string HeaderName;
  std::string HeaderGrams;
  // For a starred sum, how much of it is missing ("saknas för 1 av 3 livsmedel (25 % av
  // vikten)"), at the sum's cell.
  std::array<std::array<std::string, kNumbersColumns>, kNumbersRows> Missing{};
};

// What the row's column shows for a value the food table lacks.
inline constexpr const char* kUnknownValue = "saknas";

// The numbers of a row (1..29; another number stands for row 1, which the meal grid marks
// before any row has been chosen) of the current meal.
NumbersView NumbersOf(const AnalysisResults& analysis, const PlanDocument& doc,
                      const TNutrientSelection& selection, const NutrientCatalogue& catalogue,
                      int gridRow, char decimalSeparator);

}  // namespace nv
