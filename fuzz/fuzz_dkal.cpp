// The .dkal reader: the first line decides between the current and the first-generation
// format, as the loader does; the plan is written back and recalculated afterwards.
#include <cstdint>

#include "FuzzSession.h"
#include "core/app/RecalculateAndRefresh.h"
#include "core/files/CalculationFiles.h"
#include "core/text/LineSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::FuzzSession();
  nv::ClearPlan(s.Doc.Plan);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  nv::TextLines probe(bytes);
  const std::string first = probe.Next();
  if (first == "100") {
    nv::ReadPlanBlocks(s, probe, 99);
  } else {
    nv::TextLines in(bytes);
    nv::ReadFirstGenerationRows(s, in);
  }
  nv::Recalculate(s);
  nv::fuzz::RequireFiniteTotals(s);
  nv::PlanFileLines(s);
  return 0;
}
