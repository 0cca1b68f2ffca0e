#pragma once
// A document of pages the program paints itself (the banded report, the price list): the
// same painting goes to the preview, the printer and PDF.

#include <QPageLayout>
#include <QString>
#include <utility>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace nv {

class PagedDocument {
 public:
  virtual ~PagedDocument() = default;
  virtual int PageCount() const = 0;
  // Paints one page (from 0). The painter's unit is the report pixel (96 per inch) and its
  // origin the paper's top left corner.
  virtual void PaintPage(QPainter& painter, int page) const = 0;
  // The document's title (PDF metadata) and its outline: (entry, page) in order.
  virtual QString Title() const = 0;
  virtual std::vector<std::pair<QString, int>> Outline() const { return {}; }
};

// A4 portrait without device margins: the documents place their own margins.
QPageLayout ReportPageLayout();

// Paints every page on a printer or PDF writer whose page layout is already set; false
// when the device cannot be painted on.
bool PaintDocument(const PagedDocument& document, QPagedPaintDevice& device);

}  // namespace nv
