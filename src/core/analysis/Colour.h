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
}  // namespace colour

}  // namespace nv
