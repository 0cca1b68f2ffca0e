#pragma once
// What the numbers window shows: for the meal grid's current row, each selected nutrient's
// amount in that row, in the meal and in the day.

#include <array>
#include <string>

namespace nv {
class Session;

constexpr int kNumbersRows = 100;
constexpr int kNumbersColumns = 4;

struct NumbersView {
  // Row 0 is the header; one row per selected nutrient follows; the rest are empty.
  std::array<std::array<std::string, kNumbersColumns>, kNumbersRows> Cells{};
};

// The meal grid row the window describes: the current row, or row 1 (the grid's current
// row) before any row has been selected.
int NumbersRow(const Session& session);

NumbersView NumbersOf(const Session& session);

}  // namespace nv
