// nutrival-cli guidelines: a saved calculation against the food-based dietary guidelines,
// as the "Kostråd" window shows it, as a table or as JSON.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/JsonOutput.h"
#include "cli/StartedSession.h"
#include "core/app/CalculationCommands.h"
#include "core/app/GuidelineCommands.h"
#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {
using namespace nv::literals;
namespace {

// The value written as "version" in the JSON, next to the "format" name.
constexpr int kJsonVersion = 1;

// Gives each guideline kind a fixed lower-case id for the JSON. The trailing "" covers a value
// outside the listed enumerators.
const char* KindId(GuidelineKind kind) {
  switch (kind) {
    case GuidelineKind::AtLeast:
      return "at_least";
    case GuidelineKind::Range:
      return "range";
    case GuidelineKind::AtMost:
      return "at_most";
    case GuidelineKind::Minimal:
      return "minimal";
    case GuidelineKind::Avoid:
      return "avoid";
    case GuidelineKind::Increase:
      return "increase";
    case GuidelineKind::Times:
      return "times";
  }
  return "";
}

// The same mapping for verdicts.
const char* VerdictId(GuidelineVerdict verdict) {
  switch (verdict) {
    case GuidelineVerdict::Good:
      return "good";
    case GuidelineVerdict::TooLittle:
      return "too_little";
    case GuidelineVerdict::TooMuch:
      return "too_much";
    case GuidelineVerdict::NoAmount:
      return "no_amount";
    case GuidelineVerdict::Unknown:
      return "unknown";
  }
  return "";
}

// A missing bound becomes null rather than an absent key, so every line object carries the same
// keys.
Json Optional(const std::optional<double>& v) {
  // The value is narrowed to float so that JsonNumber keeps six significant digits.
  return v ? Json(JsonNumber(static_cast<float>(*v))) : Json(nullptr);
}

Json ScopeJson(const GuidelineScope& scope) {
  Json lines = Json::array();
  for (const GuidelineLine& l : scope.Lines) {
    lines.push_back(Json{{"id", l.Id},
                         {"label", Utf8Chars(l.Label)},
                         {"kind", KindId(l.Kind)},
                         {"amount", JsonNumber(static_cast<float>(l.Amount))},
                         {"unit", Utf8Chars(l.Unit)},
                         {"min", Optional(l.Min)},
                         {"max", Optional(l.Max)},
                         {"amountText", Utf8Chars(l.AmountText)},
                         {"targetText", Utf8Chars(l.TargetText)},
                         {"verdict", VerdictId(l.Verdict)},
                         {"verdictText", Utf8Chars(l.VerdictText)},
                         {"unknown", Utf8Chars(l.UnknownText)}});
  }
  // A scope is its caption, its day count, and its lines in report order.
  return Json{
      {"caption", Utf8Chars(scope.Caption)}, {"days", scope.Days}, {"lines", std::move(lines)}};
}

// Builds the whole report. The period scope comes first and is kept apart from the list of per-day
// scopes, followed by the source texts.
Json ReportJson(const GuidelineReport& r) {
  Json days = Json::array();
  for (const GuidelineScope& d : r.Days) days.push_back(ScopeJson(d));
  Json sources = Json::array();
  for (const std::string& s : r.Sources) sources.push_back(Utf8Chars(s));
  return Json{{"format", "nutrival-guidelines"},
              {"version", kJsonVersion},
              {"set", Json{{"id", r.SetId}, {"name", Utf8Chars(r.SetName)}}},
              {"personGroup", Utf8Chars(r.PersonGroup)},
              {"period", ScopeJson(r.Period)},
              {"days", std::move(days)},
              {"sources", std::move(sources)}};
}

void PrintScope(const GuidelineScope& scope, std::ostream& out) {
  // Each line is converted with Utf8Chars only as it is printed, so the padding below is measured
  // on the unconverted text.
  auto line = [&out](const std::string& cp1252) { out << Utf8Chars(cp1252) << "\n"; };
  line(scope.Caption);
  for (const GuidelineLine& l : scope.Lines) {
    // The columns are: label padded to 28, amount right-aligned in 12, and target padded to 22,
    // then the verdict. The note on an unknown value is added only when there is one.
    std::string text = "  " + PadRight(l.Label, 28) + PadLeft(l.AmountText, 12) + "  " +
                       PadRight(l.TargetText, 22) + " " + l.VerdictText;
    if (!l.UnknownText.empty()) text += " (" + l.UnknownText + ")";
    line(text);
  }
}

void PrintTable(const GuidelineReport& r, std::ostream& out) {
  // The heading is put together before conversion, so the "_w" literals and the set name are
  // joined as one text.
  out << Utf8Chars("Kostråd: "_w + r.SetName + "; jod, vitamin K och salt för: "_w + r.PersonGroup)
      << "\n\n";
  PrintScope(r.Period, out);
  for (const GuidelineScope& d : r.Days) {
    out << "\n";
    PrintScope(d, out);
  }
  out << "\nKällor:\n";
  for (const std::string& s : r.Sources) out << "  " << Utf8Chars(s) << "\n";
}

struct GuidelinesArgs {
  CalculationArg calc;
  // Starts at the default guideline set; --set may replace it with one of the two checked ids.
  std::string set{kDefaultGuidelineSet};
  bool json = false;
};

int RunGuidelines(const GlobalOptions& options, const GuidelinesArgs& args) {
  // Opens its own session with scripted dialogs. The decimal separator is set before the
  // calculation is loaded.
  ScriptedDialogs dialogs;
  auto opened = OpenSession(dialogs, options.workdir);
  if (!opened) return Fail(opened.error());
  Session& s = **opened;
  s.DecimalSeparator = options.decimalSeparator;
  // A failed load gives exit code 1 at once, before any guideline is computed.
  if (!IsLoaded(LoadForCommand(s, dialogs, args.calc.file, args.calc.currentNorms))) return 1;
  const auto report = PlanGuidelines(s, args.set);
  if (!report) return Fail(report.error());
  if (args.json) {
    // The JSON is written compactly. Error handler "replace" substitutes invalid UTF-8 instead of
    // throwing partway through the output.
    std::cout << ReportJson(*report).dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
  } else {
    PrintTable(*report, std::cout);
  }
  return 0;
}

}  // namespace

Run DeclareGuidelines(CLI::App& command) {
  auto args = std::make_shared<GuidelinesArgs>();
  AddCalculationArg(command, args->calc);
  command.add_option("--set", args->set, "kostråden: nnr2023 (standard) eller se2015")
      ->option_text("nnr2023|se2015")
      ->check(OneOf({"nnr2023", "se2015"}));
  // Without --json, the report is printed as the table from PrintTable.
  command.add_flag("--json", args->json, "allt som JSON i stället för en tabell");
  return [args](const GlobalOptions& options) { return RunGuidelines(options, *args); };
}

}  // namespace nv::cli
