#pragma once
// What the salt window shows: the day's (or the period's daily) salt from its sodium, as
// two text lines and a bar of 0..20 grams beside the fixed women's and men's scales.

#include <array>
#include <string>

#include "core/analysis/Colour.h"

namespace nv {
class AnalysisResults;

struct SaltView {
  std::array<std::string, 2> Lines;
  double Grams = 0.0;   // salt, 0.0025 g per mg of sodium
  int BarPosition = 0;  // grams rounded half to even, limited to 0..20
};

constexpr int kSaltBarMaximum = 20;

// The salt of a day (0..6), or the period's daily average in scope "Dagar".
SaltView SaltOf(const AnalysisResults& analysis, int day);

// The fixed scales beside the bar, at 25 pixels per gram: "Kvinna" above it, "Man" below.
struct SaltBand {
  double FromGrams = 0.0, ToGrams = 0.0;
  Rgb Colour;
  std::string Text;
};
struct SaltScale {
  std::string RowLabel;
  std::array<SaltBand, 4> Bands;
};
const std::array<SaltScale, 2>& SaltScales();

}  // namespace nv
