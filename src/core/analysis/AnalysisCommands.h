#pragma once
// The buttons that choose what the analysis area shows: the scope ("Måltid", "Dag",
// "Dagar"), and bars or energy pies ("Staplar", "Energicirklar").

#include "core/analysis/NutrientTotals.h"

namespace nv {
class Session;

// A scope button: the scope, a recalculation, and the meal grid once more.
void SelectScope(Session& session, TAnalysisScope scope);

// "Staplar" (false) or "Energicirklar" (true): the charts are refreshed to show the bar
// chart with its arrows, or the two pies.
void ShowEnergyPies(Session& session, bool pies);

}  // namespace nv
