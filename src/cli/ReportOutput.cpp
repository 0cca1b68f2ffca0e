#include "cli/ReportOutput.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <iostream>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "core/text/LineFile.h"
#include "core/text/Utf8Bytes.h"
#include "export/ReportExport.h"

namespace nv::cli {

namespace {

ReportDevice FileDevice(OutputFormat f) {
  switch (f) {
    case OutputFormat::Rtf:
      return ReportDevice::RtfFile;
    case OutputFormat::Xlsx:
      return ReportDevice::ExcelFile;
    case OutputFormat::Html:
      return ReportDevice::HtmlFile;
    default:
      return ReportDevice::PdfFile;
  }
}

// Qt's notes about its own environment (no runtime directory and the like) are not the
// command's output; only its errors are shown.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::cerr << "nutrival-cli: " << message.toStdString() << "\n";
  }
}

}  // namespace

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

void AddOutputOptions(CLI::App& command, OutputArgs& args, const char* titleHelp) {
  command.add_option("--format", args.formatName, "filens format (standard: text)")
      ->option_text("text|pdf|rtf|xlsx|html")
      ->check(OneOf({"text", "pdf", "rtf", "xlsx", "html"}));
  command.add_option("-o,--output", args.output, "skriv till FIL; krävs utom för text")
      ->option_text("FIL");
  command.add_option("--title", args.title, titleHelp)->option_text("TEXT");
}

OutputFormat CheckedFormat(const OutputArgs& args) {
  OutputFormat format = OutputFormat::Text;
  ReadFormat(args.formatName, format);
  if (format != OutputFormat::Text && args.output.empty()) {
    throw UsageError("--format " + args.formatName + " behöver -o FIL");
  }
  return format;
}

// Fonts and painting need a GUI application; without a display it runs offscreen.
int ExportFile(OutputFormat format, const ReportDocument& doc, const std::string& output) {
  qInstallMessageHandler(QtMessages);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "nutrival-cli";
  static char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  const auto written =
      ExportReport(FileDevice(format), doc, QString::fromLocal8Bit(output.c_str()));
  if (!written) {
    return Fail("kan inte skriva " + FromUtf8Chars(output) + ": " +
                FromUtf8Chars(written.error().toStdString()));
  }
  return 0;
}

int WriteLines(const std::vector<std::string>& lines, const std::string& output) {
  std::string text;
  for (const std::string& line : lines) text += Utf8Chars(line) + "\n";
  if (output.empty()) {
    std::cout << text << std::flush;
    return std::cout ? 0 : 1;
  }
  // As every file the program writes: beside it first, through a link, never over a file
  // the user made read-only.
  if (auto saved = SafeSave(output, text); !saved) return Fail(saved.error());
  return 0;
}

}  // namespace nv::cli
