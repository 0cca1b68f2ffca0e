#pragma once
// Where the lines of a printed text list go (the text preview and the advice window print
// this way): one line per row of the chosen font's height, a line that is a lone vertical
// tab left out, a line that is a lone form feed ending the page. A line that would reach
// below the printable area starts the next page instead, so nothing is cut off.

#include <string>
#include <vector>

namespace nv {

struct PrintedLine {
  int Line = 0;  // index in the printed lines
  int Row = 0;   // from the page's top: y = Row x line height
};

using PrintedPage = std::vector<PrintedLine>;

// At least one page. lineHeight and pageHeight in the same unit (printer pixels).
std::vector<PrintedPage> LayOutPrintedLines(const std::vector<std::string>& lines,
                                            double lineHeight, double pageHeight);

}  // namespace nv
