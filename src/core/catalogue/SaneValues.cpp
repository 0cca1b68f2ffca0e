#include "core/catalogue/SaneValues.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace nv {

double MaxPer100g(int n) {
  // Retinol, carotene, vitamin A, D, B12, folate and selenium are in micrograms.
  constexpr int kMicrograms[] = {22, 23, 24, 25, 33, 64, 65};
  // Vitamin E to B6, the minerals and cholesterol are in milligrams.
  constexpr int kMilligrams[] = {26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 44};
  auto in = [n](const auto& list) {
    return std::find(std::begin(list), std::end(list), n) != std::end(list);
  };
  if (n == 15) return 4'000.0;  // kJ: fat gives 3 700 per 100 g
  if (n == 16) return 1'000.0;  // kcal
  if (in(kMicrograms)) return 1e8;
  if (in(kMilligrams)) return 1e5;
  return 100.0;  // grams
}

bool InRange(double value, double max) {
  return std::isfinite(value) && value >= 0 && value <= max;
}

double SaneOrZero(double value, double max) {
  return InRange(value, max) ? value : 0.0;
}

}  // namespace nv
