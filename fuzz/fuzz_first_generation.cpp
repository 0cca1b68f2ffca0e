// The first-generation plan reader (no header, code and grams for every row).
#include <cstdint>

#include "FuzzSession.h"
#include "core/files/CalculationFiles.h"
#include "core/text/LineSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::FuzzSession();
  nv::TDietPlan plan;
  nv::ClearPlan(plan);
  nv::TextLines in(std::string_view(reinterpret_cast<const char*>(data), size));
  nv::ReadFirstGenerationRows(s.Ui, s.Ref, in, plan);
  s.Doc.SetPlan(plan);  // recalculated as the step ends
  nv::fuzz::RequireFiniteTotals(s);
  return 0;
}
