#include "export/HtmlExport.h"

#include <QColor>
#include <QPointF>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <QtMath>

#include "core/reports/ReportPages.h"
#include "core/reports/ReportPies.h"
#include "export/ExportText.h"

namespace nv {

namespace {

const QString kXhtml = QStringLiteral("http://www.w3.org/1999/xhtml");
const QString kSvg = QStringLiteral("http://www.w3.org/2000/svg");

QString Num(double v) {
  return QString::number(v, 'f', 2);
}
QString Hex(Rgb c) {
  return QColor(c.r, c.g, c.b).name();
}

// Positions as in the printed report, from the left margin.
QString StyleSheet() {
  using namespace report_layout;
  return QStringLiteral(
             "body{margin:0;padding:16px;background:#fff;color:#000}"
             ".sektion{position:relative;width:%1px;margin-bottom:32px}"
             ".sektion+.sektion{page-break-before:always;break-before:page}"
             ".huvud{position:relative;height:%2px}"
             ".huvud h1{position:absolute;left:%3px;top:%4px;margin:0;"
             "font:bold 16pt 'Courier New','Liberation Mono',monospace;white-space:pre}"
             ".rubrik{position:absolute;right:%5px;top:%6px}"
             ".datum{position:absolute;left:%7px;top:%6px}"
             ".huvud span,.rad,.stapel{font:9pt 'Courier New','Liberation Mono',monospace;"
             "white-space:pre}"
             ".rad{height:%8px;padding-left:%9px;line-height:%8px}"
             ".stapel{position:relative;height:%8px;line-height:%8px}"
             ".stapel span,.stapel svg{position:absolute;top:0}"
             ".cirklar{position:relative;height:%10px}"
             ".cirklar svg{position:absolute;top:%11px}")
      .arg(Num(kPageWidth - kMarginLeft - kMarginRight), Num(kHeaderHeight), Num(kTitleLeft),
           Num(kTitleTop),
           Num(kPageWidth - kMarginLeft - kMarginRight - kHeadingBoxLeft - kHeadingBoxWidth),
           Num(kHeadingTop), Num(kDateLeft), Num(kDetailHeight), Num(kTextLeft), Num(kFooterHeight),
           Num(kPieTop));
}

void Span(QXmlStreamWriter& w, const QString& cls, const QString& text, double left = -1) {
  w.writeStartElement(QStringLiteral("span"));
  w.writeAttribute(QStringLiteral("class"), cls);
  if (left >= 0)
    w.writeAttribute(QStringLiteral("style"), QStringLiteral("left:%1px").arg(Num(left)));
  w.writeCharacters(text);
  w.writeEndElement();
}

void Rect(QXmlStreamWriter& w, double x, double y, double width, double height,
          const QString& fill) {
  w.writeEmptyElement(QStringLiteral("rect"));
  w.writeAttribute(QStringLiteral("x"), Num(x));
  w.writeAttribute(QStringLiteral("y"), Num(y));
  w.writeAttribute(QStringLiteral("width"), Num(width));
  w.writeAttribute(QStringLiteral("height"), Num(height));
  w.writeAttribute(QStringLiteral("fill"), fill);
}

void BarLine(QXmlStreamWriter& w, const ReportLine& line) {
  using namespace report_layout;
  const BarLineLayout& bar = *line.Bar;
  w.writeStartElement(QStringLiteral("div"));
  w.writeAttribute(QStringLiteral("class"), QStringLiteral("stapel"));
  Span(w, QStringLiteral("namn"), QText(bar.Caption), BarLineLayout::kCaptionLeft);
  // The bar area runs from the bar's left end to the percentage.
  const double width = BarLineLayout::kMaxBarWidth + 2;
  const double height = std::max({kLine50Height, kLine100Height, kLine150Height});
  w.writeStartElement(QStringLiteral("svg"));
  w.writeDefaultNamespace(kSvg);
  w.writeAttribute(QStringLiteral("width"), Num(width));
  w.writeAttribute(QStringLiteral("height"), Num(height));
  w.writeAttribute(QStringLiteral("viewBox"),
                   QStringLiteral("0 0 %1 %2").arg(Num(width), Num(height)));
  w.writeAttribute(QStringLiteral("style"),
                   QStringLiteral("left:%1px").arg(Num(BarLineLayout::kBarLeft)));
  w.writeAttribute(QStringLiteral("role"), QStringLiteral("img"));
  w.writeAttribute(QStringLiteral("aria-label"), QText(bar.PercentCaption).trimmed());
  if (bar.BarWidth > 0) Rect(w, 0, kBarTop, bar.BarWidth, kBarHeight, QStringLiteral("#0000ff"));
  const std::pair<int, double> scale[] = {{BarLineLayout::kLine50Left, kLine50Height},
                                          {BarLineLayout::kLine100Left, kLine100Height},
                                          {BarLineLayout::kLine150Left, kLine150Height}};
  for (const auto& [x, h] : scale) {
    Rect(w, x - BarLineLayout::kBarLeft, 0, kScaleLineWidth, h, QStringLiteral("#000000"));
  }
  w.writeEndElement();  // svg
  Span(w, QStringLiteral("procent"), QText(bar.PercentCaption), BarLineLayout::kPercentLeft);
  Span(w, QStringLiteral("referens"), QText(bar.Reference), BarLineLayout::kReferenceLeft);
  w.writeEndElement();  // div
}

void Pie(QXmlStreamWriter& w, const ReportPie& pie, double left) {
  using namespace report_layout;
  const double width = kPieWidth, height = kPieHeight;
  w.writeStartElement(QStringLiteral("svg"));
  w.writeDefaultNamespace(kSvg);
  w.writeAttribute(QStringLiteral("width"), Num(width));
  w.writeAttribute(QStringLiteral("height"), Num(height));
  w.writeAttribute(QStringLiteral("viewBox"),
                   QStringLiteral("0 0 %1 %2").arg(Num(width), Num(height)));
  w.writeAttribute(QStringLiteral("style"), QStringLiteral("left:%1px").arg(Num(left)));
  w.writeAttribute(QStringLiteral("font-family"),
                   QStringLiteral("Arial, 'Liberation Sans', sans-serif"));
  w.writeStartElement(QStringLiteral("title"));
  w.writeCharacters(QText(pie.Title));
  w.writeEndElement();
  w.writeStartElement(QStringLiteral("text"));
  w.writeAttribute(QStringLiteral("x"), Num(width / 2));
  w.writeAttribute(QStringLiteral("y"), QStringLiteral("14"));
  w.writeAttribute(QStringLiteral("font-size"), QStringLiteral("12"));
  w.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
  w.writeCharacters(QText(pie.Title));
  w.writeEndElement();

  // The same circle as on the printed page.
  const double d = std::max(10.0, std::min(width * 0.5, height - 18.0 - 20.0 - 8.0));
  const double cx = width / 2, cy = 18.0 + 10.0 + 4.0 + d / 2, r = d / 2;
  const auto at = [&](double degrees, double radius) {
    const double a = qDegreesToRadians(degrees);
    return QPointF(cx + radius * std::cos(a), cy - radius * std::sin(a));
  };
  for (const PieSegment& s : PieSegments(pie.Slices)) {
    if (s.SpanDegrees >= 359.999) {
      w.writeEmptyElement(QStringLiteral("circle"));
      w.writeAttribute(QStringLiteral("cx"), Num(cx));
      w.writeAttribute(QStringLiteral("cy"), Num(cy));
      w.writeAttribute(QStringLiteral("r"), Num(r));
    } else {
      const QPointF a = at(s.StartDegrees, r), b = at(s.StartDegrees + s.SpanDegrees, r);
      w.writeEmptyElement(QStringLiteral("path"));
      // Counter-clockwise on the page is sweep flag 0 in SVG's downward y.
      w.writeAttribute(QStringLiteral("d"),
                       QStringLiteral("M%1 %2L%3 %4A%5 %5 0 %6 0 %7 %8Z")
                           .arg(Num(cx), Num(cy), Num(a.x()), Num(a.y()), Num(r))
                           .arg(s.SpanDegrees > 180 ? 1 : 0)
                           .arg(Num(b.x()), Num(b.y())));
    }
    w.writeAttribute(QStringLiteral("fill"), Hex(s.Colour));
    w.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#000000"));
    w.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("0.5"));
  }
  for (const PieSegment& s : PieSegments(pie.Slices)) {
    const double mid = s.StartDegrees + s.SpanDegrees / 2;
    const QPointF edge = at(mid, r), end = at(mid, r + 10);
    w.writeEmptyElement(QStringLiteral("line"));
    w.writeAttribute(QStringLiteral("x1"), Num(edge.x()));
    w.writeAttribute(QStringLiteral("y1"), Num(edge.y()));
    w.writeAttribute(QStringLiteral("x2"), Num(end.x()));
    w.writeAttribute(QStringLiteral("y2"), Num(end.y()));
    w.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#000000"));
    w.writeStartElement(QStringLiteral("text"));
    const bool right = std::cos(qDegreesToRadians(mid)) >= 0;
    w.writeAttribute(QStringLiteral("x"), Num(end.x() + (right ? 2 : -2)));
    w.writeAttribute(QStringLiteral("y"), Num(end.y() + 3));
    w.writeAttribute(QStringLiteral("font-size"), QStringLiteral("9"));
    w.writeAttribute(QStringLiteral("text-anchor"),
                     right ? QStringLiteral("start") : QStringLiteral("end"));
    w.writeCharacters(QText(s.Mark));
    w.writeEndElement();
  }
  w.writeEndElement();  // svg
}

}  // namespace

