// The man pages and the programs' --help agree: the same commands, and under each the same
// options with the same values and the same arguments.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "CliRun.h"
#include "version.h"

namespace nv::test {
namespace {

using Entries = std::map<std::string, std::set<std::string>>;

// Roff as it reads: font changes dropped, "\-" a hyphen, quotes around a title dropped.
std::string Plain(const std::string& roff) {
  std::string out;
  for (std::size_t i = 0; i < roff.size(); ++i) {
    if (roff[i] == '\\' && i + 1 < roff.size()) {
      const char next = roff[i + 1];
      if (next == 'f') {
        i += 2;
        continue;
      }
      if (next == '-' || next == ' ') {
        out += next;
        ++i;
        continue;
      }
    }
    if (roff[i] != '"') out += roff[i];
  }
  return out;
}

struct ManPage {
  Entries sections;                   // .SH or .SS title -> the tags after .TP in it
  std::vector<std::string> commands;  // the .SS titles
  std::string header;                 // the .TH line
};

ManPage ReadManPage(const std::string& name) {
  std::istringstream lines(ReadFile(std::filesystem::path(NUTRIVAL_SOURCE) / "doc" / name));
  ManPage page;
  std::string section;
  bool tag = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".TH ", 0) == 0) page.header = line;
    if (line.rfind(".SH ", 0) == 0 || line.rfind(".SS ", 0) == 0) {
      section = Plain(line.substr(4));
      page.sections[section];
      if (line[2] == 'S') page.commands.push_back(section);
      tag = false;
    } else if (line == ".TP") {
      tag = true;
    } else if (tag) {
      page.sections[section].insert(Plain(line));
      tag = false;
    }
  }
  return page;
}

// Sections of a help text ("Flaggor:") -> the first column of their entries.
Entries ReadHelp(const std::string& help) {
  Entries sections;
  std::istringstream lines(help);
  std::string section;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != ' ' && line.back() == ':') {
      section = line.substr(0, line.size() - 1);
    } else if (!section.empty() && line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ') {
      sections[section].insert(line.substr(2, line.find("  ", 2) - 2));
    }
  }
  return sections;
}

std::set<std::string> Union(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::set<std::string> u = a;
  u.insert(b.begin(), b.end());
  return u;
}

TEST(ManPage, NutrivalCliListsWhatItsHelpLists) {
  const ManPage page = ReadManPage("nutrival-cli.1");
  EXPECT_NE(page.header.find(std::string("\"NUTRIVAL ") + NUTRIVAL_VERSION + "\""),
            std::string::npos)
      << page.header;
  const Entries root = ReadHelp(RunCli({"--help"}).out);
  EXPECT_EQ(page.sections.at("GLOBALA FLAGGOR"), root.at("Globala flaggor"));

  const std::set<std::string>& commands = root.at("Kommandon");
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(std::set<std::string>(page.commands.begin(), page.commands.end()), commands);
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const Entries help = ReadHelp(RunCli({command, "--help"}).out);
    const auto man = page.sections.find(command);
    ASSERT_NE(man, page.sections.end());
    // --help is described once, among the global options.
    EXPECT_EQ(Union(man->second, {"-h, --help"}),
              Union(help.count("Flaggor") ? help.at("Flaggor") : std::set<std::string>{},
                    help.count("Argument") ? help.at("Argument") : std::set<std::string>{}));
  }
}

TEST(ManPage, NutrivalListsWhatItsHelpLists) {
  const ManPage page = ReadManPage("nutrival.1");
  EXPECT_NE(page.header.find(std::string("\"NUTRIVAL ") + NUTRIVAL_VERSION + "\""),
            std::string::npos)
      << page.header;
  const auto help = RunProgram(NUTRIVAL_GUI, {"--help"});
  ASSERT_EQ(help.code, 0);
  EXPECT_EQ(page.sections.at("FLAGGOR"), ReadHelp(help.out).at("Flaggor"));
}

}  // namespace
}  // namespace nv::test
