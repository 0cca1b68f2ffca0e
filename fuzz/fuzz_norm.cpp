// The .norm reader; the values read are written again as the saver writes them.
#include <cmath>
#include <cstdint>

#include "core/files/CalculationFiles.h"
#include "core/text/LineSource.h"
#include "core/text/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::TCurrentNorm norm;
  nv::TextLines in(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string kind = nv::ReadNormLines(in, norm);
  if (norm.NormName.size() > nv::kNormNameLength) __builtin_trap();
  for (float v : norm.Requirement) {
    if (!std::isfinite(v) || v < 0) __builtin_trap();
    nv::Fixed(v, 0, 3);
  }
  return 0;
}
