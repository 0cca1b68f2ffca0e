#pragma once
// The three small records the analysis and the reports read: the person's current daily
// requirement, the nutrients chosen for display, and the program settings.

#include <array>
#include <string>

#include "core/catalogue/NutrientCatalogue.h"

namespace nv {

inline constexpr const char* kStandardNorm = "standardnorm";
inline constexpr const char* kActivityNorm = "aktivnorm";

struct TCurrentNorm {
  std::string NormKind = kStandardNorm;
  std::string NormName;  // at most 80
  std::string PersonText;
  std::array<float, kNutrientCount> Requirement{};
  // True where the value is an upper limit ("högst": under it is fine, over it a warning)
  // rather than a need.
  std::array<bool, kNutrientCount> Limit{};

  TCurrentNorm() { Requirement.fill(100.0f); }
  bool operator==(const TCurrentNorm&) const = default;
};

constexpr std::size_t kNormNameLength = 80;

struct TNutrientSelection {
  std::array<bool, kLastNutrient + 1> Selected{};  // by nutrient number 0..65
  int SelectedCount = 0;

  // Counts the selected numbers 15..65.
  int Count() const {
    int n = 0;
    for (int i = kFirstNutrient; i <= kLastNutrient; ++i) n += Selected[i] ? 1 : 0;
    return n;
  }
  bool operator==(const TNutrientSelection&) const = default;
};

struct TCalcSettings {
  std::array<float, 4> MealShare = {0.25f, 0.30f, 0.30f, 0.15f};
  float IdealProteinPct = 15.0f;
  float IdealFatPct = 30.0f;
  float IdealCarbohydratePct = 55.0f;
  float IdealSaturatedPct = 10.0f;
  float IdealMonounsaturatedPct = 12.5f;
  float IdealPolyunsaturatedPct = 7.5f;
  bool PricesLocked = false;
  bool operator==(const TCalcSettings&) const = default;
};

}  // namespace nv
