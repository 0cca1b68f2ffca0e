// nutrival-cli advice: the written advice on one day of a saved calculation.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/StartedSession.h"
#include "core/advice/Tips.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {
namespace {

struct AdviceArgs {
  CalculationArg calc;
  int day = 1;
};

int RunAdvice(const GlobalOptions& options, const AdviceArgs& args) {
  auto start = StartedSession::Start(options);
  if (!start) return Fail(start.error());
  auto& started = *start;
  if (!started->LoadCalculation(args.calc)) return 1;
  Session& s = started->session();
  // "MatTips": the gate looks at the whole period, the advice at the chosen day. Without
  // food its message is what the advice says.
  const auto tips = MatTips(s.Ui, s.Analysis, args.day - 1, s.Ref);
  if (!tips) {
    std::cout << Utf8Chars(started->dialogs().messages.back()) << "\n";
    started->DropMessages();
    return 0;
  }
  for (const std::string& line : *tips) std::cout << Utf8Chars(line) << "\n";
  return 0;
}

}  // namespace

Run DeclareAdvice(CLI::App& command) {
  auto args = std::make_shared<AdviceArgs>();
  AddCalculationArg(command, args->calc);
  command.add_option("--day", args->day, "dagen (standard: 1)")
      ->option_text("1-7")
      ->transform(WholeNumber(1, kDays));
  return [args](const GlobalOptions& options) { return RunAdvice(options, *args); };
}

}  // namespace nv::cli