QByteArray HtmlReport(const ReportDocument& doc) {
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(1);
  w.writeDTD(QStringLiteral("<!DOCTYPE html>"));
  w.writeStartElement(QStringLiteral("html"));
  w.writeDefaultNamespace(kXhtml);
  w.writeAttribute(QStringLiteral("lang"), QStringLiteral("sv"));
  w.writeStartElement(QStringLiteral("head"));
  w.writeEmptyElement(QStringLiteral("meta"));
  w.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
  w.writeEmptyElement(QStringLiteral("meta"));
  w.writeAttribute(QStringLiteral("name"), QStringLiteral("generator"));
  w.writeAttribute(QStringLiteral("content"), QStringLiteral("NUTRIVAL"));
  w.writeTextElement(QStringLiteral("title"), doc.Heading.empty()
                                                  ? QStringLiteral("Nutrival utskrift")
                                                  : QText(doc.Heading));
  w.writeTextElement(QStringLiteral("style"), StyleSheet());
  w.writeEndElement();  // head
  w.writeStartElement(QStringLiteral("body"));
  for (const ReportSection& s : doc.Sections) {
    w.writeStartElement(QStringLiteral("div"));
    w.writeAttribute(QStringLiteral("class"), QStringLiteral("sektion"));
    w.writeStartElement(QStringLiteral("div"));
    w.writeAttribute(QStringLiteral("class"), QStringLiteral("huvud"));
    w.writeTextElement(QStringLiteral("h1"), QText(s.Title));
    Span(w, QStringLiteral("rubrik"), QText(doc.Heading));
    Span(w, QStringLiteral("datum"), QText(doc.Date));
    w.writeEndElement();  // huvud
    for (const ReportLine& line : s.Lines) {
      if (line.Bar) {
        BarLine(w, line);
      } else {
        w.writeStartElement(QStringLiteral("div"));
        w.writeAttribute(QStringLiteral("class"), QStringLiteral("rad"));
        w.writeCharacters(QText(line.Text));
        w.writeEndElement();
      }
    }
    if (doc.Pies) {
      using namespace report_layout;
      w.writeStartElement(QStringLiteral("div"));
      w.writeAttribute(QStringLiteral("class"), QStringLiteral("cirklar"));
      Pie(w, s.Actual, kActualPieLeft);
      Pie(w, s.Ideal, kIdealPieLeft);
      w.writeEndElement();
    }
    w.writeEndElement();  // sektion
  }
  w.writeEndElement();  // body
  w.writeEndElement();  // html
  w.writeEndDocument();
  // The doctype comes first, without the line break the writer puts before it.
  while (out.startsWith('\n')) out.remove(0, 1);
  return out;
}

ExportStatus SaveBytes(const QByteArray& bytes, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return ExportFailure(file.errorString());
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return ExportFailure(file.errorString());
  }
  if (!file.commit()) return ExportFailure(file.errorString());
  return {};
}

ExportStatus WriteHtml(const ReportDocument& document, const QString& path) {
  return SaveBytes(HtmlReport(document), path);
}

}  // namespace nv
