// The .akt reader with the recomputation it triggers (BMR, activity norm, Recalculate).
#include <cstdint>

#include "FuzzSession.h"
#include "core/app/PersonCommands.h"
#include "core/person/ActivityFile.h"
#include "core/text/LineSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::FuzzSession();
  nv::TActivityList list;
  nv::TextLines in(std::string_view(reinterpret_cast<const char*>(data), size));
  if (nv::ReadActivityLines(list, in)) nv::ApplyActivities(s, list);
  nv::fuzz::RequireFiniteTotals(s);
  if (nv::ActivityListLines(s.Person.Activities()).size() != 120) __builtin_trap();
  return 0;
}
