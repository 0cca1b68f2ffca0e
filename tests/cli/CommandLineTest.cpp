// How nutrival-cli and nutrival answer a call: help, version, and every mistake in the call
// refused alike before any file is touched.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "CliRun.h"
#include "version.h"

namespace nv::test {
namespace {

// Each test that gives a fresh TempDir as --workdir ends with this check, which proves the call
// wrote nothing there; the throwing std::filesystem::is_empty also fails the test if the directory
// has gone.
bool IsEmptyDirectory(const std::filesystem::path& dir) {
  return std::filesystem::is_empty(dir);
}

// The command names listed in the overview.
std::vector<std::string> Commands() {
  const auto r = RunCli({"--help"});
  std::vector<std::string> names;
  // The heading "\nKommandon:\n" is 12 characters, so the text read starts on the line just after
  // it; without that heading the list is empty and the first test's ASSERT stops it.
  const std::size_t start = r.out.find("\nKommandon:\n");
  if (start == std::string::npos) return names;
  std::istringstream lines(r.out.substr(start + 12));
  // Only lines indented by two spaces are command lines; the first other line, such as a blank
  // one, ends the list.
  for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;) {
    // The name runs from column 2 to the next space: "  totals FIL.dkal" gives "totals"; a line
    // with no further space keeps the rest of the line.
    names.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  return names;
}

// Help must win over whatever else is on the line, even a positional argument or an option the
// command might refuse, and it must still leave the working directory empty.
TEST(CommandLine, HelpOfTheToolAndOfEachCommandTouchesNoFile) {
  const auto commands = Commands();
  for (const char* known : {"init", "import-foods", "totals", "top", "report", "advice"}) {
    ASSERT_NE(std::find(commands.begin(), commands.end(), known), commands.end()) << known;
  }
  TempDir dir;
  for (const std::string& call : {std::string("--help"), std::string("-h")}) {
    const auto r = RunCli({"--workdir", dir.path().string(), call});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("Användning: nutrival-cli [globala flaggor] KOMMANDO", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
  }
  // Every command the overview lists is tried, so a command added to the help is checked without
  // changing this test.
  for (const std::string& command : commands) {
    for (const std::vector<std::string>& call : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"17", "--help"}, {"--day", "9", "-h"}}) {
      std::vector<std::string> args = {"--workdir", dir.path().string(), command};
      args.insert(args.end(), call.begin(), call.end());
      const auto r = RunCli(args);
      EXPECT_EQ(r.code, 0) << Joined(args);
      EXPECT_EQ(r.out.rfind("Användning: nutrival-cli [globala flaggor] " + command, 0), 0u)
          << r.out;
      EXPECT_NE(r.out.find("\nFlaggor:\n"), std::string::npos) << r.out;
      EXPECT_EQ(r.err, "");
    }
  }
  EXPECT_TRUE(IsEmptyDirectory(dir.path()));
}

// A mistake in the call exits 2, prints nothing on standard output, and writes one line on
// standard error followed by a hint that names the right help.
TEST(CommandLine, EveryMistakeInTheCallIsOneLineAndAHintWithExitCode2) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
    const char* help;  // the command whose help the hint names
  };
  const Case cases[] = {
      {{}, "ett kommando saknas", ""},
      {{"frobnicate"}, "okänt kommando 'frobnicate'", ""},
      {{"--bogus"}, "okänd flagga '--bogus'", ""},
      {{"init"}, "KATALOG saknas", "init"},
      {{"init", "a", "b"}, "oväntat argument 'b'", "init"},
      {{"init", "--frob", "a"}, "okänd flagga '--frob'", "init"},
      {{"import-foods", "--data"}, "--data behöver ett värde", "import-foods"},
      {{"totals"}, "FIL.dkal saknas", "totals"},
      {{"totals", "a.dkal", "--xml"}, "okänd flagga '--xml'", "totals"},
      {{"top", "17"}, "N tar ett näringsämne från 15 till 65 utom 17 och 18, inte '17'", "top"},
      {{"top", "19x"}, "N tar ett näringsämne från 15 till 65 utom 17 och 18, inte '19x'", "top"},
      {{"top", "19", "--per-100g", "--per-portion"},
       "--per-100g och --per-portion går inte att ge tillsammans",
       "top"},
      {{"report", "a.dkal", "--scope", "week"},
       "--scope tar meal, day eller all, inte 'week'",
       "report"},
      {{"report", "a.dkal", "--day", "8"},
       "--day tar ett heltal från 1 till 7, inte '8'",
       "report"},
      {{"report", "a.dkal", "--detail"}, "--detail behöver ett värde", "report"},
      {{"report", "a.dkal", "--format", "doc", "-o", "x"},
       "--format tar text, pdf, rtf, xlsx eller html, inte 'doc'",
       "report"},
      {{"report", "a.dkal", "--format", "pdf"}, "--format pdf behöver -o FIL", "report"},
      {{"report", "a.dkal", "--price=yes"}, "--price tar inget värde", "report"},
      {{"advice", "a.dkal", "--day", "0"},
       "--day tar ett heltal från 1 till 7, inte '0'",
       "advice"},
      {{"--decimal-separator", "ab", "totals", "a.dkal"},
       "--decimal-separator tar ett tecken, inte 'ab'",
       "totals"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--workdir", dir.path().string()};
    args.insert(args.end(), c.arguments.begin(), c.arguments.end());
    const auto r = RunCli(args);
    // An empty help field means the hint names the tool alone, as for a missing or unknown
    // command.
    const std::string help = *c.help ? std::string("nutrival-cli ") + c.help : "nutrival-cli";
    EXPECT_EQ(r.code, 2) << Joined(c.arguments);
    EXPECT_EQ(r.out, "") << Joined(c.arguments);
    EXPECT_EQ(r.err, std::string("nutrival-cli: ") + c.message + "\nProva '" + help + " --help'.\n")
        << Joined(c.arguments);
  }
  // A --workdir with no value cannot be in the table, because every case above starts with a
  // complete --workdir, so it is tried alone here.
  const auto r = RunCli({"--workdir"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "nutrival-cli: --workdir behöver ett värde\nProva 'nutrival-cli --help'.\n");
  // Not even the init cases may create their directory: a call is refused before any file is
  // touched.
  EXPECT_TRUE(IsEmptyDirectory(dir.path()));
}

// A failure while working exits 1 rather than 2 and gives no help hint, which is how callers tell
// it apart from a mistake in the call.
TEST(CommandLine, AFailureOfTheWorkExits1WithTheProgramsMessageOnly) {
  TempDir dir;
  const auto r = RunCli({"--workdir", dir.path().string(), "totals", "saknas.dkal"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("nutrival-cli: ", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find("Prova"), std::string::npos) << r.err;
}

// Both orders must work: the global option after the positional argument, and between the command
// and its argument.
TEST(CommandLine, GlobalOptionsMayFollowTheCommand) {
  TempDir dir;
  for (const std::vector<std::string>& call :
       std::vector<std::vector<std::string>>{{"init", "w", "--workdir", dir.path().string()},
                                             {"init", "--workdir", dir.path().string(), "v"}}) {
    const auto r = RunCli(call);
    ASSERT_EQ(r.code, 0) << Joined(call) << r.err;
  }
  // The relative directory names are resolved against --workdir, so each database appears under
  // dir.
  EXPECT_TRUE(std::filesystem::exists(dir / "w" / "nvbase100.db"));
  EXPECT_TRUE(std::filesystem::exists(dir / "v" / "nvbase100.db"));
}

// The desktop program refuses what it does not know before it opens a window, as the command
// line tool does; Qt's own options still reach Qt.
TEST(CommandLine, TheDesktopProgramRefusesUnknownArguments) {
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"--bogus"}, "okänd flagga '--bogus'"},
      {{"-x"}, "okänd flagga '-x'"},
      {{"a.dkal", "b.dkal"}, "oväntat argument 'b.dkal'"},
  };
  for (const auto& c : cases) {
    // "-platform offscreen" is Qt's own option and must pass through; only the case's arguments
    // should be refused.
    std::vector<std::string> args = {"-platform", "offscreen"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = RunProgram(NUTRIVAL_GUI, args);
    EXPECT_EQ(r.code, 2) << Joined(args);
    // After whatever Qt noted about its surroundings.
    const std::string said = "nutrival: " + c.said + "\nProva 'nutrival --help'.\n";
    // Only the tail of standard error is compared, since Qt may write first; std::min keeps substr
    // in range when err is shorter, and the comparison then simply fails.
    EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), said.size())), said) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(CommandLine, BothProgramsPrintTheirVersionAndTheDesktopProgramItsHelpWithoutADisplay) {
  const std::string version = std::string("NUTRIVAL ") + NUTRIVAL_VERSION + "\n";
  EXPECT_EQ(RunCli({"--version"}).out, version);
  // Without a display Qt would abort: these answers must come before any window.
  const auto gui = [](const char* option) {
    // env clears both display variables and forces the xcb platform, so the program would fail if
    // it reached the point of opening a window.
    return RunProgram("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb",
                              NUTRIVAL_GUI, option});
  };
  auto r = gui("--version");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, version);
  for (const char* call : {"--help", "-h"}) {
    r = gui(call);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Användning: nutrival [flaggor] [FIL.dkal]\n", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace
}  // namespace nv::test
