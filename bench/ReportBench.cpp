// Composing the largest report: "Alla dagar", every food in detail, prices on, all 51
// nutrients selected, a plan with every row of every meal filled. The baseline writes the
// same number of lines, of the same lengths and titles, into the same table: what is left
// is the cost of the composition itself.

#include <benchmark/benchmark.h>

#include "analysis/Recalculate.h"
#include "reports/ReportComposer.h"

namespace nv {
namespace {

struct FullWeek {
  TDietPlan plan;
  TNutrientTotals totals;
  NutrientCatalogue catalogue{};
  TCurrentNorm norm;
  TCalcSettings settings;
  TNutrientSelection selection;
  TReportOptions options;

  FullWeek() {
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
      TNutrientInfo& info = catalogue[static_cast<std::size_t>(n)];
      info.ShortName = "Amne" + std::to_string(n);
      info.Unit = "mg";
      info.LabelName = info.ShortName + " mg";
      info.Decimals = static_cast<std::uint8_t>(n % 3);
      selection.Selected[static_cast<std::size_t>(n)] = true;
    }
    norm.PersonText = "Norm: Kvinna 31-60 år";
    ClearPlan(plan);
    int k = 0;
    for (int d = 0; d < kDays; ++d) {
      for (int m = 0; m < kMeals; ++m) {
        for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r, ++k) {
          TMealRow& row = plan.Row(d, m, r);
          row.Code = std::to_string(1000 + k);
          row.Name = "Livsmedel nummer " + std::to_string(k) + std::string(k % 40, 'x');
          row.Unit = "portion";
          row.UnitGrams = 50.0f + static_cast<float>(k % 7);
          row.Grams = 20.0f + static_cast<float>(k % 300);
          row.PricePerKg = static_cast<float>(k % 90) + 0.5f;
          for (int s = 0; s < kNutrientCount; ++s) {
            row.Per100g[static_cast<std::size_t>(s)] = 0.37f * static_cast<float>((k + s) % 400);
          }
        }
      }
    }
    options.Scope = TReportScope::AllDays;
    options.DetailLevel = kAllFoodsInDetail;
    options.Price = true;
    ComputeTotals(plan, norm, selection, totals);
  }

  ReportSource Source() const {
    return ReportSource{plan, totals, catalogue, norm, settings, selection, ','};
  }
};

void BM_ComposeAllDays(benchmark::State& st) {
  FullWeek w;
  const ReportSource src = w.Source();
  TReportState state;
  for (auto _ : st) {
    ComposeReport(src, w.options, state, 0, 0);
    benchmark::DoNotOptimize(state.NextReportRow);
  }
  st.counters["lines"] = state.NextReportRow - 1;
}
BENCHMARK(BM_ComposeAllDays)->Unit(benchmark::kMillisecond);

void BM_BaselineSameLines(benchmark::State& st) {
  FullWeek w;
  const ReportSource src = w.Source();
  TReportState state;
  ComposeReport(src, w.options, state, 0, 0);
  std::vector<std::pair<std::size_t, std::string>> shape;  // length and title of each line
  for (int r = 1; r < state.NextReportRow; ++r) {
    shape.emplace_back(state.Lines.Cell(0, r).size(), state.Lines.Cell(1, r));
  }
  for (auto _ : st) {
    state.StartRun();
    state.Lines.WriteHeadings();
    state.Lines.ClearFrom(1);
    for (const auto& [length, title] : shape) {
      state.Lines.SetCell(0, state.NextReportRow, std::string(length, 'x'));
      state.Lines.SetCell(1, state.NextReportRow, title);
      ++state.NextReportRow;
    }
    benchmark::DoNotOptimize(state.NextReportRow);
  }
  st.counters["lines"] = state.NextReportRow - 1;
}
BENCHMARK(BM_BaselineSameLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv
