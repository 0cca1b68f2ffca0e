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

ExportStatus ExportReport(ReportDevice device, const ReportDocument& document,
                          const QString& givenPath) {
  // A link is followed to its file; a file the user made read-only is left alone.
  const std::filesystem::path target = SaveTarget(QFile::encodeName(givenPath).toStdString());
  if (IsReadOnly(target)) {
    return ExportFailure(QText(ReadOnlyMessage(QFile::encodeName(givenPath).toStdString())));
  }
  const QString path = QFile::decodeName(QByteArray::fromStdString(target.string()));
  switch (device) {
    case ReportDevice::PdfFile:
      return WritePdf(BandedReport(document), path);
    case ReportDevice::RtfFile:
      return WriteRtf(document, path);
    case ReportDevice::ExcelFile:
      return WriteXlsx(document, path);
    case ReportDevice::HtmlFile:
      return WriteHtml(document, path);
    case ReportDevice::Screen:
      break;
  }
  return ExportFailure(QString::fromUtf8("ingen filtyp"));
}

}  // namespace nv
