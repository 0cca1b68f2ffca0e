#include "cli/ReportOutput.h"

#include <CLI/CLI.hpp>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#include <iostream>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Utf8Bytes.h"
#include "export/ReportExport.h"

namespace nv::cli {
using namespace literals;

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
  command
      .add_option("-o,--output", args.output,
                  "skriv till FIL (- är standard ut); krävs utom för text")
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

// Fonts and painting need a GUI application; without a display it runs offscreen. The
// writers make the file in a private folder under a plain name; its bytes then go where -o
// says as every other output does, so the name is taken byte for byte, "-" is standard
// output and a fault reads the same whatever the format.
int ExportFile(OutputFormat format, const ReportDocument& doc, const std::string& output) {
  qInstallMessageHandler(QtMessages);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "nutrival-cli";
  static char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  const QTemporaryDir dir;
  if (!dir.isValid()) return Fail("kan inte skapa en tillfällig katalog: "_w + SystemReason(errno));
  const QString made = dir.filePath("rapport");
  if (const auto written = ExportReport(FileDevice(format), doc, made); !written) {
    return Fail("kan inte skriva " + FromUtf8Chars(output) + ": " +
                FromUtf8Chars(written.error().toStdString()));
  }
  QFile file(made);
  if (!file.open(QIODevice::ReadOnly)) {
    return Fail("kan inte läsa den skrivna filen: "_w + SystemReason(errno));
  }
  const QByteArray bytes = file.readAll();
  return WriteOutput(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     output);
}

int WriteOutput(std::string_view bytes, const std::string& output) {
  if (output.empty() || output == kStandardOutput) {
    // A failed write is told once, when the program ends (StandardOutput).
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return 0;
  }
  // As every file the program writes: beside it first, through a link, never over a file
  // the user made read-only.
  if (auto saved = SafeSave(std::filesystem::path(output), bytes); !saved) {
    return Fail(saved.error());
  }
  return 0;
}

int WriteLines(const std::vector<std::string>& lines, const std::string& output) {
  std::string text;
  for (const std::string& line : lines) text += Utf8Chars(line) + "\n";
  return WriteOutput(text, output);
}

}  // namespace nv::cli
