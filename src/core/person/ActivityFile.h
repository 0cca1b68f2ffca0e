#pragma once
// The .akt file of an activity list: age, weight, sex, then one triple of lines (name,
// minutes, BMR factor) for each of the 39 rows; 120 lines when written. The same file is
// the activity companion of a saved calculation.

#include <filesystem>
#include <string>
#include <vector>

#include "core/person/Activities.h"

namespace nv {
class LineSource;

std::vector<std::string> ActivityListLines(const TActivityList& list);

// Reads the person lines and the triples into the session's list as the window does:
// age, weight and sex each recompute when they change the field; blanks around the numbers
// (age, weight, sex, minutes, factor) are no part of them; triples past row 39 are ignored. False
// when the sex line is not a whole number or a read fails (what was read so far stays).
bool ReadActivityLines(Session& session, LineSource& in);

// Empties the list and reads the file into it. False, with the list untouched, when the
// file cannot be opened; false when reading fails. No recomputation at the end.
bool ReadActivityFile(Session& session, const std::filesystem::path& file);

// "Spara aktivitetslista" and "Hämta aktivitetslista".
void SaveActivityList(Session& session);
void LoadActivityList(Session& session);

}  // namespace nv
