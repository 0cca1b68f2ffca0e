#include "export/PdfExport.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace nv {

ExportStatus WritePdf(const PagedDocument& document, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return ExportFailure(file.errorString());
  {
    QPdfWriter writer(&file);
    writer.setPageLayout(ReportPageLayout());
    writer.setResolution(1200);
    writer.setTitle(document.Title());
    writer.setCreator(QStringLiteral("NUTRIVAL"));
    if (!PaintDocument(document, writer)) {
      file.cancelWriting();
      return ExportFailure(QString::fromUtf8("sidorna kunde inte ritas"));
    }
  }
  if (!file.commit()) return ExportFailure(file.errorString());
  return {};
}

}  // namespace nv
