// nutrival-cli shopping: the shopping list of a saved calculation for the chosen days, as
// text or written as a PDF, RTF, Excel or HTML file.

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/ReportOutput.h"
#include "cli/StartedSession.h"
#include "core/reports/ShoppingList.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {
namespace {

// Filled by the options declared in DeclareShopping when the command line is parsed, and read by
// RunShopping through the shared pointer.
struct ShoppingArgs {
  CalculationArg calc;
  std::string days;  // empty: every day with food
  OutputArgs out;
};

int RunShopping(const GlobalOptions& options, const ShoppingArgs& args) {
  // Checked before the session starts, so a file format given without -o fails as a usage error
  // without opening the working directory.
  const OutputFormat format = CheckedFormat(args.out);
  DayChoice days{};
  // The --days validator has already accepted this text, so the parse result is not checked again
  // here.
  if (!args.days.empty()) ParseDayChoice(args.days, days);

  auto start = StartedSession::Start(options);
  if (!start) return Fail(start.error());
  auto& started = *start;
  if (!started->LoadCalculation(args.calc)) return 1;
  Session& s = started->session();
  // Days with food can only be known once the calculation is loaded, so an empty --days is
  // resolved here, after loading.
  if (args.days.empty()) days = DaysWithFood(s.Doc.Plan());
  const ShoppingList list =
      ComposeShoppingList(s.Doc.Plan(), days, s.Ref.FoodList, s.DecimalSeparator);
  const std::string title = FromUtf8Chars(args.out.title);
  if (format != OutputFormat::Text) {
    const std::string today = s.Today ? s.Today() : std::string();
    return ExportFile(format, ShoppingListDocument(list, s.DecimalSeparator, title, today),
                      args.out.output);
  }
  std::vector<std::string> lines = ShoppingListText(list, s.DecimalSeparator);
  // The heading goes after the list's first line, not above the whole list as the report command
  // places it.
  if (!title.empty()) lines.insert(lines.begin() + 1, title);
  return WriteLines(lines, args.out.output);
}

}  // namespace

// The closure holds the shared pointer, so the values CLI11 parses into args still exist when the
// command runs.
Run DeclareShopping(CLI::App& command) {
  auto args = std::make_shared<ShoppingArgs>();
  AddCalculationArg(command, args->calc);
  command
      .add_option("--days", args->days,
                  "dagarna, t.ex. 1-7 eller 1,3,5-6 (standard: dagarna med livsmedel)")
      ->option_text("DAGAR")
      ->check(Accepting(
          [](std::string& v) {
            // The parse goes into a throwaway DayChoice; only whether the text is accepted matters
            // here.
            DayChoice days{};
            return ParseDayChoice(v, days);
          },
          "dagar 1 till 7 som 1-7 eller 1,3,5-6"));
  AddOutputOptions(command, args->out, "rubrik överst i listan");
  return [args](const GlobalOptions& options) { return RunShopping(options, *args); };
}

}  // namespace nv::cli
