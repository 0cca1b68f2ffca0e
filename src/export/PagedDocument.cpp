#include "export/PagedDocument.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace nv {

QPageLayout ReportPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

bool PaintDocument(const PagedDocument& document, QPagedPaintDevice& device) {
  QPainter p;
  if (!p.begin(&device)) return false;
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const double sx = device.logicalDpiX() / 96.0;
  const double sy = device.logicalDpiY() / 96.0;
  const int pages = document.PageCount();
  for (int i = 0; i < pages; ++i) {
    if (i > 0 && !device.newPage()) return false;
    p.save();
    p.scale(sx, sy);
    document.PaintPage(p, i);
    p.restore();
  }
  return p.end();
}

}  // namespace nv
