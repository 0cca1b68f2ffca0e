#pragma once
// The person the calculation is for: the daily requirement (norm), the activities and
// their catalogue, the chosen nutrients and the calculation settings. Kept apart from the
// plan because it outlives a new calculation in part (the settings, the catalogue) and is
// what the requirement and the analysis read.

#include <array>
#include <string>

#include "core/person/Activities.h"
#include "core/person/Records.h"

namespace nv {

struct PersonRecords {
  TCurrentNorm Norm{};
  TNutrientSelection Selection{};
  TCalcSettings Settings{};
  TActivityList Activities{};
  std::array<std::array<std::string, 2>, 300> ActivityCatalogue{};
  bool ActivityCatalogueEditable = false;  // unlocked with the built-in password
};

}  // namespace nv
