#include "gui/reports/TextPrinting.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "core/reports/TextPrintLayout.h"
#include "export/ReportFonts.h"
#include "gui/widgets/QtText.h"

namespace nv {

QFont TextListFont() {
  QFont f(FixedPitchFamily());
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPixelSize(13);
  return f;
}

QFont TextListPrintPreset() {
  // The font dialog works in points: 13 screen pixels are 9.75 points.
  QFont preset = TextListFont();
  preset.setPointSizeF(13.0 * 72.0 / 96.0);
  // A family named for another ("Courier New" standing for the installed fixed-pitch font) has
  // no style of its own, and the dialog would select the first style of the real one, often
  // "Oblique": the real family and its upright style of normal weight instead.
  const QString family = QFontInfo(preset).family();
  for (const QString& style : QFontDatabase::styles(family)) {
    if (!QFontDatabase::italic(family, style) &&
        QFontDatabase::weight(family, style) == QFont::Normal) {
      preset.setFamily(family);
      preset.setStyleName(style);
      break;
    }
  }
  preset.setItalic(false);
  preset.setWeight(QFont::Normal);
  return preset;
}

std::optional<QFont> AskTextListFont(QWidget* parent) {
  bool ok = false;
  const QFont font =
      QFontDialog::getFont(&ok, TextListPrintPreset(), parent, QString(),
                           QFontDialog::MonospacedFonts | QFontDialog::ScalableFonts);
  if (!ok) return std::nullopt;
  return font;
}

bool PrintTextListWithDialogs(QWidget* parent, const QStringList& lines) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog printDialog(&printer, parent);
  if (printDialog.exec() != QDialog::Accepted) return false;
  const std::optional<QFont> font = AskTextListFont(parent);
  if (!font) return false;
  PrintTextLines(printer, *font, lines);
  return true;
}

int PrintTextLines(QPrinter& printer, const QFont& chosen, const QStringList& lines) {
  QPainter p;
  if (!p.begin(&printer)) return 0;
  // A font given in screen pixels keeps its size on paper.
  QFont font = chosen;
  if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
  p.setFont(font);
  p.setPen(Qt::black);
  const QFontMetricsF fm(font, &printer);
  const double lineHeight = fm.height();
  const double pageHeight = printer.pageRect(QPrinter::DevicePixel).height();
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(lines.size()));
  for (const QString& line : lines) texts.push_back(FromQ(line));
  const auto pages = LayOutPrintedLines(texts, lineHeight, pageHeight);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) printer.newPage();
    for (const PrintedLine& l : pages[i]) {
      p.drawText(QPointF(200.0, l.Row * lineHeight + fm.ascent()), lines[l.Line]);
    }
  }
  p.end();
  return static_cast<int>(pages.size());
}

QStringList TextBoxLines(const QString& text) {
  if (text.isEmpty()) return {};
  QString t = text;
  t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  t.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

}  // namespace nv
