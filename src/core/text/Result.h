#pragma once
// The one way an operation of the program fails: it returns its value or the reason it
// could not, a message in the program's words. tl::expected rather than std::expected,
// because the sanitised and fuzzing builds use clang with GCC 12's library, which lacks
// the latter.

#include <string>
#include <tl/expected.hpp>
#include <utility>

namespace nv {

// A value, or the message why there is none.
template <class T>
using Result = tl::expected<T, std::string>;

// Success, or the message why not.
using Status = Result<void>;

// The failure to return from a function giving a Result or a Status.
inline tl::unexpected<std::string> Failure(std::string message) {
  return tl::unexpected<std::string>(std::move(message));
}

}  // namespace nv
