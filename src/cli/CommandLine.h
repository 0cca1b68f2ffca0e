#pragma once
// nutrival-cli's command line: the global options, a subcommand per command, the help, and
// every mistake in a call answered alike: one line saying what is wrong, a hint to the
// help, exit code 2. Nothing is read or written before the whole call has been accepted.

#include <span>

#include "cli/Cli.h"

namespace nv::cli {

// Parses the call and runs the command it names: the exit code.
int RunCommandLine(std::span<const CommandInfo> commands, int argc, const char* const* argv);

}  // namespace nv::cli
