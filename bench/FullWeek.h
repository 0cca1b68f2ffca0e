/*
 * Builds one deterministic plan in its constructor, filling every food row of every day and meal.
 * Alongside it come a catalogue, selection and requirements covering every nutrient from
 * kFirstNutrient to kLastNutrient. It then computes the totals from that plan and norm. Source
 * bundles these members into one ReportSource, so the report benchmarks read identical data.
 * AllDaysOptions supplies the options for the all-days report.
 */
#pragma once
// The largest plan the reports benchmarks use: a week with every row of every meal filled,
// all 51 nutrients selected and a requirement for each, recalculated.

#include <string>

#include "core/analysis/NutrientSums.h"
#include "core/reports/ReportComposer.h"

namespace nv::bench {

struct FullWeek {
  TDietPlan plan;
  TNutrientTotals totals;
  NutrientCatalogue catalogue{};
  TCurrentNorm norm;
  TCalcSettings settings;
  TNutrientSelection selection;

  FullWeek() {
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
      TNutrientInfo& info = catalogue[static_cast<std::size_t>(n)];
      info.ShortName = "Amne" + std::to_string(n);
      info.Unit = "mg";
      info.LabelName = info.ShortName + " mg";
      // Decimals cycles through 0, 1 and 2 across nutrients, so each decimal count is formatted.
      info.Decimals = static_cast<std::uint8_t>(n % 3);
      selection.Selected[static_cast<std::size_t>(n)] = true;
      norm.Requirement[static_cast<std::size_t>(Slot(n))] = 50.0f + static_cast<float>(n);
    }
    norm.PersonText = "Norm: Kvinna 31-60 \xE5r";
    ClearPlan(plan);
    int k = 0;
    for (int d = 0; d < kDays; ++d) {
      for (int m = 0; m < kMeals; ++m) {
        for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r, ++k) {
          TMealRow& row = plan.Row(d, m, r);
          row.Code = std::to_string(1000 + k);
          // k % 40 extra 'x' characters vary the name lengths by up to 39 characters.
          row.Name = "Livsmedel nummer " + std::to_string(k) + std::string(k % 40, 'x');
          row.Unit = "portion";
          row.UnitGrams = 50.0f + static_cast<float>(k % 7);
          row.Grams = 20.0f + static_cast<float>(k % 300);
          row.PricePerKg = static_cast<float>(k % 90) + 0.5f;
          for (int s = 0; s < kNutrientCount; ++s) {
            // Values vary with both k and s; for k = 1 and s = 2 this gives 0.37 * 3 = 1.11.
            row.Per100g[static_cast<std::size_t>(s)] = 0.37f * static_cast<float>((k + s) % 400);
          }
        }
      }
    }
    // This must run after the plan and norm are filled, since totals are derived from both.
    ComputeTotals(plan, norm, totals);
  }

  ReportSource Source() const {
    return ReportSource{plan, totals, catalogue, norm, settings, selection, ','};
  }

  // "Alla dagar" with every food in detail.
  static ReportOptions AllDaysOptions() {
    ReportOptions options;
    options.Scope = ReportScope::AllDays;
    options.DetailLevel = kAllFoodsInDetail;
    return options;
  }
};

}  // namespace nv::bench
