// The directories file initdir.txt, and the paths the session makes of its two lines.
#include "WorkingFileFuzz.h"
#include "core/app/WorkingFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::SessionWithFile("initdir.txt", data, size);
  nv::ReadInitDir(s);
  s.WorkDirPath();
  s.DatabaseDirPath();
  // The next input starts from the defaults again.
  s.WorkDir = ".";
  s.DatabaseDir = ".";
  return 0;
}
