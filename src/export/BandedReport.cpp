#include "export/BandedReport.h"

#include <QFontMetricsF>
#include <QPainter>

#include "export/ExportText.h"
#include "export/PiePainter.h"
#include "export/ReportFonts.h"

namespace nv {

using namespace report_layout;

// The two fonts of the bands, made once per page for the painter's device.
struct BandedReport::Fonts {
  explicit Fonts(const QPaintDevice* device)
      : title(ReportFixedFont(kTitlePoints, true, device)),
        text(ReportFixedFont(kTextPoints, false, device)),
        titleMetrics(title, device),
        textMetrics(text, device) {}
  QFont title, text;
  QFontMetricsF titleMetrics, textMetrics;
};

namespace {

// Text with its top at (x, top) in the painter's font.
void TextAt(QPainter& p, const QFontMetricsF& fm, double x, double top, const QString& text) {
  p.drawText(QPointF(x, top + fm.ascent()), text);
}

}  // namespace

BandedReport::BandedReport(ReportDocument document)
    : doc_(std::move(document)), pages_(PaginateReport(doc_)) {}

QString BandedReport::Title() const {
  return doc_.Heading.empty() ? QStringLiteral("Nutrival utskrift") : QText(doc_.Heading);
}

std::vector<std::pair<QString, int>> BandedReport::Outline() const {
  std::vector<std::pair<QString, int>> out;
  const auto first = SectionFirstPages(pages_, doc_.Sections.size());
  for (std::size_t s = 0; s < doc_.Sections.size(); ++s) {
    out.emplace_back(QText(doc_.Sections[s].Title).trimmed(), first[s]);
  }
  return out;
}

void BandedReport::PaintPage(QPainter& p, int page) const {
  if (page < 0 || page >= PageCount()) return;
  p.save();
  p.setPen(Qt::black);
  const Fonts fonts(p.device());
  for (const PlacedBand& b : pages_[static_cast<std::size_t>(page)].Bands) {
    const ReportSection& s = doc_.Sections[static_cast<std::size_t>(b.Section)];
    switch (b.Kind) {
      case BandKind::Header:
        PaintHeader(p, fonts, s, b.Top);
        break;
      case BandKind::Detail:
        PaintDetail(p, fonts, s.Lines[static_cast<std::size_t>(b.Line)], b.Top);
        break;
      case BandKind::Footer:
        if (!plain_) PaintFooter(p, s, b.Top);
        break;
    }
  }
  p.restore();
}

void BandedReport::PaintHeader(QPainter& p, const Fonts& f, const ReportSection& s,
                               double top) const {
  const double left = kMarginLeft;
  p.setFont(f.title);
  TextAt(p, f.titleMetrics, left + kTitleLeft, top + kTitleTop, QText(s.Title));
  p.setFont(f.text);
  // The heading is right-aligned in its box and grows to the left.
  const QString heading = QText(doc_.Heading);
  const double right = left + kHeadingBoxLeft + kHeadingBoxWidth;
  TextAt(p, f.textMetrics, right - f.textMetrics.horizontalAdvance(heading), top + kHeadingTop,
         heading);
  TextAt(p, f.textMetrics, left + kDateLeft, top + kDateTop, QText(doc_.Date));
}

void BandedReport::PaintDetail(QPainter& p, const Fonts& f, const ReportLine& line,
                               double top) const {
  const double left = kMarginLeft;
  p.setFont(f.text);
  if (!line.Bar || plain_) {
    if (!line.Text.empty()) TextAt(p, f.textMetrics, left + kTextLeft, top, QText(line.Text));
    return;
  }
  const BarLineLayout& bar = *line.Bar;
  const QFontMetricsF& fm = f.textMetrics;
  TextAt(p, fm, left + BarLineLayout::kCaptionLeft, top, QText(bar.Caption));
  TextAt(p, fm, left + BarLineLayout::kPercentLeft, top, QText(bar.PercentCaption));
  TextAt(p, fm, left + BarLineLayout::kReferenceLeft, top, QText(bar.Reference));
  if (bar.BarWidth > 0) {
    p.fillRect(QRectF(left + BarLineLayout::kBarLeft, top + kBarTop, bar.BarWidth, kBarHeight),
               QColor(0, 0, 255));
  }
  const std::pair<int, double> lines[] = {{BarLineLayout::kLine50Left, kLine50Height},
                                          {BarLineLayout::kLine100Left, kLine100Height},
                                          {BarLineLayout::kLine150Left, kLine150Height}};
  for (const auto& [x, height] : lines) {
    p.fillRect(QRectF(left + x, top, kScaleLineWidth, height), Qt::black);
  }
}

void BandedReport::PaintFooter(QPainter& p, const ReportSection& s, double top) const {
  const double left = kMarginLeft;
  PaintPie(p, QRectF(left + kActualPieLeft, top + kPieTop, kPieWidth, kPieHeight), s.Actual);
  PaintPie(p, QRectF(left + kIdealPieLeft, top + kPieTop, kPieWidth, kPieHeight), s.Ideal);
}

}  // namespace nv
