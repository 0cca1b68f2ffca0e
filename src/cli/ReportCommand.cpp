// nutrival-cli report: the report lines of a saved calculation, as the report window
// composes them, each section headed by its title; or the same report written as a PDF,
// RTF, Excel or HTML file by the desktop program's own page painter and writers.

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <fstream>
#include <iostream>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/StartedSession.h"
#include "export/ReportExport.h"
#include "files/CalculationFiles.h"
#include "reports/ReportComposer.h"
#include "reports/ReportDocument.h"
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
  if (error) return Fail("cannot write " + output + ": " + error->toStdString());
  return 0;
}

struct ReportArgs {
  std::string file, output, title;
  std::string scope = "meal";
  std::string formatName = "text";
  int day = 1, meal = 1;
  bool pies = false;
  // The report window's start state: current meal, full detail, bars and energy line.
  TReportOptions report;
};

int RunReport(const GlobalOptions& options, const ReportArgs& args) {
  TReportOptions report = args.report;
  report.Scope = args.scope == "all"   ? TReportScope::AllDays
                 : args.scope == "day" ? TReportScope::CurrentDay
                                       : TReportScope::CurrentMeal;
  OutputFormat format = OutputFormat::Text;
  ReadFormat(args.formatName, format);
  const std::string& file = args.file;
  const std::string& output = args.output;
  const std::string title = FromUtf8(args.title);
  const int day = args.day, meal = args.meal;
  const bool pies = args.pies;
  if (format != OutputFormat::Text && output.empty()) {
    throw UsageError("--format " + args.formatName + " behöver -o FIL");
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
  std::ofstream file_out;
  if (!output.empty()) {
    file_out.open(output, std::ios::binary | std::ios::trunc);
    if (!file_out) return Fail("cannot write " + output);
  }
  std::ostream& out = output.empty() ? std::cout : file_out;
  if (!title.empty()) out << ToUtf8(title) << "\n\n";
  for (const std::string& line : ReportListing(state)) out << ToUtf8(line) << "\n";
  out.flush();
  if (!out) return Fail("cannot write " + output);
  return 0;
}

}  // namespace

Run DeclareReport(CLI::App& command) {
  auto args = std::make_shared<ReportArgs>();
  TReportOptions& report = args->report;
  command.add_option("FIL.dkal", args->file, "den sparade beräkningen")->required();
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
  command.add_option("--format", args->formatName, "filens format (standard: text)")
      ->option_text("text|pdf|rtf|xlsx|html")
      ->check(OneOf({"text", "pdf", "rtf", "xlsx", "html"}));
  command.add_option("-o,--output", args->output, "skriv till FIL; krävs utom för text")
      ->option_text("FIL");
  command.add_option("--title", args->title, "rubrik överst i rapporten")->option_text("TEXT");
  command.add_flag("--pies", args->pies, "med cirkeldiagram över energifördelningen");
  return [args](const GlobalOptions& options) { return RunReport(options, *args); };
}

}  // namespace nv::cli
