/*
 * Tests ComputeTotals, which turns a diet plan of days, meals and rows, together with a current
 * norm, into sums, percentages of the requirement, energy shares, prices, counted days and
 * completeness counts. The Calc helper owns one plan, norm and totals. Add fills a row and Run
 * recomputes into the same totals, so a test can also check that a run overwrites what an earlier
 * one left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "core/analysis/NutrientSums.h"
#include "core/person/PersonRecords.h"

namespace nv {
namespace {

struct Calc {
  TDietPlan plan;
  TCurrentNorm norm;
  TNutrientTotals totals;

  Calc() { ClearPlan(plan); }
  TMealRow& Add(int d, int m, int r, float grams,
                std::initializer_list<std::pair<int, float>> per100) {
    TMealRow& row = plan.Row(d, m, r);
    // Any code makes the row count; a row without one is skipped even when it has grams and
    // values, as the threshold test shows.
    row.Code = "1";
    row.Grams = grams;
    for (auto [n, v] : per100) row.Per100g[Slot(n)] = v;
    return row;
  }
  void Run() { ComputeTotals(plan, norm, totals); }
};

}  // namespace

TEST(Recalculate, EmptyPlanIsAllZero) {
  Calc c;
  c.totals.PeriodEnergy = {1, 2, 3, 4};  // nothing survives from an earlier calculation
  c.totals.DayEnergy[0] = {1, 2, 3, 4};
  c.Run();
  EXPECT_EQ(c.totals.CountedDays, 0);
  EXPECT_EQ(c.totals.TotalPrice, 0.0f);
  EXPECT_EQ(c.totals.AverageDayPrice, 0.0f);
  for (int i = 0; i < kNutrientCount; ++i) {
    EXPECT_EQ(c.totals.PeriodAverage[i], 0.0f);
    EXPECT_EQ(c.totals.DayPercent[0][i], 0.0f);
  }
  EXPECT_EQ(c.totals.PeriodEnergy.Protein, 0.0f);
  EXPECT_EQ(c.totals.DayEnergy[0].Fat, 0.0f);
}

// Every sum knows how many of its foods lacked a value and their share of the grams.
TEST(Recalculate, SumsKnowWhatTheyLeaveOut) {
  Calc c;
  const int iron = Slot(nutrient::Iron), fibre = Slot(nutrient::Fibre);
  // Worked numbers: meal 0 of day 0 has 300 g with iron known and 100 g without it, giving 1 of 2
  // foods and 100 of 400 g, 25 %. Day 0 adds a 50 g meal lacking iron, giving 2 of 3 and 150 of
  // 450 g, 33 %. The period adds day 3's 50 g, giving 150 of 500 g, 30 %.
  c.Add(0, 0, 1, 300.0f, {{nutrient::Iron, 1.0f}});
  c.Add(0, 0, 2, 100.0f, {}).Unknown.set(static_cast<std::size_t>(iron));
  c.Add(0, 1, 1, 50.0f, {})
      .Unknown.set(static_cast<std::size_t>(iron))
      .set(static_cast<std::size_t>(fibre));
  c.Add(3, 2, 1, 50.0f, {}).Unknown.set(static_cast<std::size_t>(fibre));
  c.Run();
  const TNutrientTotals& t = c.totals;
  struct Case {
    const TCompleteness* sum;
    int foods;
    float grams;
    int missingIron;
    float missingIronGrams;
    std::string ironText;
  } cases[] = {
      {&t.MealCompleteness[0][0], 2, 400, 1, 100,
       "saknas f\xF6r 1 av 2 livsmedel (25 % av vikten)"},
      {&t.MealCompleteness[0][1], 1, 50, 1, 50, "saknas f\xF6r 1 av 1 livsmedel (100 % av vikten)"},
      {&t.DayCompleteness[0], 3, 450, 2, 150, "saknas f\xF6r 2 av 3 livsmedel (33 % av vikten)"},
      {&t.DayCompleteness[3], 1, 50, 0, 0, ""},
      {&t.PeriodCompleteness, 4, 500, 2, 150, "saknas f\xF6r 2 av 4 livsmedel (30 % av vikten)"},
      {&t.DayCompleteness[1], 0, 0, 0, 0, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ironText);
    EXPECT_EQ(k.sum->Foods, k.foods);
    EXPECT_EQ(k.sum->Grams, k.grams);
    EXPECT_EQ(k.sum->MissingFoods[iron], k.missingIron);
    EXPECT_EQ(k.sum->MissingGrams[iron], k.missingIronGrams);
    EXPECT_EQ(k.sum->Complete(iron), k.missingIron == 0);
    EXPECT_EQ(MissingText(*k.sum, iron), k.ironText);
  }
  EXPECT_EQ(t.PeriodCompleteness.MissingFoods[fibre], 2);
  EXPECT_EQ(MissingText(t.PeriodCompleteness, Slot(nutrient::Protein)), "");
  // What is known is summed as before.
  EXPECT_FLOAT_EQ(t.DaySum[0][iron], 3.0f);
  // A new calculation starts from nothing.
  ClearPlan(c.plan);
  c.Run();
  EXPECT_EQ(t.PeriodCompleteness.Foods, 0);
  EXPECT_EQ(t.PeriodCompleteness.MissingFoods[iron], 0);
  // A gap too small to round to a per cent is not called 0 %.
  c.Add(5, 0, 1, 1000.0f, {});
  c.Add(5, 0, 2, 1.0f, {}).Unknown.set(static_cast<std::size_t>(iron));
  c.Run();
  EXPECT_EQ(MissingText(t.DayCompleteness[5], iron),
            "saknas f\xF6r 1 av 2 livsmedel (under 1 % av vikten)");
}

TEST(Recalculate, RowSumsAndPercentages) {
  Calc c;
  c.norm.Requirement[Slot(nutrient::Protein)] = 60.0f;
  // 150 g at 3.4 g per 100 g gives 5.1 g, and 150 × 3.4 / 60 gives 8.5 % of the 60 g requirement.
  c.Add(0, 0, 1, 150.0f, {{nutrient::Protein, 3.4f}});
  c.Run();
  EXPECT_FLOAT_EQ(c.totals.MealSum[0][0][Slot(nutrient::Protein)], 5.1f);
  EXPECT_FLOAT_EQ(c.totals.RowPercent[0][0][1][Slot(nutrient::Protein)], 8.5f);
  EXPECT_FLOAT_EQ(c.totals.MealPercent[0][0][Slot(nutrient::Protein)], 8.5f);
  // With the start requirement 100 every percentage equals the amount.
  Calc start;
  // 250 g at 100 per 100 g gives 250, hence 250 %.
  start.Add(1, 2, 3, 250.0f, {{nutrient::Protein, 100.0f}});
  start.Run();
  EXPECT_FLOAT_EQ(start.totals.DayPercent[1][Slot(nutrient::Protein)], 250.0f);
}

TEST(Recalculate, RequirementThresholds) {
  Calc c;
  const int fat = Slot(nutrient::Fat), carb = Slot(nutrient::Carbohydrate),
            alc = Slot(nutrient::Alcohol);
  // Row percentages need a requirement above 0.001, so fat at 0.0005 gives 0 % per row, while the
  // meal percentage still divides by it: 100 × 2 / 0.0005. A zero requirement gives 0 at meal and
  // day level too.
  c.norm.Requirement[fat] = 0.0005f;
  c.norm.Requirement[carb] = 0.0f;
  c.norm.Requirement[alc] = 0.001f;  // the float nearest 0.001 lies above it
  c.Add(0, 0, 1, 100.0f,
        {{nutrient::Fat, 2.0f}, {nutrient::Carbohydrate, 5.0f}, {nutrient::Alcohol, 1.0f}});
  c.plan.Row(0, 0, 2).Grams = 500.0f;  // an empty row's grams are ignored
  c.plan.Row(0, 0, 2).Per100g[fat] = 9.0f;
  c.Run();
  EXPECT_EQ(c.totals.RowPercent[0][0][1][fat], 0.0f);
  EXPECT_FLOAT_EQ(c.totals.MealPercent[0][0][fat], static_cast<float>(100.0 * 2.0 / 0.0005f));
  EXPECT_EQ(c.totals.MealPercent[0][0][carb], 0.0f);
  EXPECT_EQ(c.totals.DayPercent[0][carb], 0.0f);
  EXPECT_GT(c.totals.RowPercent[0][0][1][alc], 0.0f);
  EXPECT_FLOAT_EQ(c.totals.MealSum[0][0][fat], 2.0f);
}

TEST(Recalculate, CountedDaysAndThePeriodAverage) {
  // A day counts only when its energy exceeds 10: 8 and exactly 10 do not, while 10.01 does. The
  // period average divides the whole sum by the counted days, so 2000 + 8 over one day is 2008,
  // and no counted day gives 0. The energy is checked at index 0.
  struct Case {
    float day0, day1;
    int counted;
    float average;
  } cases[] = {
      {2000.0f, 8.0f, 1, 2008.0f},
      {10.0f, 0.0f, 0, 0.0f},
      {10.01f, 0.0f, 1, 10.01f},
  };
  for (const auto& k : cases) {
    Calc c;
    c.Add(0, 0, 1, 100.0f, {{nutrient::EnergyKj, k.day0}});
    c.Add(1, 3, 1, 100.0f, {{nutrient::EnergyKj, k.day1}});
    c.Run();
    EXPECT_EQ(c.totals.CountedDays, k.counted) << k.day0;
    EXPECT_FLOAT_EQ(c.totals.PeriodAverage[0], k.average) << k.day0;
  }
}

TEST(Recalculate, EnergyShares) {
  Calc c;
  c.Add(0, 0, 1, 100.0f,
        {{nutrient::Protein, 20}, {nutrient::Fat, 10}, {nutrient::Carbohydrate, 50}});
  c.Add(0, 1, 1, 100.0f, {{nutrient::Alcohol, 10}});
  c.Run();
  const TEnergyShares& e = c.totals.MealEnergy[0][0];
  // The expected shares fit 17, 37 and 17 kJ per gram: 340 + 370 + 850 = 1560, and 340 / 1560 =
  // 21.79 %.
  EXPECT_NEAR(e.Protein, 21.79, 0.005);
  EXPECT_NEAR(e.Fat, 23.72, 0.005);
  EXPECT_NEAR(e.Carbohydrate, 54.49, 0.005);
  EXPECT_EQ(e.Alcohol, 0.0f);
  EXPECT_NEAR(e.Protein + e.Fat + e.Carbohydrate, 100.0, 1e-4);
  const TEnergyShares& a = c.totals.MealEnergy[0][1];
  // A meal of alcohol alone gives alcohol the whole share.
  EXPECT_EQ(a.Alcohol, 100.0f);
  EXPECT_EQ(a.Protein, 0.0f);
  // No energy counted in kJ, so the period has no distribution although the days do.
  EXPECT_GT(c.totals.DayEnergy[0].Protein, 0.0f);
  EXPECT_EQ(c.totals.PeriodEnergy.Protein, 0.0f);
  // Below 5 the distribution is zero.
  EXPECT_EQ(EnergyShares(0.001f, 0, 0, 0).Protein, 0.0f);
}

TEST(Recalculate, Prices) {
  Calc c;
  c.Add(0, 0, 1, 150.0f, {}).PricePerKg = 40.0f;
  c.Add(1, 0, 1, 1.0f, {}).PricePerKg = 10.0f;  // 0.01 kr: not a paid day
  c.Run();
  // 150 g at 40 per kg is 6.0, and 1 g at 10 per kg is 0.01. The day average divides the 6.01
  // total by one paid day, since day 1's 0.01 does not count.
  EXPECT_FLOAT_EQ(c.totals.MealPrice[0][0], 6.0f);
  EXPECT_FLOAT_EQ(c.totals.DayPrice[0], 6.0f);
  EXPECT_FLOAT_EQ(c.totals.TotalPrice, 6.01f);
  EXPECT_FLOAT_EQ(c.totals.AverageDayPrice, 6.01f);
}

// The totals are made without the selection; the person counts it when it is set.
TEST(Recalculate, TheSelectionIsCountedWhenSet) {
  // SetSelection recounts from the flags, counting only indices 15 to 65, so 16 and 65 give 2.
  NoChangeSink sink;
  PersonRecords person(sink);
  TNutrientSelection selection;
  selection.Selected[16] = true;
  selection.Selected[65] = true;
  selection.Selected[3] = true;  // outside 15..65: not counted
  selection.SelectedCount = 40;  // whatever it held before is not kept
  person.SetSelection(selection);
  EXPECT_EQ(person.Selection().SelectedCount, 2);
}

TEST(Recalculate, SumsAndRowPercentagesAreThoseOfThePlainFormulas) {
  // Every requirement kind (ordinary, at and below the 0.001 threshold, zero, negative)
  // and every nutrient slot, against the formulas written out one value at a time.
  Calc c;
  // A fixed seed gives the same random plan on each run.
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> value(-5.0f, 400.0f);
  const float special[] = {0.001f, 0.0009f, 0.0f, -3.0f, 1e-7f};
  for (int i = 0; i < kNutrientCount; ++i) {
    // The first five slots take the special requirements; the rest take ordinary ones between 0
    // and 405.
    c.norm.Requirement[i] = i < 5 ? special[i] : value(rng) + 5.0f;
  }
  for (int d = 0; d < kDays; ++d)
    for (int m = 0; m < kMeals; ++m)
      for (int r = 1; r <= 29; r += 1 + (d + m + r) % 3) {
        TMealRow& row = c.Add(d, m, r, value(rng), {});
        for (float& v : row.Per100g) v = value(rng);
      }
  c.Run();
  // Comparing bits demands the exact float the formula gives, not one merely close to it.
  auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      NutrientValues sum{};
      for (int r = 1; r <= 29; ++r) {
        const TMealRow& row = c.plan.Row(d, m, r);
        if (IsEmptyRow(row)) continue;
        for (int i = 0; i < kNutrientCount; ++i) {
          const double g = row.Grams, p = row.Per100g[i], q = c.norm.Requirement[i];
          // The sum is carried in double and rounded to float after each row, in row order.
          sum[i] = static_cast<float>(static_cast<double>(sum[i]) + 0.01 * g * p);
          // The 0.001 here is a double, so the float 0.001f, slightly above it, still counts,
          // while 0.0009, 0, negatives and 1e-7 give 0.
          const float pct = q > 0.001 ? static_cast<float>(g * p / q) : 0.0f;
          ASSERT_TRUE(same(c.totals.RowPercent[d][m][r][i], pct)) << d << m << r << " " << i;
        }
      }
      for (int i = 0; i < kNutrientCount; ++i) {
        ASSERT_TRUE(same(c.totals.MealSum[d][m][i], sum[i])) << d << m << " " << i;
      }
    }
  }
}

}  // namespace nv
