#pragma once
// The readers of the small working files read by bare name from the working directory:
// each target writes the input there and runs the reader on the shared session.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSession.h"

namespace nv::fuzz {

// The input as the working file `name` of the fuzz session's directory.
inline Session& SessionWithFile(const char* name, const std::uint8_t* data, std::size_t size) {
  Session& s = FuzzSession();
  test::WriteFile(s.File(name), std::string_view(reinterpret_cast<const char*>(data), size));
  return s;
}

}  // namespace nv::fuzz
