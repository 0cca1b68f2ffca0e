// Contrast as WCAG measures it, and inks shaded just enough to read on any background.

#include <gtest/gtest.h>

#include "core/analysis/Colour.h"

namespace nv {
namespace {

TEST(Colour, ContrastRatioFollowsTheWcagFormula) {
  struct Case {
    Rgb a, b;
    double ratio;
  };
  const Case cases[] = {
      {colour::Black, colour::White, 21.0},      {colour::White, colour::Black, 21.0},
      {colour::Gray, colour::Gray, 1.0},         {colour::Blue, colour::White, 8.59},
      {colour::Red, colour::White, 3.998},       {colour::Green, colour::White, 5.14},
      {{0x76, 0x76, 0x76}, colour::White, 4.54}, {colour::Lime, colour::Black, 15.3},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << int(c.a.r) << "," << int(c.a.g);
  }
  EXPECT_DOUBLE_EQ(RelativeLuminance(colour::White), 1.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(colour::Black), 0.0);
}

TEST(Colour, LegibleShadesAnInkJustEnoughAndKeepsItsHue) {
  const Rgb light{239, 239, 239}, dark{42, 42, 42}, darker{25, 25, 25};
  struct Case {
    Rgb ink, background;
    bool darker;  // shaded toward black, or else toward white
  };
  const Case cases[] = {
      {colour::Red, colour::White, true},    {colour::Lime, colour::White, true},
      {colour::Aqua, light, true},           {colour::Fuchsia, light, true},
      {colour::Gray, colour::White, true},   {colour::Blue, dark, false},
      {colour::Black, dark, false},          {colour::Purple, darker, false},
      {colour::Green, dark, false},          {{176, 0, 0}, dark, false},
      {colour::Yellow, colour::White, true}, {colour::Silver, {128, 128, 128}, true},
  };
  for (const Case& c : cases) {
    const Rgb ink = Legible(c.ink, c.background);
    const double ratio = ContrastRatio(ink, c.background);
    SCOPED_TRACE(testing::Message() << int(ink.r) << "," << int(ink.g) << "," << int(ink.b));
    EXPECT_LT(ContrastRatio(c.ink, c.background), kTextContrast);
    EXPECT_GE(ratio, kTextContrast);
    EXPECT_LT(ratio, kTextContrast + 0.25);  // no further than needed
    EXPECT_EQ(RelativeLuminance(ink) < RelativeLuminance(c.ink), c.darker);
    // The hue stays: channels keep their order.
    EXPECT_EQ(ink.r > ink.g, c.ink.r > c.ink.g);
    EXPECT_EQ(ink.g > ink.b, c.ink.g > c.ink.b);
    EXPECT_EQ(ink.r == ink.b, c.ink.r == c.ink.b);
  }
}

TEST(Colour, AnInkThatReadsAlreadyStays) {
  EXPECT_EQ(Legible(colour::Blue, colour::White), colour::Blue);
  EXPECT_EQ(Legible(colour::Lime, {42, 42, 42}), colour::Lime);
  EXPECT_EQ(Legible(colour::Black, {255, 255, 225}), colour::Black);
  // A background where neither black nor white gets far: the better of the two still reads.
  const Rgb middle{118, 118, 118};
  EXPECT_GE(ContrastRatio(Legible(middle, middle), middle), kTextContrast);
}

}  // namespace
}  // namespace nv
