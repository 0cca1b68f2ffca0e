#pragma once
// What the activity window's energy chart shows: the day's intake against the basal
// metabolism and the activities, in the list's display unit.

#include <array>
#include <cstdint>
#include <string>

#include "core/person/Activities.h"

namespace nv {
class AnalysisResults;

// Two stacked series over the bars "Intag" and "Förbrukn.".
struct EnergyChartModel {
  std::string Title;
  std::array<std::string, 2> Labels;
  std::array<float, 2> First{};                 // intake, basal metabolism
  std::array<std::uint32_t, 2> FirstColours{};  // 0xRRGGBB per bar
  std::array<float, 2> Second{};                // 0, activities
  std::uint32_t SecondColour = 0;
  bool operator==(const EnergyChartModel&) const = default;
};

// The chart for a day (0..6) of the last recalculation.
EnergyChartModel EnergyChart(const AnalysisResults& analysis, int day, const TActivityList& list);

}  // namespace nv
