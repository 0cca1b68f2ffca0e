// The text preview and the advice window: their text boxes, the printing of text lines
// (read back from a PDF printer with poppler), and the food table's price list.

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "../core/Fixture.h"
#include "ReportTestSupport.h"
#include "core/advice/Tips.h"
#include "core/reports/PriceList.h"
#include "core/text/LineFile.h"
#include "export/PdfExport.h"
#include "export/PriceListDocument.h"
#include "gui/advice/AdviceWindow.h"
#include "gui/reports/ReportPreview.h"
#include "gui/reports/TextPreviewWindow.h"
#include "gui/reports/TextPrinting.h"
#include "gui/widgets/QtText.h"

using namespace nv;

namespace {

// Prints lines to a PDF file and returns the printer's page count and the file.
int PrintToPdf(const QString& file, const QStringList& lines) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  QFont font = TextListFont();
  font.setPointSizeF(10);
  return PrintTextLines(printer, font, lines);
}

ReportPreview* OpenPreview() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* p = qobject_cast<ReportPreview*>(w); p && p->isVisible()) return p;
  }
  return nullptr;
}

}  // namespace

class TextPreview : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void theFontDialogStartsUpright() {
    // The dialog is accepted as it opens: what it preselects is what gets printed.
    QTimer poll;
    QString shownStyle;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      poll.stop();
      for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
        if (QFontDatabase::styles(d->currentFont().family()).contains(e->text())) {
          shownStyle = e->text();
        }
      }
      d->accept();
    });
    poll.start(10);
    const std::optional<QFont> font = AskTextListFont(nullptr);
    QVERIFY(font);
    QVERIFY2(!font->italic(), qPrintable(font->styleName()));
    QVERIFY(!shownStyle.isEmpty());
    QVERIFY2(!shownStyle.contains("Oblique") && !shownStyle.contains("Italic"),
             qPrintable(shownStyle));
    const QFontInfo info(*font);
    QCOMPARE(info.style(), QFont::StyleNormal);
    QCOMPARE(info.weight(), int(QFont::Normal));
    QVERIFY(info.fixedPitch());
  }

  void showLinesFillsTheTextBox() {
    test::Fixture f;
    QVERIFY(f.Start());
    TextPreviewWindow w(f.s());
    QCOMPARE(w.windowTitle(), QString::fromUtf8("Så här kommer utskriften att se ut."));
    QVERIFY(!w.isVisible());
    const QStringList lines = {"Aktivitet    Tid", "", QString::fromUtf8("Sova        8 tim"),
                               "  slut"};
    w.ShowLines(lines);
    QVERIFY(w.isVisible());
    QCOMPARE(w.Lines(), lines);
    QCOMPARE(w.memo()->objectName(), QString("Memo1"));
    QVERIFY(QFontInfo(w.memo()->font()).fixedPitch());
    QCOMPARE(w.memo()->font().pixelSize(), 13);
    QCOMPARE(w.memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(w.memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A second call replaces the text.
    w.ShowLines({"ny"});
    QCOMPARE(w.Lines(), QStringList{"ny"});
    w.findChild<QPushButton*>("ButtonStang")->click();
    QVERIFY(!w.isVisible());
  }

  void printedPagesFollowTheTabAndFeedRules() {
    const QString pdf = dir_.filePath("rader.pdf");
    // The text box keeps the control characters, so they reach the printing.
    test::Fixture f;
    QVERIFY(f.Start());
    TextPreviewWindow w(f.s());
    w.ShowLines({"Forsta", "\v", "Andra", "\f", "Tredje", "x\fy"});
    QCOMPARE(w.Lines()[1], QString("\v"));
    QCOMPARE(PrintToPdf(pdf, w.Lines()), 2);
    const QString text = QString::fromUtf8(test::RunTool("pdftotext", {"-layout", pdf, "-"}));
    const QStringList pages = text.split('\f');
    QVERIFY2(pages.size() >= 2, qPrintable(text));
    QVERIFY(pages[0].contains("Forsta") && pages[0].contains("Andra"));
    QVERIFY(!pages[0].contains("Tredje"));
    QVERIFY(pages[1].contains("Tredje"));
    QVERIFY(pages[1].contains("x"));  // a form feed among other characters is text
    QVERIFY(QString::fromUtf8(test::RunTool("pdfinfo", {pdf}))
                .contains(QRegularExpression("Pages:\\s+2\\n")));
  }

  void noLineBelowThePrintableArea() {
    const QString pdf = dir_.filePath("lang.pdf");
    QStringList lines;
    for (int i = 1; i <= 400; ++i) lines << QString("Rad %1").arg(i);
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    const double bottom = probe.pageRect(QPrinter::Point).bottom();
    const int pages = PrintToPdf(pdf, lines);
    QVERIFY(pages > 3);
    const QString html = QString::fromUtf8(test::RunTool("pdftotext", {"-bbox", pdf, "-"}));
    static const QRegularExpression word(R"re(yMax="([0-9.]+)">Rad</word>)re");
    int words = 0;
    for (auto it = word.globalMatch(html); it.hasNext(); ++words) {
      const double yMax = it.next().captured(1).toDouble();
      QVERIFY2(yMax <= bottom + 0.5, qPrintable(QString("%1 > %2").arg(yMax).arg(bottom)));
    }
    QCOMPARE(words, 400);
    const QString text = QString::fromUtf8(test::RunTool("pdftotext", {pdf, "-"}));
    QVERIFY(text.contains("Rad 400"));
    QCOMPARE(text.count('\f'), pages);
  }

  void adviceWindowShowsTheTips() {
    test::Fixture f;
    QVERIFY(f.Start());
    f.s().Ref.AdviceLines = {"M1 \xC4t mer.", "M5 Mer protein."};
    AdviceWindow w(f.s());
    QCOMPARE(w.windowTitle(), QString::fromUtf8("Goda råd"));
    w.ShowTips();
    QVERIFY(w.isVisible());
    QStringList expected;
    for (const std::string& line : ComputeTips(f.s().Analysis, f.s().Doc.Day(), f.s().Ref))
      expected << ToQ(line);
    QCOMPARE(w.Lines(), expected);
    QVERIFY(w.Lines().contains(QString::fromUtf8("Ät mer.")));
    QCOMPARE(w.memo()->objectName(), QString("MemoKommentar"));
    QVERIFY(!w.memo()->isReadOnly());
    QCOMPARE(w.memo()->palette().color(QPalette::Base), QColor(255, 255, 225));
    QCOMPARE(w.memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(w.findChild<QPushButton*>("ButtonSkrivare"));
  }

  void priceListPreviewAndTextFile() {
    test::Fixture f;
    std::vector<test::FoodRow> foods;
    for (int i = 1; i <= 160; ++i) {
      foods.push_back({std::to_string(i),
                       "Livsmedel " + std::to_string(i),
                       "",
                       "",
                       "st",
                       "100",
                       i % 10 == 0 ? "" : std::to_string(i) + ".5",
                       {},
                       {}});
    }
    f.WriteFoods(foods);
    QVERIFY(f.Start());
    TextPreviewWindow w(f.s());
    w.ShowPriceList();
    ReportPreview* preview = OpenPreview();
    QVERIFY(preview);
    const auto& doc = dynamic_cast<const PriceListDocument&>(preview->Document());
    QCOMPARE(doc.Rows().size(), size_t(160));
    QCOMPARE(doc.Rows()[0].Price, std::string("1,50"));

    // Two columns: the second column's names stand one column width to the right.
    const QString pdf = dir_.filePath("pris.pdf");
    QVERIFY(WritePdf(doc, pdf));
    const QString page1 =
        QString::fromUtf8(test::RunTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}));
    static const QRegularExpression livs(R"re(<word xMin="([0-9.]+)"[^>]*>Livsmedel</word>)re");
    QSet<int> columns;
    for (auto it = livs.globalMatch(page1); it.hasNext();) {
      columns.insert(qRound(it.next().captured(1).toDouble()));
    }
    const double margin = price_list_layout::kMargin * 0.75,
                 width = price_list_layout::kColumnWidth * 0.75;
    QCOMPARE(columns, (QSet<int>{qRound(margin), qRound(margin + width)}));
    const QString text = QString::fromUtf8(test::RunTool("pdftotext", {"-layout", pdf, "-"}));
    QVERIFY(text.contains("Pris per kg"));
    QVERIFY(text.contains("2026-12-12"));
    QVERIFY(text.contains("159,50"));

    // "Spara som textfil" offers prisllista.txt.
    QAction* save = nullptr;
    for (QAction* a : preview->findChildren<QAction*>()) {
      if (a->text() == QString::fromUtf8("Spara som textfil")) save = a;
    }
    QVERIFY(save);
    f.dialogs.files = {f.dir / "lista.txt"};
    save->trigger();
    QCOMPARE(f.dialogs.fileDirs.back().filename().string(), std::string("prisllista.txt"));
    const auto lines = ReadAllLines(f.dir / "lista.txt");
    QVERIFY(lines);
    QCOMPARE(lines->size(), size_t(162));
    QCOMPARE(QString::fromStdString((*lines)[0]), QString("Pris per kg    2026-12-12"));
    QVERIFY(QString::fromStdString((*lines)[2]).endsWith("1,50"));
    preview->close();
  }
};

QTEST_MAIN(TextPreview)
#include "tst_TextPreview.moc"
