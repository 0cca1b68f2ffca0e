#include "person/ActivityFile.h"

namespace nv {

std::vector<std::string> ActivityListLines(const TActivityList& list) {
  std::vector<std::string> lines;
  lines.reserve(3 + 3 * kActivityRows);
  lines.push_back(list.AgeText);
  lines.push_back(list.WeightText);
  lines.push_back(std::to_string(list.Sex));
  for (int r = 1; r <= kActivityRows; ++r) {
    const TActivityRow& row = list.Rows[r];
    if (row.ActivityName.empty()) {
      lines.insert(lines.end(), 3, std::string());
    } else {
      lines.push_back(row.ActivityName);
      lines.push_back(row.Minutes);
      lines.push_back(row.BmrFactor);
    }
  }
  return lines;
}

}  // namespace nv
