#pragma once
// The one way an operation of the program fails: it returns its value or the reason it
// could not, a message in the program's words. tl::expected rather than std::expected,
// because the sanitised and fuzzing builds use clang with GCC 12's library, which lacks
// the latter.
//
// A message is program text, Windows-1252 like every other text of the core, and so is the
// `error` of a report that carries one: any message can go to the Dialogs port or into
// another message as it is. A piece that comes from a UTF-8 source (a cell of an imported
// file, a file name, a library's error text) is converted with FromUtf8 when the message is
// made; only the borders convert a message back (the terminal, Qt, JSON).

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
