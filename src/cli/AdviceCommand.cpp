// nutrival-cli advice: the written advice on one day of a saved calculation.

#include <iostream>

#include "advice/Tips.h"
#include "cli/Cli.h"
#include "cli/StartedSession.h"
#include "text/Text.h"

namespace nv::cli {

int RunAdvice(const GlobalOptions& options, const Args& args) {
  const char* usage = "usage: advice FILE.dkal [--day 1-7]";
  int day = 1;
  std::string file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--day" && i + 1 < args.size()) {
      if (!ReadNumberArg(args[++i], 1, kDays, day)) return Fail("--day takes 1 to 7", 2);
    } else if (file.empty() && !a.empty() && a[0] != '-') {
      file = a;
    } else {
      return Fail("unexpected argument '" + a + "'; " + usage, 2);
    }
  }
  if (file.empty()) return Fail(usage, 2);

  std::string error;
  auto started = StartedSession::Start(options, &error);
  if (!started) return Fail(error);
  if (!started->LoadCalculation(file)) return 1;
  Session& s = started->session();
  s.Pos.CurrentDay = day - 1;
  // "MatTips": the gate looks at the whole period, the advice at the chosen day. Without
  // food its message is what the advice says.
  const auto tips = MatTips(s);
  if (!tips) {
    std::cout << ToUtf8(started->dialogs().messages.back()) << "\n";
    started->DropMessages();
    return 0;
  }
  for (const std::string& line : *tips) std::cout << ToUtf8(line) << "\n";
  return 0;
}

}  // namespace nv::cli
