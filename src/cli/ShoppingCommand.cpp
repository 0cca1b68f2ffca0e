// nutrival-cli shopping: the shopping list of a saved calculation for the chosen days, as
// text or written as a PDF, RTF, Excel or HTML file.

#include "cli/Cli.h"
#include "cli/ReportOutput.h"
#include "cli/StartedSession.h"
#include "reports/ShoppingList.h"
#include "text/Text.h"

namespace nv::cli {

int RunShopping(const GlobalOptions& options, const Args& args) {
  const char* usage =
      "usage: shopping FILE.dkal [--days 1-7] [--format text|pdf|rtf|xlsx|html] [-o FILE] "
      "[--title TEXT]";
  std::string file, output, title, formatName = "text", daysText;
  OutputFormat format = OutputFormat::Text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--days" && hasValue) {
      daysText = args[++i];
    } else if (a == "--format" && hasValue) {
      formatName = args[++i];
      if (!ReadFormat(formatName, format)) {
        return Fail("--format takes text, pdf, rtf, xlsx or html, not '" + formatName + "'", 2);
      }
    } else if ((a == "-o" || a == "--output") && hasValue) {
      output = args[++i];
    } else if (a == "--title" && hasValue) {
      title = FromUtf8(args[++i]);
    } else if (file.empty() && !a.empty() && a[0] != '-') {
      file = a;
    } else {
      return Fail("unexpected argument '" + a + "'; " + usage, 2);
    }
  }
  if (file.empty()) return Fail(usage, 2);
  TDayChoice days{};
  if (!daysText.empty() && !ParseDayChoice(daysText, days)) {
    return Fail("--days takes days 1 to 7 such as 1-7 or 1,3,5-6, not '" + daysText + "'", 2);
  }
  if (format != OutputFormat::Text && output.empty()) {
    return Fail("--format " + formatName + " needs -o FILE", 2);
  }

  std::string error;
  auto started = StartedSession::Start(options, &error);
  if (!started) return Fail(error);
  if (!started->LoadCalculation(file)) return 1;
  Session& s = started->session();
  if (daysText.empty()) days = DaysWithFood(s.Plan);
  const TShoppingList list = ShoppingListOf(s, days);
  if (format != OutputFormat::Text) {
    const std::string today = s.Today ? s.Today() : std::string();
    return ExportFile(format, ShoppingListDocument(list, s.DecimalSeparator, title, today), output);
  }
  std::vector<std::string> lines = ShoppingListText(list, s.DecimalSeparator);
  if (!title.empty()) lines.insert(lines.begin() + 1, title);
  return WriteLines(lines, output);
}

}  // namespace nv::cli
