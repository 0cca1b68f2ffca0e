#pragma once
// The current day at a glance: energy against the requirement, protein, fat and
// carbohydrate in grams with their share of the energy against the ideal distribution,
// fibre and salt against their targets, each coloured by how far it lies from its target.
// A compact line under the chart shows it after every recalculation.

#include <array>
#include <string>

#include "core/analysis/Colour.h"

namespace nv {
class AnalysisResults;
class PersonRecords;

// One meaning throughout: red is over the target or limit, yellow under a target, green
// within. A target is met from 85 % to below 115 %; salt has a limit, met up to 100 %.
enum class GlanceColour { Green, Yellow, Red };

struct GlanceItem {
  std::string Text;      // "Protein 72 g = 16 E% av 15"
  double Percent = 0.0;  // of the target; 0 when there is no target
  GlanceColour Colour = GlanceColour::Yellow;
  bool operator==(const GlanceItem&) const = default;
};

enum GlanceTopic {
  kGlanceEnergy,
  kGlanceProtein,
  kGlanceFat,
  kGlanceCarbohydrate,
  kGlanceFibre,
  kGlanceSalt,
  kGlanceTopics
};

struct DayGlance {
  std::string Day;  // "Dag 3"
  std::array<GlanceItem, kGlanceTopics> Items;
  bool operator==(const DayGlance&) const = default;
};

// The band limits of the advice.
inline constexpr double kGlanceLow = 85.0;
inline constexpr double kGlanceHigh = 115.0;
GlanceColour GlanceColourOf(double percent);
GlanceColour LimitColourOf(double percent);

// The salt the person should stay under: 6 g for women, 7 g for men.
double SaltTarget(const PersonRecords& person);

// The glance at a day (0..6), numbers with the user's decimal separator.
DayGlance DayGlanceOf(const AnalysisResults& analysis, int day, const PersonRecords& person,
                      char decimalSeparator);

// The background a glance item is painted on.
Rgb GlanceBackground(GlanceColour colour);

}  // namespace nv
