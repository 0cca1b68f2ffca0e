// The .dkal reader: the first line decides between the current and the first-generation
// format, as the loader does; the plan is written back and recalculated afterwards.
#include <cstdint>

#include "FuzzSession.h"
#include "core/files/CalculationFiles.h"
#include "core/text/LineSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::FuzzSession();
  nv::TDietPlan plan;
  nv::ClearPlan(plan);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  nv::TextLines probe(bytes);
  const std::string first = probe.Next();
  if (first == "100") {
    nv::ReadPlanBlocks(s.Ui, s.Ref, probe, 99, plan);
  } else {
    nv::TextLines in(bytes);
    nv::ReadFirstGenerationRows(s.Ui, s.Ref, in, plan);
  }
  s.Doc.SetPlan(plan);  // recalculated as the step ends
  nv::fuzz::RequireFiniteTotals(s);
  nv::PlanFileLines(s.Doc.Plan(), "2026-12-12");
  return 0;
}
