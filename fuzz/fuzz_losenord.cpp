// The password file losenord.txt: the built-in password or an upper-cased first line.
#include "WorkingFileFuzz.h"
#include "core/app/WorkingFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nv::Session& s = nv::fuzz::SessionWithFile("losenord.txt", data, size);
  nv::ReadPasswordFile(s);
  if (s.EditPassword.size() < 2) __builtin_trap();
  for (char c : s.EditPassword) {
    if (c >= 'a' && c <= 'z') __builtin_trap();
  }
  return 0;
}
