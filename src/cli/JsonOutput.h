#pragma once
// What the commands' JSON shares: one object type that keeps its keys in the order written,
// and numbers with the digits a 32-bit float holds.

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/plan/DietPlan.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {

using Json = nlohmann::ordered_json;

// A float with its six significant digits (FLT_DIG), so that a sum reads 19.42 and not
// 19.419998, the noise of its binary value.
inline double JsonNumber(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", FLT_DIG, static_cast<double>(v));
  return std::strtod(text, nullptr);
}

// A food row of the plan as the program keeps it: where it stands, the food, its amount and
// unit, its price.
inline Json RowJson(int r, const TMealRow& row) {
  return Json{{"row", r},
              {"code", Utf8Chars(row.Code)},
              {"name", Utf8Chars(row.Name)},
              {"grams", JsonNumber(row.Grams)},
              {"unit", Utf8Chars(row.Unit)},
              {"unitGrams", JsonNumber(row.UnitGrams)},
              {"pricePerKg", JsonNumber(row.PricePerKg)}};
}

}  // namespace nv::cli
