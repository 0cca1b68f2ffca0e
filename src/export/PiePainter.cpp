#include "export/PiePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include "core/reports/ReportPies.h"
#include "export/ExportText.h"
#include "export/ReportFonts.h"

namespace nv {

namespace {
constexpr double kTitlePoints = 9.0;
constexpr double kMarkPoints = 7.0;
constexpr double kTitleBand = 18.0;  // report pixels above the pie
constexpr double kLeader = 10.0;     // length of a mark's leader line

QColor ToColour(Rgb c) {
  return QColor(c.r, c.g, c.b);
}
}  // namespace

QRectF PieCircle(const QRectF& box) {
  const double h = box.height() - kTitleBand - 2 * kLeader - 8.0;
  const double w = box.width() * 0.5;
  const double d = std::max(10.0, std::min(w, h));
  const QPointF centre(box.center().x(), box.top() + kTitleBand + kLeader + 4.0 + d / 2);
  return QRectF(centre.x() - d / 2, centre.y() - d / 2, d, d);
}

void PaintPie(QPainter& p, const QRectF& box, const ReportPie& pie) {
  p.save();
  p.fillRect(box, Qt::white);
  p.setPen(Qt::black);
  p.setFont(ReportSansFont(kTitlePoints, false, p.device()));
  p.drawText(QRectF(box.left(), box.top() + 2, box.width(), kTitleBand),
             Qt::AlignHCenter | Qt::AlignTop, QText(pie.Title));

  const QRectF circle = PieCircle(box);
  const auto segments = PieSegments(pie.Slices);
  p.setPen(QPen(Qt::black, 0.5));
  for (const PieSegment& s : segments) {
    p.setBrush(ToColour(s.Colour));
    if (s.SpanDegrees >= 359.999) {
      p.drawEllipse(circle);
    } else {
      p.drawPie(circle, qRound(s.StartDegrees * 16), qRound(s.SpanDegrees * 16));
    }
  }
  // Marks outside the circle at each slice's middle angle, leader lines to the edge.
  const QFont markFont = ReportSansFont(kMarkPoints, false, p.device());
  p.setFont(markFont);
  const QFontMetricsF fm(markFont, p.device());
  const QPointF c = circle.center();
  const double r = circle.width() / 2;
  for (const PieSegment& s : segments) {
    const double a = qDegreesToRadians(s.StartDegrees + s.SpanDegrees / 2);
    const QPointF dir(std::cos(a), -std::sin(a));
    const QPointF edge = c + dir * r;
    const QPointF end = c + dir * (r + kLeader);
    p.drawLine(edge, end);
    const QString mark = QText(s.Mark);
    const double w = fm.horizontalAdvance(mark);
    const double x = dir.x() >= 0 ? end.x() + 2 : end.x() - 2 - w;
    const double y = end.y() + (dir.y() >= 0 ? fm.ascent() / 2 + 2 : -2);
    p.drawText(QPointF(x, y), mark);
  }
  p.restore();
}

}  // namespace nv
