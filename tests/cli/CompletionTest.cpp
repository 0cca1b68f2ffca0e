// The bash completion of nutrival-cli, run in bash on the built program.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "CliRun.h"

namespace nv::test {
namespace {

// What completing the last word of typed (after "nutrival-cli ") offers, run in dir.
std::set<std::string> Complete(const std::string& typed, const std::filesystem::path& dir) {
  std::vector<std::string> words{NUTRIVAL_CLI};
  std::istringstream in(typed);
  for (std::string w; in >> w;) words.push_back(w);
  // A trailing space, or nothing typed at all, means a new empty word is being completed: "report
  // --scope " gives the words cli, report, --scope, "".
  if (typed.empty() || typed.back() == ' ') words.push_back("");
  // The words reach the script as its arguments, after the completion file.
  TempDir scripts;
  // The script sources the completion file passed as $1, shifts it away, and turns the remaining
  // arguments into COMP_WORDS, with COMP_CWORD as the index of the last one.
  WriteFile(scripts / "complete.sh",
            "source \"$1\"\nshift\nCOMP_WORDS=(\"$@\")\nCOMP_CWORD=$(($# - 1))\n"
            "_nutrival_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n");
  std::vector<std::string> args = {
      (scripts / "complete.sh").string(),
      std::string(NUTRIVAL_SOURCE) + "/packaging/nutrival-cli.bash-completion"};
  args.insert(args.end(), words.begin(), words.end());
  // Running in dir lets file-name completion see the files made by the test.
  const auto r = RunProgram("bash", args, dir);
  EXPECT_EQ(r.code, 0) << r.err;
  std::set<std::string> offered;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    // When COMPREPLY is empty, printf still prints one bare newline; skipping empty lines turns
    // that into an empty set.
    if (!line.empty()) offered.insert(line);
  }
  return offered;
}

using Words = std::set<std::string>;

// "totals " offers the .dkal file and the directory but not the .txt file, "init " offers only
// directories, and --day offers nothing at all.
TEST(Completion, OffersCommandsOptionsAndTheirValuesFromTheHelp) {
  TempDir dir;
  WriteFile(dir / "vecka.dkal", "");
  WriteFile(dir / "vecka.txt", "");
  std::filesystem::create_directory(dir / "plan");
  const struct {
    const char* typed;
    Words offered;
  } cases[] = {
      {"re", {"report"}},
      {"--workdir . to", {"totals", "top"}},
      {"report --sc", {"--scope"}},
      {"report --scope ", {"meal", "day", "all"}},
      {"--workdir w report --format p", {"pdf"}},
      {"top --per", {"--per-100g", "--per-portion"}},
      {"totals --w", {"--workdir"}},
      {"totals ", {"vecka.dkal", "plan"}},
      {"init ", {"plan"}},
      {"report vecka.dkal --day ", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Complete(c.typed, dir.path()), c.offered) << c.typed;
  }
  const Words commands = Complete("", dir.path());
  for (const char* command : {"init", "import-foods", "totals", "top", "report", "advice"}) {
    EXPECT_TRUE(commands.count(command)) << command;
  }
  const Words init = Complete("init --", dir.path());
  for (const char* option : {"--data", "--help", "--workdir", "--version"}) {
    EXPECT_TRUE(init.count(option)) << option;
  }
}

}  // namespace
}  // namespace nv::test
