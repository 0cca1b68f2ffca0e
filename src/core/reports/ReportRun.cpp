#include "core/reports/ReportRun.h"

#include "core/app/Session.h"
#include "core/reports/ReportComposer.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;

const char* DeviceName(TReportDevice device) {
  switch (device) {
    case TReportDevice::Screen:
      return "Screen";
    case TReportDevice::PdfFile:
      return "PDFFile";
    case TReportDevice::RtfFile:
      return "RTFFile";
    case TReportDevice::ExcelFile:
      return "ExcelFile";
    case TReportDevice::HtmlFile:
      return "HTMLFile";
  }
  return "";
}

const char* Extension(TReportDevice device) {
  switch (device) {
    case TReportDevice::Screen:
      return "";
    case TReportDevice::PdfFile:
      return "pdf";
    case TReportDevice::RtfFile:
      return "rtf";
    case TReportDevice::ExcelFile:
      return "xlsx";
    case TReportDevice::HtmlFile:
      return "html";
  }
  return "";
}

std::string FileFilter(TReportDevice device) {
  const std::string pattern = std::string("|*.") + Extension(device);
  switch (device) {
    case TReportDevice::Screen:
      return {};
    case TReportDevice::PdfFile:
      return "Acrobat Reader (PDF)" + pattern;
    case TReportDevice::RtfFile:
      return "Word (RTF)" + pattern;
    case TReportDevice::ExcelFile:
      return "Excel" + pattern;
    case TReportDevice::HtmlFile:
      return "Internet (HTML)" + pattern;
  }
  return {};
}

TReportDevice ChooseDevice(bool toFile, int fileTypeItem) {
  if (!toFile) return TReportDevice::Screen;
  switch (fileTypeItem) {
    case 1:
      return TReportDevice::RtfFile;
    case 2:
      return TReportDevice::ExcelFile;
    case 3:
      return TReportDevice::HtmlFile;
    default:
      return TReportDevice::PdfFile;
  }
}

TReportDocument ComposePrintRun(const Session& s, const TPrintRequest& request,
                                TReportState& state) {
  ComposeReport(ReportSource::Of(s), request.Options, state, s.Doc.Pos.CurrentDay,
                s.Doc.Pos.CurrentMeal);
  return BuildReportDocument(state, s.Person.Settings, request.Heading, s.Today ? s.Today() : "",
                             request.Pies);
}

std::optional<std::filesystem::path> AskReportFile(Session& s, TReportDevice device) {
  const std::string ext = Extension(device);
  if (ext.empty()) return std::nullopt;
  const auto offered = s.WorkDirPath() / (std::string(kReportFileName) + "." + ext);
  auto chosen = s.Ui.SaveFileName("Skriv till fil"_w, FileFilter(device), offered, true);
  if (!chosen || chosen->empty()) return std::nullopt;
  if (!chosen->has_extension()) chosen->replace_extension(ext);
  return chosen;
}

}  // namespace nv
