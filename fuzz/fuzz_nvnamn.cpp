// The nutrient catalogue nvnamn.txt: a catalogue or the format error, never more than the
// field sizes in an entry.
#include "WorkingFileFuzz.h"
#include "core/catalogue/NutrientCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::SessionWithFile("nvnamn-fuzz.txt", data, size);
  nv::NutrientCatalogue catalogue{};
  nv::LoadNutrientCatalogue(s.File("nvnamn-fuzz.txt"), catalogue);
  for (const auto& n : catalogue) {
    if (n.ShortName.size() > 12 || n.LabelName.size() > 12 || n.Unit.size() > 2 || n.Decimals > 9)
      __builtin_trap();
  }
  return 0;
}
