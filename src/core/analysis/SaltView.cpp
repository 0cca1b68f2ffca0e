/*
 * Turns the sodium in the analysis totals into grams of salt: the chosen day's sum, or the daily
 * average in period scope. It then builds the two text lines and the bar position, and the fixed
 * colour scales are built once and returned by reference.
 */
#include "core/analysis/SaltView.h"

#include <algorithm>

#include "core/analysis/AnalysisResults.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

SaltView SaltOf(const AnalysisResults& analysis, int day) {
  const TNutrientTotals& t = analysis.Totals();
  const int sodium = Slot(nutrient::Sodium);
  SaltView v;
  std::string lead;
  if (analysis.Scope() == TAnalysisScope::scPeriod) {
    // For example, an average of 2400 mg of sodium gives 6.0 grams of salt.
    v.Grams = 0.0025 * static_cast<double>(t.PeriodAverage[sodium]);
    lead = "Dagsmedelvärdet salt är: "_w;
  } else {
    // The day's salt, in scope "Måltid" too.
    v.Grams = 0.0025 * static_cast<double>(t.DaySum[day][sodium]);
    lead = "Saltmängden denna dag är: "_w;
  }
  // A day of 6.5 g sits at bar 6 and 7.5 g at bar 8, while 23 g stops at the 20-gram end.
  v.BarPosition =
      static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(v.Grams), 0, kSaltBarMaximum));
  v.Lines[0] = "Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram."_w;
  v.Lines[1] = lead + Fixed(v.Grams, 0, 1) + " gram.";
  return v;
}

const std::array<SaltScale, 2>& SaltScales() {
  static const std::array<SaltScale, 2> scales = {{
      {"Kvinna",
       {{{0, 4, colour::Red, "     < 4 g  För lite"_w},
         {4, 6, colour::Lime, "  5 - 6 g"_w},
         {6, 7, colour::Yellow, "  7 g"_w},
         {7, 20, colour::Red, "                     > 7 gram   För mycket"_w}}}},
      {"Man",
       {{{0, 4, colour::Red, "        < 4 g För lite"_w},
         {4, 7, colour::Lime, "       5 - 7 g"_w},
         {7, 8, colour::Yellow, "  8 g"_w},
         {8, 20, colour::Red, "              > 8 gram   För mycket"_w}}}},
  }};
  return scales;
}

}  // namespace nv
