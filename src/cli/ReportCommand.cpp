// nutrival-cli report: the report lines of a saved calculation, as the report window
// composes them, each section headed by its title; or the same report written as a PDF,
// RTF, Excel or HTML file by the desktop program's own page painter and writers.

#include <CLI/CLI.hpp>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/ReportOutput.h"
#include "cli/StartedSession.h"
#include "core/files/CalculationFiles.h"
#include "core/reports/ReportComposer.h"
#include "core/reports/ReportDocument.h"
#include "core/text/LineFile.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {

namespace {

struct ReportArgs {
  CalculationArg calc;
  OutputArgs out;
  std::string scope = "meal";
  int day = 1, meal = 1;
  bool pies = false;
  // The report window's start state: current meal, full detail, bars and energy line.
  ReportOptions report;
};

int RunReport(const GlobalOptions& options, const ReportArgs& args) {
  ReportOptions report = args.report;
  report.Scope = args.scope == "all"   ? ReportScope::AllDays
                 : args.scope == "day" ? ReportScope::CurrentDay
                                       : ReportScope::CurrentMeal;
  const OutputFormat format = CheckedFormat(args.out);
  const std::string& output = args.out.output;
  const std::string title = FromUtf8Chars(args.out.title);
  const int day = args.day, meal = args.meal;
  const bool pies = args.pies;

  auto start = StartedSession::Start(options);
  if (!start) return Fail(start.error());
  auto& started = *start;
  if (!started->LoadCalculation(args.calc)) return 1;
  Session& s = started->session();

  ReportState state;
  ComposeReport(ReportSource::Of(s.Analysis, s.Doc, s.Person, s.Ref.Catalogue, s.DecimalSeparator),
                report, state, day - 1, meal - 1);
  if (format != OutputFormat::Text) {
    const std::string today = s.Today ? s.Today() : std::string();
    return ExportFile(format, BuildReportDocument(state, s.Person.Settings(), title, today, pies),
                      output);
  }
  // Text: the listing, after the heading when one is given.
  std::vector<std::string> lines;
  if (!title.empty()) lines = {title, ""};
  for (std::string& line : ReportListing(state)) lines.push_back(std::move(line));
  return WriteLines(lines, output);
}

}  // namespace

Run DeclareReport(CLI::App& command) {
  auto args = std::make_shared<ReportArgs>();
  ReportOptions& report = args->report;
  AddCalculationArg(command, args->calc);
  command.add_option("--scope", args->scope, "måltid, dag eller alla dagar (standard: meal)")
      ->option_text("meal|day|all")
      ->check(OneOf({"meal", "day", "all"}));
  command.add_option("--day", args->day, "dagen (standard: 1)")
      ->option_text("1-7")
      ->transform(WholeNumber(1, kDays));
  command.add_option("--meal", args->meal, "måltiden, 1 är frukost (standard: 1)")
      ->option_text("1-4")
      ->transform(WholeNumber(1, kMeals));
  command
      .add_option("--detail", report.DetailLevel,
                  "0 alla livsmedel i detalj, 1 endast måltidssummor, 2 endast dagsummor, 3 endast "
                  "periodsumma (standard: 0)")
      ->option_text("0-3")
      ->transform(WholeNumber(0, 3));
  command.add_flag("--price", report.Price, "skriv pris");
  command.add_flag("--no-bars{false}", report.Bars, "utan stapeldiagram");
  command.add_flag("--no-energy{false}", report.Energy, "utan fettsammansättning");
  command.add_flag("--compressed", report.Compressed, "komprimerad utskrift");
  AddOutputOptions(command, args->out, "rubrik överst i rapporten");
  command.add_flag("--pies", args->pies, "med cirkeldiagram över energifördelningen");
  return [args](const GlobalOptions& options) { return RunReport(options, *args); };
}

}  // namespace nv::cli
