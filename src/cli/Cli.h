#pragma once
// nutrival-cli: the program's core without a window. Each command declares its arguments on
// its own subcommand of the parser and returns what runs it once they are parsed; the global
// options reach it when it runs.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace nv::cli {

struct GlobalOptions {
  std::filesystem::path workdir = ".";  // run as if started in this directory
  char decimalSeparator = 0;            // 0: from the locale
  std::string date;                     // fixed "today" text; empty: the real date
};

// A command with its arguments parsed: the exit code.
using Run = std::function<int(const GlobalOptions&)>;

struct CommandInfo {
  const char* name;
  const char* summary;                // the line in the overview of commands
  Run (*declare)(CLI::App& command);  // declares the arguments, returns what runs the command
};

// A mistake in the call that only the command can see. Thrown before the command touches any
// file; nutrival-cli prints it as it prints the parser's refusals and exits 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Prints a message of the program to standard error, as a UTF-8 line.
void PrintMessage(const std::string& message);
// PrintMessage, and the exit code 1 or 2 to return.
int Fail(const std::string& message, int code = 1);

// The commands.
Run DeclareInit(CLI::App& command);
Run DeclareUpdateNorms(CLI::App& command);
Run DeclareImportFoods(CLI::App& command);
Run DeclareTotals(CLI::App& command);
Run DeclareTop(CLI::App& command);
Run DeclareGuidelines(CLI::App& command);
Run DeclareReport(CLI::App& command);
Run DeclareAdvice(CLI::App& command);
Run DeclareShopping(CLI::App& command);
Run DeclarePlan(CLI::App& command);

// The shipped norm sets' ids, newest first, and as "nnr2023|nnr2012" for the help.
std::vector<std::string> NormSetIdList();
std::string NormSetChoices();

}  // namespace nv::cli
