#pragma once
// The .akt file of an activity list: age, weight, sex, then one triple of lines (name,
// minutes, BMR factor) for each of the 39 rows; 120 lines when written.

#include <string>
#include <vector>

#include "person/Activities.h"

namespace nv {

std::vector<std::string> ActivityListLines(const TActivityList& list);

}  // namespace nv
