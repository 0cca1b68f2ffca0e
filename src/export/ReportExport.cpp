#include "export/ReportExport.h"

#include <QFile>

#include "core/text/LineFile.h"
#include "export/BandedReport.h"
#include "export/ExportText.h"
#include "export/HtmlExport.h"
#include "export/PdfExport.h"
#include "export/RtfExport.h"
#include "export/XlsxExport.h"

namespace nv {

ExportStatus ExportReport(TReportDevice device, const TReportDocument& document,
                          const QString& givenPath) {
  // A link is followed to its file; a file the user made read-only is left alone.
  const std::filesystem::path target = SaveTarget(QFile::encodeName(givenPath).toStdString());
  if (IsReadOnly(target)) {
    return ExportFailure(QText(ReadOnlyMessage(QFile::encodeName(givenPath).toStdString())));
  }
  const QString path = QFile::decodeName(QByteArray::fromStdString(target.string()));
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
  return ExportFailure(QString::fromUtf8("ingen filtyp"));
}

}  // namespace nv
