// normer.csv: the rows of the norms table, refused with a message or every one complete
// and within what a requirement can be.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/catalogue/SaneValues.h"
#include "core/catalogue/TableSchema.h"
#include "core/setup/WorkingDirectory.h"
#include "core/text/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto cells = nv::ParseCsv(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!cells) return 0;
  const auto rows = nv::NormRowsFromCsv(*cells, "normer.csv");
  if (!rows) {
    if (rows.error().empty()) __builtin_trap();
    return 0;
  }
  const std::size_t width = nv::NormsTableDef().fields.size();
  for (const auto& row : *rows) {
    if (row.size() != width || row[0].empty()) __builtin_trap();
    for (std::size_t i = 14; i <= 64; ++i) {
      if (!row[i].empty() && !nv::InRange(nv::ParseNumber(row[i]), nv::kMaxRequirement)) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
