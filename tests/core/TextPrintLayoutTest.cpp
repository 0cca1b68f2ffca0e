#include <gtest/gtest.h>

#include "core/reports/TextPrintLayout.h"

namespace nv {
namespace {

// Pages as lists of the printed line indices.
std::vector<std::vector<int>> Printed(const std::vector<std::string>& lines, double pageHeight) {
  std::vector<std::vector<int>> out;
  for (const auto& page : LayOutPrintedLines(lines, 10.0, pageHeight)) {
    out.emplace_back();
    for (std::size_t i = 0; i < page.size(); ++i) {
      EXPECT_EQ(page[i].Row, static_cast<int>(i));  // rows run from the page's top
      out.back().push_back(page[i].Line);
    }
  }
  return out;
}

TEST(TextPrintLayout, VerticalTabAndFormFeedLines) {
  using Pages = std::vector<std::vector<int>>;
  // A lone vertical tab is left out; a lone form feed ends the page.
  EXPECT_EQ(Printed({"a", "\v", "b", "\f", "c"}, 100.0), (Pages{{0, 2}, {4}}));
  // With other characters they are printed like any text.
  EXPECT_EQ(Printed({"a\f", "\f ", "x\v"}, 100.0), (Pages{{0, 1, 2}}));
  // A form feed on an empty page still gives a page, as the user asked for it.
  EXPECT_EQ(Printed({"\f", "a", "\f"}, 100.0), (Pages{{}, {1}, {}}));
  EXPECT_EQ(Printed({}, 100.0), (Pages{{}}));
}

TEST(TextPrintLayout, APageBreaksBeforeALineThatDoesNotFit) {
  using Pages = std::vector<std::vector<int>>;
  // Three rows of 10 fit in 30; the fourth would reach 40.
  EXPECT_EQ(Printed({"1", "2", "3", "4", "5"}, 30.0), (Pages{{0, 1, 2}, {3, 4}}));
  EXPECT_EQ(Printed({"1", "2", "3", "4"}, 39.9), (Pages{{0, 1, 2}, {3}}));
  // A page lower than one line still prints one line per page rather than none.
  EXPECT_EQ(Printed({"1", "2"}, 5.0), (Pages{{0}, {1}}));
}

}  // namespace
}  // namespace nv
