// The reader of the recovery copy; what it accepts must be a plan the program can show.
#include <cstdint>

#include "core/files/RecoveryCopy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto copy =
      nv::ParseRecoveryCopy(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!copy) return 0;
  const nv::EditPosition& p = copy->Position;
  if (p.CurrentDay < 0 || p.CurrentDay >= nv::kDays || p.CurrentMeal < 0 ||
      p.CurrentMeal >= nv::kMeals || p.CurrentRow < 0 || p.CurrentRow >= nv::kRows) {
    __builtin_trap();
  }
  for (const auto& day : copy->Plan.Days)
    for (const auto& meal : day)
      for (const nv::TMealRow& row : meal) {
        if (row.Code.size() > nv::kCodeLength || row.Name.size() > nv::kNameLength)
          __builtin_trap();
      }
  return 0;
}
