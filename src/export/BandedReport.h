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
  explicit BandedReport(ReportDocument document);

  int PageCount() const override { return static_cast<int>(pages_.size()); }
  void PaintPage(QPainter& painter, int page) const override;
  QString Title() const override;
  // Each section's title and first page.
  std::vector<std::pair<QString, int>> Outline() const override;

  const ReportDocument& Document() const { return doc_; }
  const std::vector<ReportPage>& Pages() const { return pages_; }

  // Lays out the lines without bars or pies: every line as text, for the measurement of
  // what the bars cost.
  void SetPlainText(bool plain) { plain_ = plain; }

 private:
  struct Fonts;
  void PaintHeader(QPainter& p, const Fonts& f, const ReportSection& s, double top) const;
  void PaintDetail(QPainter& p, const Fonts& f, const ReportLine& line, double top) const;
  void PaintFooter(QPainter& p, const ReportSection& s, double top) const;

  ReportDocument doc_;
  std::vector<ReportPage> pages_;
  bool plain_ = false;
};

}  // namespace nv
