/*
 * Turns the whole plan into the analysis totals in stages: prices, meal sums with row percentages
 * and completeness counts, day sums, the period average, percentages of the requirement and energy
 * shares. ComputeTotals overwrites every field it fills, so an earlier call's sums never carry
 * over. Sums stay in float, and each addition is rounded back to float. The paired AddRow loop
 * keeps the same roundings, two nutrients at a time. EnergyShares is the single formula for energy
 * distribution, used for meals, days and the period.
 */
#include "core/analysis/NutrientSums.h"

#include <cstring>

#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

void TCompleteness::Add(const TCompleteness& other) {
  for (int i = 0; i < kNutrientCount; ++i) {
    // Counts are added in int and narrowed back to 16 bits.
    MissingFoods[i] = static_cast<std::uint16_t>(MissingFoods[i] + other.MissingFoods[i]);
    MissingGrams[i] += other.MissingGrams[i];
  }
  Foods = static_cast<std::uint16_t>(Foods + other.Foods);
  Grams += other.Grams;
}

std::string MissingText(const TCompleteness& c, int slot) {
  const auto i = static_cast<std::size_t>(slot);
  if (c.MissingFoods[i] == 0) return {};
  // With no grams at all, the missing share is reported as 100 %.
  const double share =
      c.Grams > 0.0f ? 100.0 * static_cast<double>(c.MissingGrams[i]) / c.Grams : 100.0;
  // A share above 0 but under 0.5 % would read as 0, so it reads "under 1" instead. For example, 1
  // g missing of 400 g is 0.25 %.
  const std::string weight = share > 0.0 && share < 0.5 ? "under 1" : Whole(share);
  return "saknas för "_w + std::to_string(c.MissingFoods[i]) + " av " + std::to_string(c.Foods) +
         " livsmedel (" + weight + " % av vikten)";
}

namespace {

// Sums are stored into their 32-bit float after each addition; products and quotients
// are formed in double.
inline void Accumulate(float& sum, double addend) {
  sum = static_cast<float>(static_cast<double>(sum) + addend);
}

// One food row into its meal's sums and its row percentages, two nutrients at a time.
// Every element is computed exactly as the plain formulas do (the same double products,
// quotient and roundings), so the results are bit for bit those of a scalar loop.
using Double2 = double __attribute__((vector_size(16)));
using Float2 = float __attribute__((vector_size(8)));
using Mask2 = long long __attribute__((vector_size(16)));

struct RowDivisors {
  // The requirement where it allows a row percentage, else 1 (the result is then masked).
  alignas(16) std::array<double, kNutrientCount + 1> divisor{};
  // All bits set (-1) where a row percentage is allowed, zero elsewhere. And-ing the quotient's
  // bits with it either keeps the quotient or gives +0.0.
  alignas(16) std::array<long long, kNutrientCount + 1> keep{};
};

inline Double2 Load2(const float* p) {
  Float2 f;
  std::memcpy(&f, p, sizeof f);
  return __builtin_convertvector(f, Double2);
}

inline void Store2(float* p, Double2 v) {
  const Float2 f = __builtin_convertvector(v, Float2);
  std::memcpy(p, &f, sizeof f);
}

void AddRow(const float* per100g, double grams, const RowDivisors& rd, float* sum,
            float* rowPercent) {
  const Double2 g = {grams, grams};
  const Double2 hundredth = {0.01, 0.01};
  int i = 0;
  // Pairs are taken while two nutrients remain. An odd last nutrient falls to the scalar loop
  // below.
  for (; i + 1 < kNutrientCount; i += 2) {
    const Double2 per100 = Load2(per100g + i);
    // The factors are multiplied in the scalar line's order, (0.01 × grams) × value. This keeps
    // each element identical to Accumulate.
    Store2(sum + i, Load2(sum + i) + hundredth * g * per100);
    Double2 divisor;
    Mask2 keep;
    std::memcpy(&divisor, rd.divisor.data() + i, sizeof divisor);
    std::memcpy(&keep, rd.keep.data() + i, sizeof keep);
    // Where no row percentage is allowed, the divisor is 1 and the mask then zeroes the result.
    const Double2 pct = g * per100 / divisor;
    Store2(rowPercent + i, reinterpret_cast<Double2>(reinterpret_cast<Mask2>(pct) & keep));
  }
  for (; i < kNutrientCount; ++i) {
    const double per100 = per100g[i];
    Accumulate(sum[i], 0.01 * grams * per100);
    rowPercent[i] = rd.keep[i] ? static_cast<float>(grams * per100 / rd.divisor[i]) : 0.0f;
  }
}

TEnergyShares SharesOf(const NutrientValues& amounts) {
  return EnergyShares(amounts[Slot(nutrient::Protein)], amounts[Slot(nutrient::Fat)],
                      amounts[Slot(nutrient::Carbohydrate)], amounts[Slot(nutrient::Alcohol)]);
}

}  // namespace

