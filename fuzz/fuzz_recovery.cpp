// The reader of the recovery copy; what it accepts must be a plan the program can show.
#include <cstdint>

#include "core/files/RecoveryCopy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto copy =
      nv::ParseRecoveryCopy(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!copy) return 0;
  const nv::RecoveryPosition& p = copy->Position;
  if (p.Day < 0 || p.Day >= nv::kDays || p.Meal < 0 || p.Meal >= nv::kMeals || p.Row < 0 ||
      p.Row >= nv::kRows) {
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
