#pragma once
// nutrival-cli: the program's core without a window. Each command is a function that gets
// its arguments (after the command word) and the global options.

#include <filesystem>
#include <string>
#include <vector>

namespace nv::cli {

struct GlobalOptions {
  std::filesystem::path workdir = ".";  // run as if started in this directory
  char decimalSeparator = 0;            // 0: from the locale
  std::string date;                     // fixed "today" text; empty: the real date
};

using Args = std::vector<std::string>;
using Command = int (*)(const GlobalOptions&, const Args&);

struct CommandInfo {
  const char* name;
  const char* usage;
  Command run;
};

// The commands.
int RunTotals(const GlobalOptions& options, const Args& args);

// Prints a UTF-8 line to standard error and returns the exit code 1 or 2.
int Fail(const std::string& utf8Message, int code = 1);

// The commands.
int RunInit(const GlobalOptions& options, const Args& args);
int RunImportFoods(const GlobalOptions& options, const Args& args);
int RunTop(const GlobalOptions& options, const Args& args);
int RunReport(const GlobalOptions& options, const Args& args);
int RunAdvice(const GlobalOptions& options, const Args& args);
int RunShopping(const GlobalOptions& options, const Args& args);

}  // namespace nv::cli
