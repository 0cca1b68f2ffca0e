// Composing the largest report: "Alla dagar", every food in detail, prices on, all 51
// nutrients selected, a plan with every row of every meal filled. The baseline writes the
// same number of lines, of the same lengths and titles, into the same table: what is left
// is the cost of the composition itself.

#include <benchmark/benchmark.h>

#include "FullWeek.h"

namespace nv {
namespace {

using bench::FullWeek;

ReportOptions Options() {
  ReportOptions options = FullWeek::AllDaysOptions();
  options.Price = true;
  return options;
}

void BM_ComposeAllDays(benchmark::State& st) {
  FullWeek w;
  const ReportSource src = w.Source();
  ReportState state;
  for (auto _ : st) {
    ComposeReport(src, Options(), state, 0, 0);
    benchmark::DoNotOptimize(state.NextReportRow);
  }
  st.counters["lines"] = state.NextReportRow - 1;
}
BENCHMARK(BM_ComposeAllDays)->Unit(benchmark::kMillisecond);

void BM_BaselineSameLines(benchmark::State& st) {
  FullWeek w;
  const ReportSource src = w.Source();
  ReportState state;
  ComposeReport(src, Options(), state, 0, 0);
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
