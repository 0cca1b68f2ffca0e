#include "core/reports/TextPrintLayout.h"

namespace nv {

std::vector<PrintedPage> LayOutPrintedLines(const std::vector<std::string>& lines,
                                            double lineHeight, double pageHeight) {
  std::vector<PrintedPage> pages(1);
  if (!(lineHeight > 0.0)) lineHeight = 1.0;
  int row = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line == "\v") continue;
    if (line == "\f") {
      pages.emplace_back();
      row = 0;
      continue;
    }
    // A line that does not fit below the last one goes to a new page; on an empty page it
    // is printed whatever its height, so printing always ends.
    if (row > 0 && (row + 1) * lineHeight > pageHeight) {
      pages.emplace_back();
      row = 0;
    }
    pages.back().push_back({static_cast<int>(i), row});
    ++row;
  }
  return pages;
}

}  // namespace nv
