// The advice texts info.txt, and the advice of a day composed from them.
#include "WorkingFileFuzz.h"
#include "core/advice/AdviceTexts.h"
#include "core/advice/Tips.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::SessionWithFile("info.txt", data, size);
  s.Ref.AdviceLines = nv::LoadAdviceTexts(s.Ui, s.Dir);
  nv::ComputeTips(s.Analysis, s.Doc.Day(), s.Ref);
  return 0;
}
