/*
 * Writes and reads an activity list as plain lines: age, weight and sex first, then three lines
 * for each row from 1 to kActivityRows. ReadActivityFile opens the file, clears the rows and hands
 * the lines to ReadActivityLines, which fills the list in file order.
 */
#include "core/person/ActivityFile.h"

#include <algorithm>

#include "core/text/LineFile.h"
#include "core/text/LineSource.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

std::vector<std::string> ActivityListLines(const TActivityList& list) {
  std::vector<std::string> lines;
  lines.reserve(3 + 3 * kActivityRows);
  lines.push_back(OneLine(list.AgeText));
  lines.push_back(OneLine(list.WeightText));
  lines.push_back(std::to_string(list.Sex));
  for (int r = 1; r <= kActivityRows; ++r) {
    const ActivityRow& row = list.Rows[r];
    if (row.ActivityName.empty()) {
      // A row without a name saves as three blank lines, whatever its minutes and factor hold, so
      // the later triples stay in place.
      lines.insert(lines.end(), 3, std::string());
    } else {
      lines.push_back(OneLine(row.ActivityName));
      lines.push_back(OneLine(row.Minutes));
      lines.push_back(OneLine(row.BmrFactor));
    }
  }
  return lines;
}

namespace {
// Blanks around a number in the file are no part of it.
std::string WithoutBlanks(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return std::string(t);
}
}  // namespace

bool ReadActivityLines(TActivityList& list, LineSource& in) {
  const std::string age = WithoutBlanks(in.Next());
  if (in.Failed()) return false;
  list.AgeText = age;
  const std::string weight = WithoutBlanks(in.Next());
  if (in.Failed()) return false;
  list.WeightText = weight;
  std::int32_t sex = 0;
  if (!ParseInt(WithoutBlanks(in.Next()), sex) || in.Failed()) return false;
  // A radio group clamps its index: above 1 is "Man", below 0 selects neither (woman).
  list.Sex = std::clamp(sex, -1, 1);

  // Reading stops quietly at the end of the file, so a short file leaves the remaining rows as
  // ClearActivityRows left them. Names keep their blanks; only minutes and factor are trimmed.
  for (int r = 1; r <= kActivityRows && !in.AtEnd(); ++r) {
    ActivityRow& row = list.Rows[r];
    row.ActivityName = in.Next();
    row.Minutes = WithoutBlanks(in.Next());
    row.BmrFactor = WithoutBlanks(in.Next());
    if (in.Failed()) return false;
  }
  return !in.Failed();
}

std::optional<bool> ReadActivityFile(TActivityList& list, const std::filesystem::path& file) {
  FileLines in(file);
  if (!in.IsOpen()) return std::nullopt;
  // The rows are cleared only after the file has opened, so a file that cannot be opened leaves
  // the list untouched.
  ClearActivityRows(list);
  return ReadActivityLines(list, in);
}

}  // namespace nv
