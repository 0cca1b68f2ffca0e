#pragma once
// The 51 nutrients, numbered 15..65: their names, units and decimals, read once at start
// from nvnamn.txt and only read afterwards (chart labels, number views, reports).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/text/Result.h"

namespace nv {

constexpr int kFirstNutrient = 15;
constexpr int kLastNutrient = 65;
constexpr int kNutrientCount = 51;

// Nutrient numbers the analysis relies on.
namespace nutrient {
constexpr int EnergyKj = 15;
constexpr int EnergyKcal = 16;
constexpr int Water = 17;
constexpr int Ash = 18;
constexpr int Protein = 19;
constexpr int Fat = 20;
constexpr int Carbohydrate = 21;
constexpr int VitaminC = 28;
constexpr int Calcium = 34;
constexpr int Iron = 36;
constexpr int Sodium = 38;
constexpr int Saturated = 41;
constexpr int Monounsaturated = 42;
constexpr int Polyunsaturated = 43;
constexpr int Fibre = 48;
constexpr int Alcohol = 49;
}  // namespace nutrient

// Slot of nutrient N in every array of 51 values.
constexpr int Slot(int n) {
  return n - kFirstNutrient;
}

struct TNutrientInfo {
  std::string ShortName;  // at most 12: the name without its unit
  std::string LabelName;  // at most 12: name and unit
  std::string Unit;       // at most 2
  std::uint8_t Decimals = 0;
};

// Indexed by nutrient number 0..65; the program uses 15..65.
using NutrientCatalogue = std::array<TNutrientInfo, kLastNutrient + 1>;

inline constexpr const char* kCatalogueFormatError = "Fel i namnfilen nvnamn.txt";

// Reads nvnamn.txt into catalogue. On failure the message to show before the program
// ends: "Fel i namnfilen nvnamn.txt" for a format error, or a message naming the file when
// it cannot be opened.
Status LoadNutrientCatalogue(const std::filesystem::path& file, NutrientCatalogue& catalogue);

}  // namespace nv
