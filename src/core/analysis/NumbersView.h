#pragma once
// What the numbers window shows: for the meal grid's current row, each selected nutrient's
// amount in that row, in the meal and in the day.

#include <array>
#include <string>

namespace nv {
class Session;
class PlanDocument;

constexpr int kNumbersRows = 100;
constexpr int kNumbersColumns = 4;

struct NumbersView {
  // Row 0 is the header; one row per selected nutrient follows; the rest are empty.
  std::array<std::array<std::string, kNumbersColumns>, kNumbersRows> Cells{};
  // The two parts of the header's column 1: the food's name, then "  <grams> gram", so
  // that a window too narrow for both can cut the name and keep the grams.
  std::string HeaderName;
  std::string HeaderGrams;
};

// The meal grid row the window describes: the current row, or row 1 (the grid's current
// row) before any row has been selected.
int NumbersRow(const PlanDocument& doc);

NumbersView NumbersOf(const Session& session);

}  // namespace nv
