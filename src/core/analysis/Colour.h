#pragma once
// Colours of the views as plain RGB, so the core can say what colour a bar, slice, grid row
// or caption has without knowing the GUI toolkit.

#include <cstdint>

namespace nv {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colour {
constexpr Rgb Black{0, 0, 0};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 128, 0};
constexpr Rgb Fuchsia{255, 0, 255};
constexpr Rgb Purple{128, 0, 128};
constexpr Rgb Lime{0, 255, 0};
constexpr Rgb Gray{128, 128, 128};
constexpr Rgb Aqua{0, 255, 255};
constexpr Rgb Silver{192, 192, 192};
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb LightGreen{128, 255, 128};
constexpr Rgb DarkPurple{64, 0, 64};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Chartreuse{128, 255, 0};
}  // namespace colour

// Relative luminance as WCAG defines it: 0 for black, 1 for white.
double RelativeLuminance(Rgb c);
// WCAG contrast ratio of two colours, 1 (none) to 21 (black on white).
double ContrastRatio(Rgb a, Rgb b);
// The least contrast text must keep against what it sits on.
constexpr double kTextContrast = 4.5;
// The ink itself when it reads at the ratio against the background; otherwise the ink shaded
// toward black (on a light background) or white (on a dark one) just as far as needed.
Rgb Legible(Rgb ink, Rgb background, double ratio = kTextContrast);

}  // namespace nv
