#pragma once
// What the salt window shows: the day's (or the period's daily) salt from its sodium, as
// two text lines and a bar of 0..20 grams beside the fixed women's and men's scales.

#include <array>
#include <string>

namespace nv {
class Session;

struct SaltView {
  std::array<std::string, 2> Lines;
  double Grams = 0.0;  // salt, 0.0025 g per mg of sodium
  int BarPosition = 0; // grams rounded half to even, limited to 0..20
};

constexpr int kSaltBarMaximum = 20;

SaltView SaltOf(const Session& session);

}  // namespace nv
