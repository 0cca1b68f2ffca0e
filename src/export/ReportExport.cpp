#include "export/ReportExport.h"

#include "export/BandedReport.h"
#include "export/HtmlExport.h"
#include "export/PdfExport.h"
#include "export/RtfExport.h"
#include "export/XlsxExport.h"

namespace nv {

std::optional<QString> ExportReport(TReportDevice device, const TReportDocument& document,
                                    const QString& path) {
  switch (device) {
    case TReportDevice::PdfFile:
      return WritePdf(BandedReport(document), path);
    case TReportDevice::RtfFile:
      return WriteRtf(document, path);
    case TReportDevice::ExcelFile:
      return WriteXlsx(document, path);
    case TReportDevice::HtmlFile:
      return WriteHtml(document, path);
    case TReportDevice::Screen:
      break;
  }
  return QString::fromUtf8("ingen filtyp");
}

}  // namespace nv
