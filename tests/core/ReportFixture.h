#pragma once
// A plan, its totals and the person's records for report tests, without a working
// directory: the fixture catalogue, foods put straight into rows, totals computed by the
// real recalculation.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Fixture.h"
#include "core/analysis/NutrientSums.h"
#include "core/reports/ReportComposer.h"

namespace nv::test {

class ReportFixture {
 public:
  TDietPlan plan;
  TNutrientTotals totals;
  NutrientCatalogue catalogue{};
  TCurrentNorm norm;
  TCalcSettings settings;
  TNutrientSelection selection;
  char separator = ',';
  ReportOptions options;
  ReportState state;

  ReportFixture() {
    ClearPlan(plan);
    TempDir dir;
    WriteFile(dir / "nvnamn.txt", FixtureCatalogue());
    if (auto loaded = LoadNutrientCatalogue(dir / "nvnamn.txt", catalogue); !loaded) {
      throw std::runtime_error(loaded.error());
    }
    norm.PersonText = "Norm: Test";
  }

  void Select(std::initializer_list<int> numbers) {
    selection.Selected.fill(false);
    for (int n : numbers) selection.Selected[static_cast<std::size_t>(n)] = true;
  }
  void SelectAll() {
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) selection.Selected[n] = true;
  }

  // Puts a food into the first empty row of a meal (days and meals from 0).
  TMealRow& Add(int day, int meal, std::string name, float grams,
                std::initializer_list<std::pair<int, float>> per100g, std::string unit = "st",
                float unitGrams = 50.0f, float pricePerKg = 0.0f) {
    TMealRow& row = plan.Row(day, meal, FirstEmptyRow(plan, day, meal));
    row.Code = "1";
    row.Name = std::move(name);
    row.Unit = std::move(unit);
    row.UnitGrams = unitGrams;
    row.Grams = grams;
    row.PricePerKg = pricePerKg;
    for (auto [n, v] : per100g) row.Per100g[static_cast<std::size_t>(Slot(n))] = v;
    return row;
  }

  ReportSource Source() const {
    return ReportSource{plan, totals, catalogue, norm, settings, selection, separator};
  }

  // Recalculates and composes a print run for the given current day and meal.
  std::vector<std::string> Compose(int day = 0, int meal = 0) {
    ComputeTotals(plan, norm, totals);
    const ReportSource src = Source();
    ComposeReport(src, options, state, day, meal);
    return Lines();
  }

  // The lines of the last run, records 1 .. NextReportRow - 1.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (int r = 1; r < state.NextReportRow; ++r) out.push_back(state.Lines.Cell(0, r));
    return out;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (int r = 1; r < state.NextReportRow; ++r) out.push_back(state.Lines.Cell(1, r));
    return out;
  }
};

// The index of the first line that begins with prefix, or -1.
inline int FindLine(const std::vector<std::string>& lines, std::string_view prefix,
                    std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].compare(0, prefix.size(), prefix) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace nv::test
