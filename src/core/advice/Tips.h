#pragma once
// The written advice on the current day: eight key nutrients with the day's amount and
// per cent of the requirement, each followed by the advice text of the band its
// percentage falls in (below 25, 25 to 85, 85 to 115, 115 and above).

#include <optional>
#include <string>
#include <vector>

#include "core/analysis/NutrientTotals.h"
#include "core/catalogue/NutrientCatalogue.h"

namespace nv {
class AnalysisResults;
class Dialogs;
class ReferenceData;

// The band limits, the same for all eight nutrients.
inline constexpr double kTipBandLow = 25.0;
inline constexpr double kTipBandGood = 85.0;
inline constexpr double kTipBandHigh = 115.0;

// The advice text for one day: one entry per line of the advice window. Each amount but
// the energy's is written with its nutrient's unit from the catalogue.
std::vector<std::string> TipsText(const TNutrientTotals& totals, int day,
                                  const std::vector<std::string>& adviceLines,
                                  const NutrientCatalogue& catalogue);

// ComputeTips: the advice for a day (0..6) of the last recalculation.
std::vector<std::string> ComputeTips(const AnalysisResults& analysis, int day,
                                     const ReferenceData& ref);

// "MatTips": the advice when the period holds food (energy average of 10 kJ or more);
// otherwise the message that food must be entered first, and nullopt.
std::optional<std::vector<std::string>> MatTips(Dialogs& ui, const AnalysisResults& analysis,
                                                int day, const ReferenceData& ref);

}  // namespace nv
