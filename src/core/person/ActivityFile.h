#pragma once
// The .akt file of an activity list: age, weight, sex, then one triple of lines (name,
// minutes, BMR factor) for each of the 39 rows; 120 lines when written. The same file is
// the activity companion of a saved calculation.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/person/Activities.h"

namespace nv {
class LineSource;

std::vector<std::string> ActivityListLines(const TActivityList& list);

// Reads the person lines and the triples into the list: age, weight and sex (blanks around
// the numbers of the file are no part of them), then the rows; triples past row 39 are
// ignored. False when the sex line is not a whole number or a read fails (what was read
// so far stays in the list).
bool ReadActivityLines(TActivityList& list, LineSource& in);

// Empties the rows and reads the file into the list. Nullopt when the file cannot be
// opened; otherwise whether the whole file was read.
std::optional<bool> ReadActivityFile(TActivityList& list, const std::filesystem::path& file);

}  // namespace nv
