// The .recept reader: records placed into a meal whose first byte-chosen rows hold foods;
// every row read must survive writing and reading again unchanged.
#include <cstdint>
#include <cstring>

#include "FuzzSession.h"
#include "core/files/Recipes.h"

namespace {

bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool Same(const nv::TMealRow& a, const nv::TMealRow& b) {
  if (a.Code != b.Code || a.Name != b.Name || a.Unit != b.Unit || a.Spare != b.Spare) return false;
  if (!SameBits(a.UnitGrams, b.UnitGrams) || !SameBits(a.Grams, b.Grams) ||
      !SameBits(a.PricePerKg, b.PricePerKg)) {
    return false;
  }
  for (std::size_t k = 0; k < a.AltUnit.size(); ++k) {
    if (a.AltUnit[k].Name != b.AltUnit[k].Name ||
        !SameBits(a.AltUnit[k].Grams, b.AltUnit[k].Grams)) {
      return false;
    }
  }
  for (std::size_t i = 0; i < a.Per100g.size(); ++i) {
    if (!SameBits(a.Per100g[i], b.Per100g[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::FuzzSession();
  nv::TDietPlan plan;
  nv::ClearPlan(plan);
  const int filled = size > 0 ? data[0] % 31 : 0;
  for (int r = 1; r <= filled && r <= nv::kLastFoodRow; ++r) plan.Row(3, 1, r).Code = "101";
  s.Doc.SetPlan(plan);
  s.Doc.SelectDay(3);
  s.Doc.SelectMeal(1);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  nv::LoadRecipeData(s.Ui, s.Doc, bytes, size / nv::kRecipeRecordSize);
  for (const nv::TMealRow& row : s.Doc.Meal(3, 1)) {
    if (!Same(nv::DecodeRecipeRecord(nv::EncodeRecipeRecord(row)), row)) __builtin_trap();
  }
  nv::fuzz::RequireFiniteTotals(s);
  return 0;
}
