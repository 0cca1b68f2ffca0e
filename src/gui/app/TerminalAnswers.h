#pragma once
// What nutrival answers on the terminal without opening a window or needing a display:
// --help and --version. Every other argument goes to Qt first (-platform, -style, …); what
// Qt leaves is a calculation to open, or a mistake.

#include <optional>
#include <string>

namespace nv {

// Prints the answer and returns the exit code when the arguments ask for one, else nullopt.
std::optional<int> AnswerOnTerminal(int argc, const char* const* argv);

// The arguments Qt left: the calculation to open (empty: none), or, for an unknown option or
// a second file, the exit code 2 after a line saying what is wrong and a hint to the help.
struct DesktopArguments {
  std::string file;
  std::optional<int> refused;
};
DesktopArguments ReadDesktopArguments(int argc, const char* const* argv);

}  // namespace nv
