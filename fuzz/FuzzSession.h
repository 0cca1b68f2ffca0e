#pragma once
// A started session in a small temporary working directory, shared by the fuzz targets
// whose readers look foods up or recompute: built once, reset by each target per input.

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "../tests/core/Fixture.h"

namespace nv::fuzz {

inline test::Fixture& SharedFixture() {
  static test::Fixture f;
  return f;
}

inline Session& FuzzSession() {
  static Session* s = [] {
    test::Fixture& f = SharedFixture();
    f.WriteFoods({{"101",
                   "Mj\xF6lk",
                   "A",
                   "B",
                   "dl",
                   "103",
                   "12,5",
                   {{15, 270}, {19, 3.4}},
                   {{"glas", "206"}}},
                  {"102",
                   "Br\xF6"
                   "d",
                   "A",
                   "B",
                   "skiva",
                   "30",
                   "",
                   {{15, 1000}},
                   {}},
                  {"1", "Ett", "A", "B", "st", "1e30", "3e38", {{15, 1e30}}, {}}});
    f.WriteFoods({{"900", "Gammal", "A", "B", "st", "10", "1", {{15, 5}}, {}}}, "nvbase2005");
    f.WriteNorms({{2, "Man 15-18", {{15, 9000}}},
                  {12, "Kvinna 15-18", {{15, 8000}}},
                  {16, "Kvinna 76-", {{15, 7000}}}});
    if (auto started = f.Start(); !started) {
      fprintf(stderr, "fuzz session: %s\n", started.error().c_str());
      abort();
    }
    return &f.s();
  }();
  // What one input recorded goes with it: the fuzzer's memory must not grow per input.
  SharedFixture().dialogs.messages.clear();
  SharedFixture().notices.Clear();
  return *s;
}

// Every result of a recalculation must be a number the views can show.
inline void RequireFiniteTotals(const Session& s) {
  const TNutrientTotals& t = s.Analysis.Totals();
  auto check = [](float v) {
    if (!std::isfinite(v)) __builtin_trap();
  };
  auto values = [&](const NutrientValues& v) {
    for (float x : v) check(x);
  };
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      values(t.MealSum[d][m]);
      values(t.MealPercent[d][m]);
      for (const auto& row : t.RowPercent[d][m]) values(row);
    }
    values(t.DaySum[d]);
    values(t.DayPercent[d]);
  }
  values(t.PeriodAverage);
  values(t.PeriodPercent);
  check(t.TotalPrice);
  for (float v : s.Person.Norm().Requirement) check(v);
}

}  // namespace nv::fuzz
