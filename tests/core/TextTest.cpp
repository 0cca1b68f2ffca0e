#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

TEST(ParseNumber, ReadsTheLenientForms) {
  struct Case {
    const char* text;
    float expected;
  } cases[] = {
      {"  2,5", 2.5f},  {"2.5", 2.5f},     {"-3", -3.0f},    {"2,5,1", 0.0f},   {"12 ", 0.0f},
      {"", 0.0f},       {"abc", 0.0f},     {"1e3", 1000.0f}, {"+4", 4.0f},      {",5", 0.5f},
      {"5.", 5.0f},     {"1,5e2", 150.0f}, {"1e", 0.0f},     {".", 0.0f},       {"-", 0.0f},
      {"1.2.3", 0.0f},  {"0x10", 0.0f},    {"inf", 0.0f},    {"nan", 0.0f},     {"1e400", 0.0f},
      {"1e-400", 0.0f}, {"\t1", 0.0f},     {"   ", 0.0f},    {"49.95", 49.95f},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseTypedNumber, RefusesWhatIsNotANumber) {
  struct Case {
    const char* text;
    std::optional<float> expected;
  } cases[] = {
      {"2,5", 2.5f},
      {" 12 ", 12.0f},
      {"\t1.5\t", 1.5f},
      {"-3", -3.0f},
      {"+4", 4.0f},
      {"1e3", 1000.0f},
      {"", 0.0f},
      {"  ", 0.0f},
      {"-", 0.0f},
      {",5", 0.5f},
      {"abc", std::nullopt},
      {"2 st", std::nullopt},
      {"2 dl", std::nullopt},
      {"1/2", std::nullopt},
      {"2,5,1", std::nullopt},
      {"1 000", std::nullopt},
      {"--1", std::nullopt},
      {"1e99", std::nullopt},
      {"e3", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseTypedNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ConvertDosLetters, ConvertsTheNineLettersOnly) {
  EXPECT_EQ(ConvertDosLetters("\x8F\x6B\x65"), "\xC5\x6B\x65");
  EXPECT_EQ(ConvertDosLetters("\x8E\x8F\x99\x84\x86\x94\xF8\x8A\x82"),
            "\xC4\xC5\xD6\xE4\xE5\xF6\xB0\xE8\xE9");
  EXPECT_EQ(ConvertDosLetters("Mj\xF6lk 12,0"), "Mj\xF6lk 12,0");  // already Windows-1252
}

TEST(Fixed, RoundsHalvesAwayFromZeroAndAligns) {
  struct Case {
    double x;
    int w, d;
    const char* expected;
  } cases[] = {
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {0.125, 0, 2, "0.13"},
      {1.005, 0, 2, "1.01"},  // a half as written, although the double lies just below it
      {21.7948717, 0, 2, "21.79"},
      {3.0, 6, 1, "   3.0"},
      {123456.0, 3, 0, "123456"},
      {-0.04, 0, 1, "0.0"},
      {9.995, 0, 2, "10.00"},
      {0.5, 5, 2, " 0.50"},
      {999.5, 0, 0, "1000"},
      {1e20, 0, 0, "100000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fixed(c.x, c.w, c.d), c.expected) << c.x << " " << c.w << " " << c.d;
  }
  EXPECT_EQ(Fixed(static_cast<float>(12.5), 0, 0), "13");
  // A computed price of exactly 3.045 kr rounds up; a float's own error still counts.
  EXPECT_EQ(Fixed(14.5 * 210.0 / 1000.0, 0, 2), "3.05");
  EXPECT_EQ(Fixed(static_cast<float>(2.675), 0, 2), "2.67");
  EXPECT_EQ(Fixed(0.004, 0, 2), "0.00");
  EXPECT_EQ(Fixed(0.005, 0, 2), "0.01");
  EXPECT_EQ(Fixed(0.0, 4, 1), " 0.0");
  EXPECT_EQ(Fixed(-1e-300, 0, 1), "0.0");
  // No text of the program shows INF or NAN, whatever reaches the helpers.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Fixed(inf, 4, 1), "   -");
  EXPECT_EQ(Fixed(-inf, 0, 0), "-");
  EXPECT_EQ(Money(std::numeric_limits<double>::quiet_NaN(), ','), "-");
  EXPECT_EQ(Whole(1416.5), "1417");
  EXPECT_EQ(Whole(-0.4), "0");
}

// The fast path of everyday values agrees with the general one on a million values of every
// size the program shows: amounts, prices and percentages with their float noise, values
// next to halves and whole numbers, and decimals from 0 to 6.
TEST(Fixed, TheFastPathAgreesWithTheGeneralOne) {
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> exponent(-8.0, 12.0);
  std::uniform_int_distribution<int> decimals(0, 6), kind(0, 3), cents(0, 99999);
  for (int i = 0; i < 1000000; ++i) {
    const int d = decimals(random);
    double x = std::pow(10.0, exponent(random));
    switch (kind(random)) {
      case 1:
        x = static_cast<float>(x);
        break;  // a stored float
      case 2:
        x = (cents(random) + 0.5) / std::pow(10.0, d);
        break;  // a half as written
      case 3:
        x = cents(random) * 0.01 * 1.07;
        break;  // a computed price
      default:
        break;
    }
    if (i % 2) x = -x;
    ASSERT_EQ(Fixed(x, 0, d), FixedGeneral(x, d)) << std::hexfloat << x << " " << d;
  }
}

TEST(Money, UsesTheSeparatorAndSevenSignificantDigits) {
  EXPECT_EQ(Money(12.5, ','), "12,50");
  EXPECT_EQ(Money(12.5, '.'), "12.50");
  EXPECT_EQ(Money(0.005, ','), "0,01");
  EXPECT_EQ(Money(14.5 * 210.0 / 1000.0, ','), "3,05");
  EXPECT_EQ(Money(123456.789, ','), "123456,80");
  EXPECT_EQ(Money(12345678.0, ','), "1,234568E+07");
  EXPECT_EQ(FixedSep(1.5, 1, ','), "1,5");
}

TEST(Rounding, HalfEvenAndHalfAwayDiffer) {
  EXPECT_EQ(RoundHalfEven(18.5), 18);
  EXPECT_EQ(RoundHalfEven(19.5), 20);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfAwayFromZero(18.5), 19);
  EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3);
}

TEST(Windows1252, RoundTripsAndReplacesMissingCharacters) {
  const std::string all = [] {
    std::string s;
    for (int b = 1; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
  }();
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
  // Compared as chars: Debian's GoogleTest library cannot print a std::u8string.
  EXPECT_EQ(AsChars(ToUtf8("\xE5\xE4\xF6\x80")), AsChars(u8"åäö€"));
  EXPECT_EQ(FromUtf8(u8"Fett ≥ 3 %"), "Fett >= 3 %");
  EXPECT_EQ(FromUtf8(u8"β-karoten"), "?-karoten");
  EXPECT_EQ(FromUtf8(u8"\xC3"), "?");  // cut short
  EXPECT_EQ(FromUtf8(u8"a\xFF"
                     u8"b"),
            "a?b");                        // not UTF-8
  EXPECT_EQ(FromUtf8(u8"\xC0\xAF"), "?");  // overlong
  EXPECT_EQ("Mellanmål"_w, "Mellanm\xE5l");
}

// Windows-1252 text (std::string) and UTF-8 text (std::u8string) cannot be passed for each
// other: handing one to a conversion meant for the other does not compile.
template <class T>
concept ConvertsFromUtf8 = requires(T text) {
  FromUtf8(text);
};
template <class T>
concept ConvertsToUtf8 = requires(T text) {
  ToUtf8(text);
};
static_assert(ConvertsFromUtf8<std::u8string> && ConvertsFromUtf8<const char8_t*>);
static_assert(!ConvertsFromUtf8<std::string> && !ConvertsFromUtf8<std::string_view> &&
              !ConvertsFromUtf8<const char*>);
static_assert(ConvertsToUtf8<std::string> && ConvertsToUtf8<const char*>);
static_assert(!ConvertsToUtf8<std::u8string> && !ConvertsToUtf8<std::u8string_view>);

TEST(Windows1252, ConvertingIntoABufferCutsAsCuttingTheConvertedText) {
  // Runs of ASCII around Swedish letters, a two-character replacement at the limit,
  // malformed bytes, and limits inside, at and past the end.
  const std::u8string inputs[] = {u8"Smörgås med ost",
                                  u8"a≥b",
                                  u8"≥≥",
                                  u8"x\xC3",
                                  u8"ab\xFF"
                                  u8"cd",
                                  u8"",
                                  u8"Äpple"};
  std::string out = "an old text longer than any of these";
  for (const std::u8string& in : inputs) {
    for (std::size_t limit : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(3),
                              std::size_t(7), std::string::npos}) {
      AssignFromUtf8(out, in, limit);
      EXPECT_EQ(out, Cut(FromUtf8(in), limit)) << AsChars(in) << " " << limit;
    }
  }
}

TEST(UpperCase, SwedishAndPasswordRules) {
  EXPECT_EQ(UpperSwedish("äpple, åsna, öl, café"_w), "ÄPPLE, ÅSNA, ÖL, CAFÉ"_w);
  EXPECT_EQ(UpperSwedish("\xFF\x9A\xF7\xDF"), "\x9F\x8A\xF7\xDF");  // ÿ š ÷ ß
  EXPECT_EQ(UpperAscii("valnotr åäö 1"_w), "VALNOTR åäö 1"_w);
}

TEST(Occurs, EmptyTextOccursNowhere) {
  EXPECT_FALSE(Occurs("", "abc"));
  EXPECT_TRUE(Occurs("B", "ABC"));
  EXPECT_FALSE(Occurs("ABCD", "ABC"));
}

}  // namespace nv
