// The .xlsx reader on arbitrary bytes: cells or a refusal, never more held than the
// import's limits allow.
#include <cstdint>
#include <string_view>

#include "core/catalogue/ImportBudget.h"
#include "import/XlsxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto cells = nv::ReadXlsxData(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!cells) {
    if (cells.error().empty()) __builtin_trap();
    return 0;
  }
  if (cells->rows.size() > nv::ImportLimits::kRows) __builtin_trap();
  for (const auto& row : cells->rows) {
    if (row.size() > nv::ImportLimits::kColumns) __builtin_trap();
  }
  return 0;
}
