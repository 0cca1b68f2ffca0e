// The nutrient selection nvval.txt, followed by the recalculation that shows it.
#include "WorkingFileFuzz.h"
#include "core/person/NutrientSelection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::SessionWithFile("nvval.txt", data, size);
  s.Person.SetSelection(nv::LoadNutrientSelection(s.Ui, s.Dir));
  if (s.Person.Selection().Count() > nv::kNutrientCount) __builtin_trap();
  s.Analysis.Recalculate(s.Doc.Plan(), s.Person.Norm());
  nv::fuzz::RequireFiniteTotals(s);
  return 0;
}
