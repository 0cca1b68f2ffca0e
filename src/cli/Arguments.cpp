/*
 * Builds the CLI11 validators every command shares, and declares the saved-calculation arguments.
 * ReadNumberArg parses with the program's own ParseInt and checks a closed range. Accepting wraps
 * any test into a validator whose refusal names what it takes and quotes the value as typed.
 * WholeNumber and OneOf are both built on Accepting, so their refusals read alike.
 */
#include "cli/Arguments.h"

#include <algorithm>

#include "core/text/Numbers.h"

namespace nv::cli {

bool ReadNumberArg(const std::string& text, int low, int high, int& out) {
  std::int32_t v = 0;
  // A value outside [low, high] is refused here, just as unparseable text is, and out is left
  // untouched in both cases.
  if (!ParseInt(text, v) || v < low || v > high) return false;
  out = v;
  return true;
}

CLI::Validator Accepting(std::function<bool(std::string&)> test, const std::string& what) {
  return CLI::Validator(
      [test = std::move(test), what](std::string& value) -> std::string {
        // The value is copied before the test runs, because a test may rewrite it (WholeNumber
        // does), and the refusal must quote what the user typed.
        const std::string given = value;
        return test(value) ? std::string() : "tar " + what + ", inte '" + given + "'";
      },
      what);
}

CLI::Validator WholeNumber(int low, int high) {
  return Accepting(
      [low, high](std::string& v) {
        int n = 0;
        if (!ReadNumberArg(v, low, high, n)) return false;
        // Writes the number back in plain decimal for the option to read, so "08" becomes "8".
        v = std::to_string(n);
        return true;
      },
      "ett heltal från " + std::to_string(low) + " till " + std::to_string(high));
}

CLI::Validator OneOf(std::vector<std::string> words) {
  std::string listed;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Joins the words for the refusal: {"saved", "current"} gives "saved eller current", and three
    // words give "a, b eller c".
    listed += (i == 0 ? "" : i + 1 == words.size() ? " eller " : ", ") + words[i];
  }
  return Accepting(
      [words = std::move(words)](std::string& v) {
        return std::find(words.begin(), words.end(), v) != words.end();
      },
      listed);
}

void AddCalculationArg(CLI::App& command, CalculationArg& arg) {
  command.add_option("FIL.dkal", arg.file, "den sparade beräkningen")->required();
  command
      .add_option_function<std::string>(
          "--norms", [&arg](const std::string& v) { arg.currentNorms = v == "current"; },
          "en aktivitetsberäkning räknas med sina sparade behov (saved, standard) eller med "
          "dagens normtabell (current)")
      ->option_text("saved|current")
      ->check(OneOf({"saved", "current"}));
}

}  // namespace nv::cli