TEnergyShares EnergyShares(float protein, float fat, float carbohydrate, float alcohol) {
  const double p = protein, f = fat, c = carbohydrate, a = alcohol;
  // Energy comes from grams of the four macronutrients. For example, 10 g protein, 5 g fat and 30
  // g carbohydrate give 17000 + 18500 + 51000 = 86500. The protein share is then 100 × 17000 /
  // 86500 ≈ 19.7 %.
  const float e = static_cast<float>(1700.0 * p + 3700.0 * f + 1700.0 * c + 2900.0 * a);
  TEnergyShares s;
  // At 5 or below, all shares stay 0, so nothing is divided by a near-zero energy.
  if (static_cast<double>(e) > 5.0) {
    const double ed = e;
    s.Protein = static_cast<float>(100.0 * p * 1700.0 / ed);
    s.Fat = static_cast<float>(100.0 * f * 3700.0 / ed);
    s.Carbohydrate = static_cast<float>(100.0 * c * 1700.0 / ed);
    s.Alcohol = static_cast<float>(100.0 * a * 2900.0 / ed);
  }
  return s;
}

void ComputeTotals(const TDietPlan& plan, const TCurrentNorm& norm, TNutrientTotals& t) {
  const auto& req = norm.Requirement;

  // 1. Prices.
  t.TotalPrice = 0.0f;
  int paidDays = 0;
  for (int d = 0; d < kDays; ++d) {
    t.DayPrice[d] = 0.0f;
    for (int m = 0; m < kMeals; ++m) {
      float price = 0.0f;
      const PlanMeal& meal = plan.Meal(d, m);
      for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
        const TMealRow& row = meal[r];
        if (IsEmptyRow(row)) continue;
        Accumulate(price,
                   0.001 * static_cast<double>(row.Grams) * static_cast<double>(row.PricePerKg));
      }
      t.MealPrice[d][m] = price;
      Accumulate(t.DayPrice[d], price);
    }
    Accumulate(t.TotalPrice, t.DayPrice[d]);
    // A day counts toward the average price only above 0.01. For example, days costing 40 and 20
    // with the rest free average 30, not 60 divided by every day.
    if (static_cast<double>(t.DayPrice[d]) > 0.01) ++paidDays;
  }
  t.AverageDayPrice =
      paidDays > 0 ? static_cast<float>(static_cast<double>(t.TotalPrice) / paidDays) : 0.0f;

  // Which requirements allow a row percentage (above 0.001) or a sum percentage (above 0).
  std::array<double, kNutrientCount> requirement{};
  std::array<bool, kNutrientCount> percentOk{};
  RowDivisors rowDivisors;
  for (int i = 0; i < kNutrientCount; ++i) {
    requirement[i] = req[i];
    // A row percentage needs a requirement above 0.001, while a sum percentage needs only one
    // above 0. Between the two, sums get percentages but rows stay 0.
    const bool rowPercentOk = requirement[i] > 0.001;
    rowDivisors.divisor[i] = rowPercentOk ? requirement[i] : 1.0;
    rowDivisors.keep[i] = rowPercentOk ? -1 : 0;
    percentOk[i] = requirement[i] > 0.0;
  }

  // 2. Meal sums and 3. row percentages, with what the sums leave out.
  t.PeriodCompleteness = {};
  for (int d = 0; d < kDays; ++d) {
    t.DayCompleteness[d] = {};
    for (int m = 0; m < kMeals; ++m) {
      NutrientValues& sum = t.MealSum[d][m];
      sum.fill(0.0f);
      t.MealPercent[d][m].fill(0.0f);
      TCompleteness& known = t.MealCompleteness[d][m];
      known = {};
      const PlanMeal& meal = plan.Meal(d, m);
      for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
        const TMealRow& row = meal[r];
        if (IsEmptyRow(row)) continue;
        // Every non-empty row enters the sums with its stored values, unknown ones included.
        // Completeness then records which nutrients were unknown and for how many grams.
        AddRow(row.Per100g.data(), row.Grams, rowDivisors, sum.data(),
               t.RowPercent[d][m][r].data());
        ++known.Foods;
        known.Grams += row.Grams;
        if (row.Unknown.none()) continue;
        for (int i = 0; i < kNutrientCount; ++i) {
          if (!row.Unknown[static_cast<std::size_t>(i)]) continue;
          ++known.MissingFoods[i];
          known.MissingGrams[i] += row.Grams;
        }
      }
      // Day and period completeness are added up from the meal counts. The period therefore covers
      // every day, planned or not.
      t.DayCompleteness[d].Add(known);
    }
    t.PeriodCompleteness.Add(t.DayCompleteness[d]);
  }

  // 4. Day sums.
  for (int d = 0; d < kDays; ++d) {
    NutrientValues& day = t.DaySum[d];
    day.fill(0.0f);
    for (int m = 0; m < kMeals; ++m) {
      for (int i = 0; i < kNutrientCount; ++i) Accumulate(day[i], t.MealSum[d][m][i]);
    }
  }

  // 5. The period: the sum runs over all seven days, the divisor counts only days above 10 kJ.
  int counted = 0;
  for (int d = 0; d < kDays; ++d) {
    // All days' sums are added, but only days above 10 kJ divide the total. For example, 20000 kJ
    // over two planned days averages 10000.
    if (static_cast<double>(t.DaySum[d][Slot(nutrient::EnergyKj)]) > 10.0) ++counted;
  }
  t.CountedDays = counted;
  for (int i = 0; i < kNutrientCount; ++i) {
    if (counted == 0) {
      t.PeriodAverage[i] = 0.0f;
      continue;
    }
    float total = 0.0f;
    for (int d = 0; d < kDays; ++d) Accumulate(total, t.DaySum[d][i]);
    t.PeriodAverage[i] = static_cast<float>(static_cast<double>(total) / counted);
  }

  // 6. Percentages of the daily requirement.
  auto percent = [&](float amount, int i) -> float {
    // 50 of a requirement of 200 gives 25. A requirement at or below zero gives 0.
    return percentOk[i] ? static_cast<float>(100.0 * static_cast<double>(amount) / requirement[i])
                        : 0.0f;
  };
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      for (int i = 0; i < kNutrientCount; ++i) {
        t.MealPercent[d][m][i] = percent(t.MealSum[d][m][i], i);
      }
    }
    for (int i = 0; i < kNutrientCount; ++i) t.DayPercent[d][i] = percent(t.DaySum[d][i], i);
  }
  for (int i = 0; i < kNutrientCount; ++i) t.PeriodPercent[i] = percent(t.PeriodAverage[i], i);

  // 7. Energy distribution of every meal and day; 8. of the period average.
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) t.MealEnergy[d][m] = SharesOf(t.MealSum[d][m]);
    t.DayEnergy[d] = SharesOf(t.DaySum[d]);
  }
  // The period's shares are computed only when its average energy value exceeds 5. EnergyShares
  // also checks the energy it derives from the four macronutrients.
  t.PeriodEnergy = static_cast<double>(t.PeriodAverage[Slot(nutrient::EnergyKj)]) > 5.0
                       ? SharesOf(t.PeriodAverage)
                       : TEnergyShares{};
}

}  // namespace nv
