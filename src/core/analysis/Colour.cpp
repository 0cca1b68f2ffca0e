#include "core/analysis/Colour.h"

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

double Linear(std::uint8_t channel) {
  const double v = channel / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// A channel k/255 of the way from `from` to `to`, rounded toward `to` so that each step
// moves at least as far as asked.
std::uint8_t Toward(std::uint8_t from, std::uint8_t to, int k) {
  const int v = from * (255 - k) + to * k;
  return static_cast<std::uint8_t>(to > from ? (v + 254) / 255 : v / 255);
}

}  // namespace

double RelativeLuminance(Rgb c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Legible(Rgb ink, Rgb background, double ratio) {
  if (ContrastRatio(ink, background) >= ratio) return ink;
  // Black or white, whichever stands out more; one of them keeps 4.5 : 1 on any background.
  const Rgb end =
      ContrastRatio(colour::Black, background) >= ContrastRatio(colour::White, background)
          ? colour::Black
          : colour::White;
  for (int k = 1; k < 255; ++k) {
    const Rgb shade{Toward(ink.r, end.r, k), Toward(ink.g, end.g, k), Toward(ink.b, end.b, k)};
    if (ContrastRatio(shade, background) >= ratio) return shade;
  }
  return end;
}

}  // namespace nv
