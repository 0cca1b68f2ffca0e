#include "export/RtfExport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <set>

#include "core/reports/ReportPages.h"
#include "export/HtmlExport.h"
#include "export/PiePainter.h"

namespace nv {

namespace {

// One report pixel is 1/96 inch, 15 twips.
int Twips(double px) {
  return static_cast<int>(std::lround(px * 15.0));
}

// Windows-1252 text in RTF: the three special characters escaped, the upper half as
// hexadecimal escapes, control characters left out.
void AppendText(QByteArray& out, std::string_view text) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += ch;
    } else if (c >= 0x80) {
      out += "\\'";
      out += QByteArray::number(c, 16).rightJustified(2, '0');
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c >= 0x20) {
      out += ch;
    }
  }
}

// The colour table: 1 black, 2 blue.
constexpr const char* kColourTable = "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}";
constexpr const char* kLineFormat = "\\pard\\plain\\f0\\fs18\\sl-225\\slmult0 ";

QByteArray PiePicture(const ReportPie& pie) {
  using namespace report_layout;
  // Twice the report's resolution, so the picture stays sharp when printed.
  constexpr double kScale = 2.0;
  QImage image(static_cast<int>(std::ceil(kPieWidth * kScale)),
               static_cast<int>(std::ceil(kPieHeight * kScale)), QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(96.0 * kScale / 0.0254)));
  image.setDotsPerMeterY(image.dotsPerMeterX());
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(kScale, kScale);
    PaintPie(p, QRectF(0, 0, kPieWidth, kPieHeight), pie);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                   QByteArray::number(image.height()) + "\\picwgoal" +
                   QByteArray::number(Twips(kPieWidth)) + "\\pichgoal" +
                   QByteArray::number(Twips(kPieHeight)) + "\n";
  const QByteArray hex = png.toHex();
  for (qsizetype i = 0; i < hex.size(); i += 128) out += hex.mid(i, 128) + "\n";
  out += "}";
  return out;
}

// How a cell of a bar line's rows is drawn.
struct BarCell {
  // The text's cell, first of the merged three or merged into it; none in the bar area.
  enum class Merge { None, First, Merged };
  Merge Text = Merge::None;
  bool Blue = false;       // the bar
  bool ScaleLine = false;  // a scale line on its right edge
};

void AppendCell(QByteArray& row, QByteArray& texts, double rightPx, std::string_view text,
                BarCell cell) {
  if (cell.Text == BarCell::Merge::First) row += "\\clvmgf";
  if (cell.Text == BarCell::Merge::Merged) row += "\\clvmrg";
  // A blue background under a clear pattern. Full shading would show the pattern's colour,
  // which LibreOffice takes as black whatever \clcfpat says; the pattern's colour is blue
  // too, so a reader that mixes the two still gets blue.
  if (cell.Blue) row += "\\clcfpat2\\clcbpat2\\clshdng0";
  if (cell.ScaleLine) row += "\\clbrdrr\\brdrs\\brdrw20\\brdrcf1";
  row += "\\cellx" + QByteArray::number(Twips(rightPx));
  if (cell.Text == BarCell::Merge::First) {
    texts += "\\pard\\plain\\intbl\\f0\\fs18 ";
    AppendText(texts, text);
  } else {
    // An empty paragraph no taller than the thinnest row, so no reader grows the row.
    texts += "\\pard\\plain\\intbl\\fs2\\sl-20\\slmult0 ";
  }
  texts += "\\cell ";
}

