// nutrival-cli top: the nutrient top list of the working directory's food table.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/StartedSession.h"
#include "core/advice/TopList.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {
namespace {

// Filled by the N and flag options of DeclareTop.
struct TopArgs {
  int nutrient = 0;
  bool per100g = false;  // the window starts at "Per porttion"
};

int RunTop(const GlobalOptions& options, const TopArgs& args) {
  auto start = StartedSession::Start(options);
  if (!start) return Fail(start.error());
  auto& started = *start;
  // No calculation is loaded; the top list reads only the session's food table data in Ref.
  Session& s = started->session();
  TopListView view;
  ChangeTopListDisplay(s.Ref, view,
                       args.per100g ? TopListView::kPer100g : TopListView::kPerPortion);
  ChooseTopListNutrient(s.Ref, view, TopListEntry(args.nutrient));
  // The result lines go to standard output converted to UTF-8. The note goes through PrintMessage,
  // so a pipe receives the list alone.
  for (const std::string& line : view.Results) std::cout << Utf8Chars(line) << "\n";
  // Standard output stays the list; the remark is for the reader.
  if (!view.Note.empty()) PrintMessage(view.Note);
  return 0;
}

}  // namespace

Run DeclareTop(CLI::App& command) {
  auto args = std::make_shared<TopArgs>();
  command.add_option("N", args->nutrient, "näringsämnets nummer, 15 till 65 utom 17 och 18")
      ->required()
      ->transform(Accepting(
          [](std::string& v) {
            int n = 0;
            // Only numbers from kFirstNutrient to kLastNutrient are accepted, and only those for
            // which TopListEntry gives a nonnegative entry.
            if (!ReadNumberArg(v, kFirstNutrient, kLastNutrient, n) || TopListEntry(n) < 0) {
              return false;
            }
            // v is rewritten as the plain number that was read, so CLI11's conversion to int sees
            // that form.
            v = std::to_string(n);
            return true;
          },
          "ett näringsämne från 15 till 65 utom 17 och 18"));
  auto* per100g = command.add_flag("--per-100g", args->per100g, "per 100 gram");
  // Both flags write the same bool: --per-100g sets it true, --per-portion sets it false, and
  // excludes rejects giving both.
  command.add_flag("--per-portion{false}", args->per100g, "per portion (standard)")
      ->excludes(per100g);
  return [args](const GlobalOptions& options) { return RunTop(options, *args); };
}

}  // namespace nv::cli
