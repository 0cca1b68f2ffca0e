#pragma once
// The session's plan against the food-based dietary guidelines, for the "Kostråd" window,
// the printed report and the command-line tool.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/analysis/Guidelines.h"
#include "core/text/Result.h"

namespace nv {
class Session;

// The set used when none is chosen.
inline constexpr std::string_view kDefaultGuidelineSet = "nnr2023";

// The plan against the set setId (kDefaultGuidelineSet when empty). The classification,
// the sets and the foods are read on first use and kept in s.Ref.Guidelines. Fails with a
// message for an unknown set or a table that cannot be read.
Result<GuidelineReport> PlanGuidelines(Session& s, std::string_view setId = {});

// The sets to choose from: id and name, the default first.
Result<std::vector<std::pair<std::string, std::string>>> GuidelineSetChoices(Session& s);

}  // namespace nv
