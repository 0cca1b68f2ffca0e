// nutrival-cli report: the report lines of a saved calculation, as the report window
// composes them, each section headed by its title; or the same report written as a PDF,
// RTF, Excel or HTML file by the desktop program's own page painter and writers.

#include <QGuiApplication>
#include <iostream>

#include "cli/Cli.h"
#include "cli/StartedSession.h"
#include "export/ReportExport.h"
#include "files/CalculationFiles.h"
#include "reports/ReportComposer.h"
#include "reports/ReportDocument.h"
#include "text/LineFile.h"
#include "text/Text.h"

namespace nv::cli {

namespace {

enum class OutputFormat { Text, Pdf, Rtf, Xlsx, Html };

bool ReadFormat(const std::string& v, OutputFormat& out) {
  const std::pair<const char*, OutputFormat> names[] = {{"text", OutputFormat::Text},
                                                        {"pdf", OutputFormat::Pdf},
                                                        {"rtf", OutputFormat::Rtf},
                                                        {"xlsx", OutputFormat::Xlsx},
                                                        {"html", OutputFormat::Html}};
  for (const auto& [name, format] : names) {
    if (v == name) {
      out = format;
      return true;
    }
  }
  return false;
}

TReportDevice FileDevice(OutputFormat f) {
  switch (f) {
    case OutputFormat::Rtf:
      return TReportDevice::RtfFile;
    case OutputFormat::Xlsx:
      return TReportDevice::ExcelFile;
    case OutputFormat::Html:
      return TReportDevice::HtmlFile;
    default:
      return TReportDevice::PdfFile;
  }
}

// Qt's notes about its own environment (no runtime directory and the like) are not the
// command's output; only its errors are shown.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::cerr << "nutrival-cli: " << message.toStdString() << "\n";
  }
}

// Fonts and painting need a GUI application; without a display it runs offscreen.
int ExportFile(OutputFormat format, const TReportDocument& doc, const std::string& output) {
  qInstallMessageHandler(QtMessages);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "nutrival-cli";
  static char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  const auto error = ExportReport(FileDevice(format), doc, QString::fromLocal8Bit(output.c_str()));
  if (error) return Fail("kan inte skriva " + output + ": " + error->toStdString());
  return 0;
}

}  // namespace

int RunReport(const GlobalOptions& options, const Args& args) {
  const char* usage =
      "usage: report FILE.dkal [--scope meal|day|all] [--day 1-7] [--meal 1-4] "
      "[--detail 0-3] [--price] [--no-bars] [--no-energy] [--compressed] "
      "[--format text|pdf|rtf|xlsx|html] [-o FILE] [--title TEXT] [--pies]";
  // The report window's start state: current meal, full detail, bars and energy line.
  TReportOptions report;
  int day = 1, meal = 1;
  std::string file, output, title;
  OutputFormat format = OutputFormat::Text;
  std::string formatName = "text";
  bool pies = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--scope" && hasValue) {
      const std::string v = args[++i];
      if (v == "meal") {
        report.Scope = TReportScope::CurrentMeal;
      } else if (v == "day") {
        report.Scope = TReportScope::CurrentDay;
      } else if (v == "all") {
        report.Scope = TReportScope::AllDays;
      } else {
        return Fail("--scope takes meal, day or all, not '" + v + "'", 2);
      }
    } else if (a == "--day" && hasValue) {
      if (!ReadNumberArg(args[++i], 1, kDays, day)) return Fail("--day takes 1 to 7", 2);
    } else if (a == "--meal" && hasValue) {
      if (!ReadNumberArg(args[++i], 1, kMeals, meal)) return Fail("--meal takes 1 to 4", 2);
    } else if (a == "--detail" && hasValue) {
      if (!ReadNumberArg(args[++i], 0, 3, report.DetailLevel)) {
        return Fail("--detail takes 0 to 3", 2);
      }
    } else if (a == "--price") {
      report.Price = true;
    } else if (a == "--no-bars") {
      report.Bars = false;
    } else if (a == "--no-energy") {
      report.Energy = false;
    } else if (a == "--compressed") {
      report.Compressed = true;
    } else if (a == "--format" && hasValue) {
      formatName = args[++i];
      if (!ReadFormat(formatName, format)) {
        return Fail("--format takes text, pdf, rtf, xlsx or html, not '" + formatName + "'", 2);
      }
    } else if ((a == "-o" || a == "--output") && hasValue) {
      output = args[++i];
    } else if (a == "--title" && hasValue) {
      title = FromUtf8(args[++i]);
    } else if (a == "--pies") {
      pies = true;
    } else if (file.empty() && !a.empty() && a[0] != '-') {
      file = a;
    } else {
      return Fail("unexpected argument '" + a + "'; " + usage, 2);
    }
  }
  if (file.empty()) return Fail(usage, 2);
  if (format != OutputFormat::Text && output.empty()) {
    return Fail("--format " + formatName + " needs -o FILE", 2);
  }

  std::string error;
  auto started = StartedSession::Start(options, &error);
  if (!started) return Fail(error);
  if (!started->LoadCalculation(file)) return 1;
  Session& s = started->session();

  TReportState state;
  ComposeReport(ReportSource::Of(s), report, state, day - 1, meal - 1);
  if (format != OutputFormat::Text) {
    const std::string today = s.Today ? s.Today() : std::string();
    return ExportFile(format, BuildReportDocument(state, s.Settings, title, today, pies), output);
  }
  // Text: the listing, after the heading when one is given.
  std::string text;
  if (!title.empty()) text += ToUtf8(title) + "\n\n";
  for (const std::string& line : ReportListing(state)) text += ToUtf8(line) + "\n";
  if (output.empty()) {
    std::cout << text << std::flush;
    return std::cout ? 0 : 1;
  }
  if (auto e = SafeSave(output, text)) return Fail(ToUtf8(*e));
  return 0;
}

}  // namespace nv::cli