// A bar line as three table rows of exact heights that add up to the line's: above the
// bar, the bar, below it. The caption, the percentage and the reference are cells merged
// down the three; the bar area is cut at the bar's end and at the three scale lines, whose
// lines run through all three rows. Bars of neighbouring lines stay apart as on the page.
void AppendBarRows(QByteArray& out, const ReportLine& line) {
  using namespace report_layout;
  const BarLineLayout& bar = *line.Bar;
  const double body = kPageWidth - kMarginLeft - kMarginRight;
  const int above = Twips(kBarTop), height = Twips(kBarHeight);
  const int heights[3] = {above, height, Twips(kDetailHeight) - above - height};
  const int barEnd = BarLineLayout::kBarLeft + bar.BarWidth;
  const int areaEnd = BarLineLayout::kBarLeft + BarLineLayout::kMaxBarWidth;
  const std::set<int> scale = {BarLineLayout::kLine50Left, BarLineLayout::kLine100Left,
                               BarLineLayout::kLine150Left};
  std::set<int> cuts = scale;
  cuts.insert(areaEnd);
  if (bar.BarWidth > 0) cuts.insert(barEnd);
  for (int r = 0; r < 3; ++r) {
    const BarCell::Merge text = r == 0 ? BarCell::Merge::First : BarCell::Merge::Merged;
    QByteArray row = "\\trowd\\trgaph0\\trleft" +
                     QByteArray::number(Twips(BarLineLayout::kCaptionLeft)) + "\\trrh-" +
                     QByteArray::number(heights[r]);
    QByteArray texts;
    AppendCell(row, texts, BarLineLayout::kBarLeft, bar.Caption, {text});
    for (const int cut : cuts) {
      BarCell area;
      area.Blue = r == 1 && cut <= barEnd && bar.BarWidth > 0;
      area.ScaleLine = scale.count(cut) > 0;
      AppendCell(row, texts, cut, {}, area);
    }
    AppendCell(row, texts, BarLineLayout::kReferenceLeft, bar.PercentCaption, {text});
    AppendCell(row, texts, body, bar.Reference, {text});
    out += row + "\n" + texts + "\\row\n";
  }
}

}  // namespace

QByteArray RtfReport(const ReportDocument& doc) {
  using namespace report_layout;
  QByteArray out;
  out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
  out +=
      "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}"
      "{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\n";
  out += kColourTable;
  out += "\n{\\info{\\title ";
  AppendText(out, doc.Heading.empty() ? std::string("Nutrival utskrift") : doc.Heading);
  out += "}{\\author NUTRIVAL}}\n";
  out += "\\paperw" + QByteArray::number(Twips(kPageWidth)) + "\\paperh" +
         QByteArray::number(Twips(kPageHeight)) + "\\margl" +
         QByteArray::number(Twips(kMarginLeft)) + "\\margr" +
         QByteArray::number(Twips(kMarginRight)) + "\\margt" +
         QByteArray::number(Twips(kMarginTop)) + "\\margb" +
         QByteArray::number(Twips(kMarginBottom)) + "\\viewkind1\n";
  bool first = true;
  for (const ReportSection& s : doc.Sections) {
    // The header: heading right-aligned at its box's right edge, the date, the title.
    out += "\\pard\\plain";
    if (!first) out += "\\pagebb";
    first = false;
    out += "\\f0\\fs18\\tqr\\tx" + QByteArray::number(Twips(kHeadingBoxLeft + kHeadingBoxWidth)) +
           "\\tx" + QByteArray::number(Twips(kDateLeft)) + "\\sb" +
           QByteArray::number(Twips(kHeadingTop)) + " \\tab ";
    AppendText(out, doc.Heading);
    out += "\\tab ";
    AppendText(out, doc.Date);
    out += "\\par\n\\pard\\plain\\f0\\fs32\\b\\li" + QByteArray::number(Twips(kTitleLeft)) +
           "\\sb" + QByteArray::number(Twips(kTitleTop - kHeadingTop - kDetailHeight)) + "\\sa120 ";
    AppendText(out, s.Title);
    out += "\\par\n";
    for (const ReportLine& line : s.Lines) {
      if (line.Bar) {
        AppendBarRows(out, line);
      } else {
        out += kLineFormat;
        out += "\\li" + QByteArray::number(Twips(kTextLeft)) + " ";
        AppendText(out, line.Text);
        out += "\\par\n";
      }
    }
    if (doc.Pies) {
      out += "\\pard\\plain\\keep\\li" + QByteArray::number(Twips(kActualPieLeft)) + "\\tx" +
             QByteArray::number(Twips(kIdealPieLeft)) + "\\sb" +
             QByteArray::number(Twips(kPieTop)) + " ";
      out += PiePicture(s.Actual);
      out += "\\tab ";
      out += PiePicture(s.Ideal);
      out += "\\par\n";
    }
  }
  out += "}\n";
  return out;
}

ExportStatus WriteRtf(const ReportDocument& document, const QString& path) {
  return SaveBytes(RtfReport(document), path);
}

}  // namespace nv
