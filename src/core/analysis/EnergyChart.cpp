/*
 * Turns the day's totals and the activity list into the data of a two-bar stacked chart: intake on
 * one bar, and basal metabolism plus activities on the other.
 */
#include "core/analysis/EnergyChart.h"

#include <algorithm>

#include "core/analysis/AnalysisResults.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;

namespace {
constexpr double kKjPerKcal = 4.184;
}

EnergyChartModel EnergyChart(const AnalysisResults& analysis, int day, const TActivityList& list) {
  const bool kj = list.DisplayUnit == 1;
  const auto& daySum = analysis.Totals().DaySum[std::clamp(day, 0, kDays - 1)];
  const double factor = kj ? kKjPerKcal : 1.0;

  EnergyChartModel m;
  m.Title = "Dagens Intag och förbrukning av energi."_w;
  m.Labels = {"Intag", "Förbrukn."_w};
  // Intake is read directly from the kJ or kcal slot, while basal and activity energy are stored
  // in kcal and multiplied, so 1500 kcal shows as 6276 kJ. The intake bar's second value is 0, so
  // nothing stacks on it.
  m.First = {daySum[Slot(kj ? nutrient::EnergyKj : nutrient::EnergyKcal)],
             static_cast<float>(static_cast<double>(list.BmrKcal) * factor)};
  m.FirstColours = {0xFF0000, 0x008000};  // red, dark green
  m.Second = {0.0f, static_cast<float>(static_cast<double>(list.ActivityTotalKcal) * factor)};
  m.SecondColour = 0x00FF00;  // light green
  return m;
}

}  // namespace nv
