// nutrival-cli top: the nutrient top list of the working directory's food table.

#include <iostream>

#include "advice/TopList.h"
#include "cli/Cli.h"
#include "cli/StartedSession.h"
#include "text/Text.h"

namespace nv::cli {

int RunTop(const GlobalOptions& options, const Args& args) {
  const char* usage = "usage: top N [--per-100g | --per-portion]";
  std::string number;
  bool per100g = false;  // the window starts at "Per porttion"
  for (const std::string& a : args) {
    if (a == "--per-100g") {
      per100g = true;
    } else if (a == "--per-portion") {
      per100g = false;
    } else if (number.empty() && !a.empty() && a[0] != '-') {
      number = a;
    } else {
      return Fail(std::string("unknown argument '") + a + "'; " + usage, 2);
    }
  }
  if (number.empty()) return Fail(usage, 2);
  int n = 0;
  if (!ReadNumberArg(number, kFirstNutrient, kLastNutrient, n) || TopListEntry(n) < 0) {
    return Fail("nutrient number '" + number +
                    "' cannot be chosen: the top list offers 15 to 65 without 17 and 18",
                2);
  }
  std::string error;
  auto started = StartedSession::Start(options, &error);
  if (!started) return Fail(error);
  Session& s = started->session();
  TTopListView view;
  ChangeTopListDisplay(s, view, per100g ? TTopListView::kPer100g : TTopListView::kPerPortion);
  ChooseTopListNutrient(s, view, TopListEntry(n));
  for (const std::string& line : view.Results) std::cout << ToUtf8(line) << "\n";
  return 0;
}

}  // namespace nv::cli
