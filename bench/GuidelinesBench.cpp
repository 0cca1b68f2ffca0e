// The plan against the dietary guidelines for a full week (7 days x 4 meals x 29 rows,
// every food known to the guideline table), next to its floor: the recalculation of the
// same week's 51 nutrient sums, which every edit already pays. Target: the guideline
// figures (every day and the period, with their texts) cost at most the recalculation.

#include <benchmark/benchmark.h>

#include "FullWeek.h"
#include "core/analysis/Guidelines.h"
#include "core/catalogue/GuidelineGroups.h"

namespace nv {
namespace {

struct GuidelineWeek {
  bench::FullWeek week;
  GuidelineData data;
  const GuidelineSet* set = nullptr;

  GuidelineWeek() {
    data.sets = *LoadGuidelineSets({});
    data.personValues = *BuiltInPersonValues();
    set = &data.sets.front();
    int k = 0;
    for (int d = 0; d < kDays; ++d) {
      for (int m = 0; m < kMeals; ++m) {
        for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r, ++k) {
          GuidelineFood food;
          food.group = static_cast<GuidelineGroup>(k % 13);
          for (int e = 0; e < kExtraCount; ++e) {
            // Every seventh value unknown, as the agency's export leaves some.
            if ((k + e) % 7 != 0) food.extras[e] = 0.1f * static_cast<float>((k + e) % 50);
          }
          data.foods.Put(week.plan.Row(d, m, r).Code, food);
        }
      }
    }
  }
};

void BM_Guidelines(benchmark::State& state) {
  static const GuidelineWeek w;
  const PersonGroup person = PersonGroupOf(w.week.norm.PersonText);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeGuidelines(w.week.plan, w.data, *w.set, person, ','));
  }
}
BENCHMARK(BM_Guidelines)->Unit(benchmark::kMicrosecond);

// Floor: the week's recalculation.
void BM_FloorRecalculate(benchmark::State& state) {
  static const GuidelineWeek w;
  TNutrientTotals totals;
  for (auto _ : state) {
    ComputeTotals(w.week.plan, w.week.norm, totals);
    benchmark::DoNotOptimize(totals);
  }
}
BENCHMARK(BM_FloorRecalculate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nv
