/*
 * Checks the layout of a bar line: text starting with "!" that carries a caption, a percent after
 * "?" and a reference value between "&" and "@". The bar is 2 wide per percent, capped at 370.
 */
#include <gtest/gtest.h>

#include "core/reports/BarLine.h"

namespace nv {
namespace {

TEST(BarLine, PercentSetsTheBarAndItsCaption) {
  struct Case {
    const char* percent;
    int width;
    const char* caption;
  };
  // Blank, non-numeric, zero or negative percents give no bar and a "-" caption. For example, 100
  // gives 200, while past 185 the width stays 370 and the caption gets "-> ".
  const Case cases[] = {
      {" ", 0, "       -"},      {"0", 0, "       -"},
      {"-5", 0, "       -"},     {"1", 2, "   1%"},
      {"100", 200, "   100%"},   {"184", 368, "   184%"},
      {"185", 370, "   185%"},   {"186", 370, "-> 186%"},
      {"4000", 370, "-> 4000%"}, {"99999999999", 370, "-> 99999999999%"},
      {"abc", 0, "       -"},
  };
  for (const Case& c : cases) {
    const auto layout = LayOutBarLine(std::string("!Prot 12.0 g ?") + c.percent + "&60@");
    ASSERT_TRUE(layout) << c.percent;
    EXPECT_EQ(layout->BarWidth, c.width) << c.percent;
    EXPECT_EQ(layout->PercentCaption, c.caption) << c.percent;
    EXPECT_EQ(layout->Caption, "Prot 12.0 g ");
    EXPECT_EQ(layout->Reference, "60");
  }
}

TEST(BarLine, OnlyTheFirstCharacterMakesABarLine) {
  EXPECT_FALSE(LayOutBarLine(" !Prot 12 g ?50&60@"));
  EXPECT_FALSE(LayOutBarLine(""));
  EXPECT_FALSE(IsBarLine("Livsmedel"));
  // Markers missing: the whole text is the caption, no bar.
  const auto bare = LayOutBarLine("!Prot");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->Caption, "Prot");
  EXPECT_EQ(bare->BarWidth, 0);
  EXPECT_EQ(bare->Reference, "");
  // The 100 % line sits 200 to the right of the bar's left edge, which matches 2 per percent.
  EXPECT_EQ(BarLineLayout::kBarLeft + 2 * 100, BarLineLayout::kLine100Left);
}

}  // namespace
}  // namespace nv
