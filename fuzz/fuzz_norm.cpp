// The .norm reader; the values and limits read are written again as the saver writes them.
#include <cmath>
#include <cstdint>

#include "core/files/CalculationFiles.h"
#include "core/person/Norms.h"
#include "core/text/LineSource.h"
#include "core/text/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::TCurrentNorm norm;
  nv::TextLines in(std::string_view(reinterpret_cast<const char*>(data), size));
  const nv::NormLines read = nv::ReadNormLines(in, norm);
  if (norm.NormName.size() > nv::kNormNameLength) __builtin_trap();
  // The limits read are the ones a save writes again.
  nv::TCurrentNorm again;
  nv::ReadLimitsLine(nv::LimitsLine(norm), again);
  if (again.Limit != norm.Limit) __builtin_trap();
  for (std::size_t line : read.Insane) {
    if (line < 13 || line > 63) __builtin_trap();
  }
  for (float v : norm.Requirement) {
    if (!std::isfinite(v) || v < 0) __builtin_trap();
    nv::Fixed(v, 0, 3);
  }
  return 0;
}
