// nutrival-cli: the same core as the desktop program, headless.

#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <langinfo.h>

#include "cli/Cli.h"

namespace nv::cli {

int Fail(const std::string& utf8Message, int code) {
  std::cerr << "nutrival-cli: " << utf8Message << "\n";
  return code;
}

namespace {

const CommandInfo kCommands[] = {
    // Commands are added here as they come.
    {"init", "init [--data DIR] DIR            build a working directory from the bundled data", RunInit},
    {"import-foods", "import-foods [--data DIR] FILE   rebuild the food tables from the agency's .xlsx or .csv export", RunImportFoods},
    {"totals", "totals FILE.dkal [--json]   day sums and period average of a saved calculation",
     RunTotals},
    {"top", "top N [--per-100g | --per-portion]   the foods richest in nutrient N", RunTop},
    {"report", "report FILE.dkal [--scope meal|day|all] [--day 1-7] [--meal 1-4] [--detail 0-3] [--price] [--no-bars] [--no-energy] [--compressed] [--format text|pdf|rtf|xlsx|html] [-o FILE] [--title TEXT] [--pies]", RunReport},
    {"advice", "advice FILE.dkal [--day 1-7]   the written advice on one day", RunAdvice},
    {"shopping", "shopping FILE.dkal [--days 1-7] [--format text|pdf|rtf|xlsx|html] [-o FILE] [--title TEXT]   the shopping list of the chosen days", RunShopping},
    {nullptr, nullptr, nullptr},
};

void PrintUsage(std::ostream& out) {
  out << "Usage: nutrival-cli [--workdir DIR] [--decimal-separator C] [--date TEXT] COMMAND ...\n"
         "       nutrival-cli --version\n\nCommands:\n";
  for (const auto& c : kCommands) {
    if (c.name) out << "  " << c.usage << "\n";
  }
}

char LocaleDecimalSeparator() {
  std::setlocale(LC_NUMERIC, "");
  const char* p = nl_langinfo(RADIXCHAR);
  const char sep = (p && *p && (p[0] == ',' || p[0] == '.')) ? p[0] : ',';
  std::setlocale(LC_NUMERIC, "C");
  return sep;
}

}  // namespace
}  // namespace nv::cli

int main(int argc, char** argv) {
  using namespace nv::cli;
  GlobalOptions options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--version") {
      std::cout << "NUTRIVAL " << NUTRIVAL_VERSION << "\n";
      return 0;
    }
    if (a == "--help" || a == "-h") {
      PrintUsage(std::cout);
      return 0;
    }
    if ((a == "--workdir" || a == "--decimal-separator" || a == "--date") && i + 1 >= argc) {
      return Fail(a + " needs a value", 2);
    }
    if (a == "--workdir") {
      options.workdir = argv[++i];
    } else if (a == "--decimal-separator") {
      const std::string v = argv[++i];
      if (v.size() != 1) return Fail("--decimal-separator takes one character", 2);
      options.decimalSeparator = v[0];
    } else if (a == "--date") {
      options.date = argv[++i];
    } else {
      break;
    }
  }
  if (options.decimalSeparator == 0) options.decimalSeparator = LocaleDecimalSeparator();
  if (i >= argc) {
    PrintUsage(std::cerr);
    return 2;
  }
  const std::string command = argv[i];
  Args args(argv + i + 1, argv + argc);
  for (const auto& c : kCommands) {
    if (c.name && command == c.name) return c.run(options, args);
  }
  std::cerr << "nutrival-cli: unknown command '" << command << "'\n";
  PrintUsage(std::cerr);
  return 2;
}
