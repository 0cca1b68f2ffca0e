/*
 * Maps the report window's output choice to a device, with its name, file extension and
 * save-dialog filter. It also composes a print run into a ReportDocument and asks where a file
 * export should go. ComposePrintRun fills the caller's ReportState before building the document
 * from it, so the state still holds that run afterwards.
 */
#include "core/reports/ReportRun.h"

#include "core/ports/Dialogs.h"
#include "core/reports/ReportComposer.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;

const char* DeviceName(ReportDevice device) {
  switch (device) {
    case ReportDevice::Screen:
      return "Screen";
    case ReportDevice::PdfFile:
      return "PDFFile";
    case ReportDevice::RtfFile:
      return "RTFFile";
    case ReportDevice::ExcelFile:
      return "ExcelFile";
    case ReportDevice::HtmlFile:
      return "HTMLFile";
  }
  // Reached only for a value outside the enum's cases.
  return "";
}

const char* Extension(ReportDevice device) {
  switch (device) {
    case ReportDevice::Screen:
      // The empty extension marks the screen; AskReportFile relies on it to ask for no file.
      return "";
    case ReportDevice::PdfFile:
      return "pdf";
    case ReportDevice::RtfFile:
      return "rtf";
    case ReportDevice::ExcelFile:
      return "xlsx";
    case ReportDevice::HtmlFile:
      return "html";
  }
  return "";
}

std::string FileFilter(ReportDevice device) {
  // Gives filters such as "Excel|*.xlsx": the label shown, then the pattern after the bar.
  const std::string pattern = std::string("|*.") + Extension(device);
  switch (device) {
    case ReportDevice::Screen:
      return {};
    case ReportDevice::PdfFile:
      return "Acrobat Reader (PDF)" + pattern;
    case ReportDevice::RtfFile:
      return "Word (RTF)" + pattern;
    case ReportDevice::ExcelFile:
      return "Excel" + pattern;
    case ReportDevice::HtmlFile:
      return "Internet (HTML)" + pattern;
  }
  return {};
}

ReportDevice ChooseDevice(bool toFile, int fileTypeItem) {
  if (!toFile) return ReportDevice::Screen;
  // Items 1 to 3 pick RTF, Excel and HTML; item 0 and any other number fall through to PDF.
  switch (fileTypeItem) {
    case 1:
      return ReportDevice::RtfFile;
    case 2:
      return ReportDevice::ExcelFile;
    case 3:
      return ReportDevice::HtmlFile;
    default:
      return ReportDevice::PdfFile;
  }
}

ReportDocument ComposePrintRun(const ReportSource& source, int day, int meal,
                               const std::string& today, const PrintRequest& request,
                               ReportState& state, const GuidelineReport* guidelines) {
  // Composition must come first, because BuildReportDocument reads only what it left in state.
  ComposeReport(source, request.Options, state, day, meal, guidelines);
  return BuildReportDocument(state, source.Settings, request.Heading, today, request.Pies);
}

std::optional<std::filesystem::path> AskReportFile(Dialogs& ui,
                                                   const std::filesystem::path& workDir,
                                                   ReportDevice device) {
  const std::string ext = Extension(device);
  if (ext.empty()) return std::nullopt;
  const auto offered = workDir / (std::string(kReportFileName) + "." + ext);
  auto chosen = ui.SaveFileName("Skriv till fil"_w, FileFilter(device), offered, true);
  // A cancelled dialog or an empty name means no export.
  if (!chosen || chosen->empty()) return std::nullopt;
  // Only a missing extension is added: "plan" becomes "plan.pdf", while "plan.txt" is kept as
  // typed.
  if (!chosen->has_extension()) chosen->replace_extension(ext);
  return chosen;
}

}  // namespace nv
