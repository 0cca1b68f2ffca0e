#pragma once
// The printed report: the composed lines laid out on A4 pages as bands (a header with the
// section title, heading and date on each section's first page, one detail band per line
// with bar lines drawn as bars, and the pie footer), painted with QPainter for the preview,
// the printer and PDF.

#include <vector>

#include "core/reports/ReportDocument.h"
#include "core/reports/ReportPages.h"
#include "export/PagedDocument.h"

namespace nv {

class BandedReport : public PagedDocument {
 public:
  explicit BandedReport(TReportDocument document);

  int PageCount() const override { return static_cast<int>(pages_.size()); }
  void PaintPage(QPainter& painter, int page) const override;
  QString Title() const override;
  // Each section's title and first page.
  std::vector<std::pair<QString, int>> Outline() const override;

  const TReportDocument& Document() const { return doc_; }
  const std::vector<TReportPage>& Pages() const { return pages_; }

  // Lays out the lines without bars or pies: every line as text, for the measurement of
  // what the bars cost.
  void SetPlainText(bool plain) { plain_ = plain; }

 private:
  struct Fonts;
  void PaintHeader(QPainter& p, const Fonts& f, const TReportSection& s, double top) const;
  void PaintDetail(QPainter& p, const Fonts& f, const TReportLine& line, double top) const;
  void PaintFooter(QPainter& p, const TReportSection& s, double top) const;

  TReportDocument doc_;
  std::vector<TReportPage> pages_;
  bool plain_ = false;
};

}  // namespace nv
