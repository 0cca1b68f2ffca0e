// The settings nutrival.para, with the recalculation their loading runs: the shares read
// must never make a requirement or a sum infinite.
#include "WorkingFileFuzz.h"
#include "core/person/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::SessionWithFile("nutrival.para", data, size);
  s.Person.SetSettings(nv::LoadSettings(s.Ui, s.Dir).Settings);
  nv::fuzz::RequireFiniteTotals(s);
  return 0;
}
