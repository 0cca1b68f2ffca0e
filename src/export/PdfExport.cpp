#include "export/PdfExport.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace nv {

std::optional<QString> WritePdf(const PagedDocument& document, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  {
    QPdfWriter writer(&file);
    writer.setPageLayout(ReportPageLayout());
    writer.setResolution(1200);
    writer.setTitle(document.Title());
    writer.setCreator(QStringLiteral("NUTRIVAL"));
    if (!PaintDocument(document, writer)) {
      file.cancelWriting();
      return QString::fromUtf8("sidorna kunde inte ritas");
    }
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace nv
