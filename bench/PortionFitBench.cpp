// "Anpassa portioner" on a full day (4 meals x 29 rows, every one of the 51 nutrients
// chosen), next to one recalculation of the whole week's plan. Two days: one whose best
// proposal meets every nutrient (each requirement is the day's amount times 1.25), and one
// whose requirements pull the nutrients apart, so that the programme must trade them off.
// Target: a proposal within a tenth of a second of processor time, quick enough to follow
// a click (it is a window the user opens, not a step of every edit).

#include <benchmark/benchmark.h>

#include "FullWeek.h"
#include "core/analysis/PortionFit.h"

namespace nv {
namespace {

struct FitDay {
  bench::FullWeek week;
  FitRequest request;

  explicit FitDay(bool mixed) {
    request.Scope = FitScope::Day;
    request.Day = 0;
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
      if (n != kFitEnergy) request.Nutrients.push_back(n);
      // Mixed: between 1.0 and 1.35 times the day's amount, by nutrient.
      const double factor = mixed ? 1.0 + 0.05 * (n % 8) : 1.25;
      week.norm.Requirement[static_cast<std::size_t>(Slot(n))] =
          static_cast<float>(factor * week.totals.DaySum[0][static_cast<std::size_t>(Slot(n))]);
    }
    request.UpperPct = mixed ? 150.0 : 115.0;
  }
};

void BM_Recalculate(benchmark::State& state) {
  bench::FullWeek week;
  for (auto _ : state) {
    ComputeTotals(week.plan, week.norm, week.totals);
    benchmark::DoNotOptimize(week.totals.PeriodPercent);
  }
}

void FitBench(benchmark::State& state, bool mixed) {
  FitDay day(mixed);
  for (auto _ : state) {
    const FitResult r = FitPortions(day.week.plan, day.week.norm, day.week.settings,
                                    day.week.catalogue, day.request);
    if (!r.Ok) {
      state.SkipWithError(r.Message.c_str());
      break;
    }
    benchmark::DoNotOptimize(r.Rows.data());
  }
}

void BM_FitDayAllMet(benchmark::State& state) {
  FitBench(state, false);
}
void BM_FitDayTradedOff(benchmark::State& state) {
  FitBench(state, true);
}

}  // namespace
}  // namespace nv

BENCHMARK(nv::BM_Recalculate)->Unit(benchmark::kMicrosecond);
BENCHMARK(nv::BM_FitDayAllMet)->Unit(benchmark::kMicrosecond);
BENCHMARK(nv::BM_FitDayTradedOff)->Unit(benchmark::kMicrosecond);
