#pragma once
// What nutrival answers on the terminal without opening a window or needing a display:
// --help and --version. Every other argument goes to Qt as before (-platform, -style, …).

#include <optional>

namespace nv {

// Prints the answer and returns the exit code when the arguments ask for one, else nullopt.
std::optional<int> AnswerOnTerminal(int argc, const char* const* argv);

}  // namespace nv
