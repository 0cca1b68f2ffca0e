#pragma once
// The person the calculation is for: the daily requirement (norm), the activities and
// their catalogue with the choice list made from it, the chosen nutrients and the
// calculation settings, also as typed in their ten cells. Kept apart from the
// plan because it outlives a new calculation in part (the settings, the catalogue) and is
// what the requirement and the analysis read.

#include <array>
#include <string>
#include <vector>

#include "core/person/Activities.h"
#include "core/person/Records.h"
#include "core/person/Settings.h"

namespace nv {

struct PersonRecords {
  TCurrentNorm Norm{};
  TNutrientSelection Selection{};
  TCalcSettings Settings{};
  // The settings as typed: the cells they are read from and saved as, their lock and the
  // price status. Filled at start-up, window or not (the command-line tool reads them too).
  SettingsCells TypedSettings{};
  TActivityList Activities{};
  std::array<std::array<std::string, 2>, 300> ActivityCatalogue{};
  bool ActivityCatalogueEditable = false;       // unlocked with the built-in password
  std::vector<ActivityChoice> ActivityChoices;  // the catalogue as offered, alphabetical
};

}  // namespace nv
