#include "export/ReportExport.h"

#include "export/BandedReport.h"
#include "export/HtmlExport.h"
#include "export/PdfExport.h"
#include "export/RtfExport.h"
#include "export/XlsxExport.h"

namespace nv {

const char* DeviceName(TExportFormat format) {
  switch (format) {
    case TExportFormat::Pdf:
      return "PDFFile";
    case TExportFormat::Rtf:
      return "RTFFile";
    case TExportFormat::Excel:
      return "ExcelFile";
    case TExportFormat::Html:
      return "HTMLFile";
  }
  return "";
}

const char* Extension(TExportFormat format) {
  switch (format) {
    case TExportFormat::Pdf:
      return "pdf";
    case TExportFormat::Rtf:
      return "rtf";
    case TExportFormat::Excel:
      return "xlsx";
    case TExportFormat::Html:
      return "html";
  }
  return "";
}

std::string FileFilter(TExportFormat format) {
  const std::string ext = Extension(format);
  switch (format) {
    case TExportFormat::Pdf:
      return "Acrobat Reader (PDF)|*." + ext;
    case TExportFormat::Rtf:
      return "Word (RTF)|*." + ext;
    case TExportFormat::Excel:
      return "Excel|*." + ext;
    case TExportFormat::Html:
      return "Internet (HTML)|*." + ext;
  }
  return {};
}

std::optional<QString> ExportReport(TExportFormat format, const TReportDocument& document,
                                    const QString& path) {
  switch (format) {
    case TExportFormat::Pdf:
      return WritePdf(BandedReport(document), path);
    case TExportFormat::Rtf:
      return WriteRtf(document, path);
    case TExportFormat::Excel:
      return WriteXlsx(document, path);
    case TExportFormat::Html:
      return WriteHtml(document, path);
  }
  return QStringLiteral("?");
}

}  // namespace nv
