// Each export written from a small composed report and read back with tools that are not
// the program's: poppler for the PDF (text, word positions and a rendered page), unzip and
// an XML reader for the workbook, an XML reader for the web page, and the RTF's own
// control words.

#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>
#include <map>

#include "../core/GuidelineSample.h"
#include "../core/ReportFixture.h"
#include "ReportTestSupport.h"
#include "core/reports/ReportPages.h"
#include "core/text/Text.h"
#include "export/BandedReport.h"
#include "export/ReportExport.h"
#include "export/ReportFonts.h"
#include "export/RtfExport.h"
#include "gui/widgets/QtText.h"

using namespace nv;
using namespace nv::test;

namespace {

QString U(std::string_view cp1252) {
  return ToQ(cp1252);
}

// Words of a PDF page with their left edge, from pdftotext -bbox (points).
std::multimap<QString, double> PageWords(const QString& pdf, int page) {
  const QString html = QString::fromUtf8(RunTool(
      "pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"}));
  std::multimap<QString, double> words;
  static const QRegularExpression word(
      R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    QString text = m.captured(2);
    text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">");
    words.emplace(text, m.captured(1).toDouble());
  }
  return words;
}

double PointsOf(double reportPixels) {
  return reportPixels * 72.0 / 96.0;
}

}  // namespace

class ReportExport : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  QString Export(ReportDevice device, const ReportDocument& doc, const QString& name) {
    const QString path = dir_.filePath(name);
    const auto written = ExportReport(device, doc, path);
    if (!written) qWarning() << written.error();
    return written ? path : QString();
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm", "unzip"}) {
      QVERIFY2(HasTool(tool), tool);
    }
  }

  void fixedPitchFontEvenWithoutCourierNew() {
    QVERIFY(QFontInfo(ReportFixedFont(9, false, nullptr)).fixedPitch());
    QVERIFY(QFontInfo(ReportFixedFont(16, true, nullptr)).fixedPitch());
  }

  void pdfPagesTextAndPositions() {
    const ReportDocument doc = SampleReport(true);
    const BandedReport report(doc);
    const QString pdf = Export(ReportDevice::PdfFile, doc, "rapport.pdf");
    QVERIFY(!pdf.isEmpty());
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}));
    QVERIFY2(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(report.PageCount()))),
             qPrintable(info));
    QVERIFY(info.contains("A4"));
    QCOMPARE(report.PageCount(), 5);  // three sections, the last over two pages and its pies

    // Each section's title, heading and date on its first page; the first page opens with
    // the first section although record 0 has no title.
    const auto first = SectionFirstPages(report.Pages(), doc.Sections.size());
    for (std::size_t s = 0; s < doc.Sections.size(); ++s) {
      const QString text =
          QString::fromUtf8(RunTool("pdftotext", {"-layout", "-f", QString::number(first[s] + 1),
                                                  "-l", QString::number(first[s] + 1), pdf, "-"}));
      QVERIFY2(text.contains(U(doc.Sections[s].Title).trimmed()), qPrintable(text));
      QVERIFY(text.contains(QString::fromUtf8("Vecka 3 – prov")));
      QVERIFY(text.contains("2026-12-12"));
    }
    const QString page1 =
        QString::fromUtf8(RunTool("pdftotext", {"-layout", "-f", "1", "-l", "1", pdf, "-"}));
    QVERIFY(page1.contains(QString::fromUtf8("Smör & {ost} \\ bröd")));
    QVERIFY(page1.contains(QString::fromUtf8("Energifördelning, VERKLIG")));
    QVERIFY(page1.contains("Prot 24 %"));
    QVERIFY(page1.contains("-> 186%"));
    QVERIFY(page1.contains("185%"));
    QVERIFY(!page1.contains("!Energi"));  // the markers are never printed
    QVERIFY(!page1.contains("?100&"));

    // Captions at 8, percentages at 510 and references at 600 report pixels from the margin.
    const auto words = PageWords(pdf, 1);
    const double margin = report_layout::kMarginLeft;
    auto wordAt = [&](const QString& w, double reportPixels) {
      const auto [from, to] = words.equal_range(w);
      return std::any_of(from, to, [&](const auto& e) {
        return std::abs(e.second - PointsOf(margin + reportPixels)) < 1.0;
      });
    };
    QVERIFY(wordAt("Protein", BarLineLayout::kCaptionLeft));
    QVERIFY(wordAt("->", BarLineLayout::kPercentLeft));
    QVERIFY(wordAt("16", BarLineLayout::kReferenceLeft));
    QVERIFY(wordAt("Livsmedel", report_layout::kTextLeft));
    QVERIFY(!wordAt("Protein", BarLineLayout::kPercentLeft));
  }

  void pdfBarsAsDrawn() {
    const ReportDocument doc = SampleReport(false);
    const BandedReport report(doc);
    const QString pdf = Export(ReportDevice::PdfFile, doc, "staplar.pdf");
    QVERIFY(!pdf.isEmpty());
    const QString stem = dir_.filePath("sida");
    bool ok = false;
    RunTool("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, stem}, &ok);
    QVERIFY(ok);
    const QImage page(stem + ".png");
    QVERIFY(!page.isNull());
    if (const QByteArray out = qgetenv("NUTRIVAL_SCREENSHOT_DIR"); !out.isEmpty()) {
      page.save(QDir(QString::fromLocal8Bit(out)).filePath("report-page.png"));
    }
    // Along the middle of each bar line's bar: where the blue starts and ends.
    const double left = report_layout::kMarginLeft + BarLineLayout::kBarLeft;
    const auto& section = doc.Sections[0];
    int checked = 0;
    for (const PlacedBand& b : report.Pages()[0].Bands) {
      if (b.Kind != BandKind::Detail || b.Section != 0) continue;
      const ReportLine& line = section.Lines[static_cast<std::size_t>(b.Line)];
      if (!line.Bar) continue;
      const int y =
          static_cast<int>(b.Top + report_layout::kBarTop + report_layout::kBarHeight / 2);
      int firstBlue = -1, lastBlue = -1;
      for (int x = 100; x < 700; ++x) {
        const QColor c = page.pixelColor(x, y);
        if (c.blue() > 200 && c.red() < 90 && c.green() < 90) {
          if (firstBlue < 0) firstBlue = x;
          lastBlue = x;
        }
      }
      const int width = line.Bar->BarWidth;
      if (width == 0) {
        QCOMPARE(firstBlue, -1);
        QCOMPARE(QString::fromStdString(line.Bar->PercentCaption), QString("       -"));
      } else {
        QVERIFY2(std::abs(firstBlue - left) <= 1.5, qPrintable(QString::number(firstBlue)));
        QVERIFY2(std::abs(lastBlue + 1 - (left + width)) <= 1.5,
                 qPrintable(QString("%1 for %2").arg(lastBlue).arg(width)));
      }
      ++checked;
    }
    QCOMPARE(checked, 5);
  }

  void workbookRowsCellsAndDataBars() {
    const ReportDocument doc = SampleReport(true);
    const QString xlsx = Export(ReportDevice::ExcelFile, doc, "rapport.xlsx");
    QVERIFY(!xlsx.isEmpty());
    bool ok = false;
    const QByteArray sheet = RunTool("unzip", {"-p", xlsx, "xl/worksheets/sheet1.xml"}, &ok);
    QVERIFY(ok);
    const QByteArray strings = RunTool("unzip", {"-p", xlsx, "xl/sharedStrings.xml"}, &ok);
    QVERIFY(ok);
    const QString files = QString::fromUtf8(RunTool("unzip", {"-l", xlsx}));

    QStringList shared;
    for (QXmlStreamReader r(strings); !r.atEnd();) {
      if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("t")) {
        shared << r.readElementText();
      }
    }
    // Cells by reference ("A1"), strings resolved; numbers as their text.
    std::map<QString, QString> cells;
    QStringList dataBarRanges;
    int breaks = 0;
    QXmlStreamReader r(sheet);
    QString ref, type;
    while (!r.atEnd()) {
      if (r.readNext() != QXmlStreamReader::StartElement) continue;
      if (r.name() == QLatin1String("c")) {
        ref = r.attributes().value("r").toString();
        type = r.attributes().value("t").toString();
      } else if (r.name() == QLatin1String("v")) {
        const QString v = r.readElementText();
        cells[ref] = type == "s" ? shared.value(v.toInt()) : v;
      } else if (r.name() == QLatin1String("conditionalFormatting")) {
        dataBarRanges << r.attributes().value("sqref").toString();
      } else if (r.name() == QLatin1String("brk")) {
        ++breaks;
      }
    }
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));

    // Row 1: the first title with the heading and date; then one row per line.
    QCOMPARE(cells["A1"], U(doc.Sections[0].Title));
    QCOMPARE(cells["D1"], QString::fromUtf8("Vecka 3 – prov"));
    QCOMPARE(cells["J1"], QString("2026-12-12"));
    QCOMPARE(cells["A2"], QString());  // record 0
    QCOMPARE(cells["A5"],
             QString::fromUtf8(
                 "Smör & {ost} \\ bröd                                    300    0.1    8.1"));
    // "!Protein 29.2 g ?186&16@" is line 9 of the section (from 0): row 11.
    QCOMPARE(cells["A11"], QString("Protein"));
    QCOMPARE(cells["B11"].toDouble(), 29.2);
    QCOMPARE(cells["C11"], QString("g"));
    QCOMPARE(cells["D11"], QString("1.86"));  // a share, shown as a percentage
    QCOMPARE(cells["E11"], QString("16"));
    QCOMPARE(cells.count("D14"), size_t(1));  // " " is a percentage of 0
    QCOMPARE(cells["D14"], QString("0"));
    QVERIFY2(dataBarRanges.contains("D10:D14"), qPrintable(dataBarRanges.join(' ')));
    QVERIFY(sheet.contains("<dataBar>"));
    QCOMPARE(breaks, 2);  // before the second and third sections
    // Pies: the values under their titles and one chart per pie.
    QVERIFY(std::any_of(cells.begin(), cells.end(), [](const auto& c) {
      return c.second == QString::fromUtf8("Energifördelning, VERKLIG");
    }));
    QCOMPARE(files.count(QRegularExpression("xl/charts/chart\\d+\\.xml")), 6);
  }

  void htmlIsOneWellFormedPage() {
    const ReportDocument doc = SampleReport(true);
    const QString html = Export(ReportDevice::HtmlFile, doc, "rapport.html");
    QVERIFY(!html.isEmpty());
    QFile file(html);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("<!DOCTYPE html>"));
    // Read as HTML, an element written as <div/> would stay open: there is none.
    QVERIFY(!QString::fromUtf8(bytes).contains(QRegularExpression("<(div|span|h1|p)\\b[^>]*/>")));
    QVERIFY(!bytes.contains(" src=") && !bytes.contains("<link"));  // self-contained

    QStringList titles, lines, percents;
    QList<double> barWidths;
    int sections = 0, pies = 0;
    QXmlStreamReader r(bytes);
    bool inBar = false;
    while (!r.atEnd()) {
      const auto token = r.readNext();
      if (token != QXmlStreamReader::StartElement) {
        if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("svg"))
          inBar = false;
        continue;
      }
      const QString cls = r.attributes().value("class").toString();
      if (r.name() == QLatin1String("div") && cls == "sektion") ++sections;
      if (r.name() == QLatin1String("h1")) titles << r.readElementText();
      if (r.name() == QLatin1String("div") && cls == "rad") lines << r.readElementText();
      if (r.name() == QLatin1String("span") && cls == "procent") percents << r.readElementText();
      if (r.name() == QLatin1String("svg")) {
        if (r.attributes().hasAttribute("aria-label")) {
          inBar = true;
          barWidths << 0.0;
        } else {
          ++pies;
        }
      }
      if (inBar && r.name() == QLatin1String("rect") &&
          r.attributes().value("fill") == QLatin1String("#0000ff")) {
        barWidths.back() = r.attributes().value("width").toDouble();
      }
    }
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
    QCOMPARE(sections, 3);
    QCOMPARE(pies, 6);
    QCOMPARE(titles.size(), 3);
    QCOMPARE(titles[2], QString::fromUtf8("Sammanställning"));
    QCOMPARE(lines.size(), static_cast<qsizetype>(doc.LineCount() - 6));  // all but the bar lines
    QCOMPARE(lines[3],
             QString::fromUtf8(
                 "Smör & {ost} \\ bröd                                    300    0.1    8.1"));
    QCOMPARE(barWidths, (QList<double>{200, 370, 370, 368, 0, 46}));
    QCOMPARE(percents[1], QString("-> 186%"));
    QCOMPARE(percents[4], QString("       -"));
  }

  // The "Kostråd" section of a composed report reaches the web page as its own section.
  void guidelineSectionInHtml() {
    ReportFixture f;
    f.Select({15});
    f.Add(0, 0, "Mjölk"_w, 300.0f, {{15, 270.0f}});
    f.options.Guidelines = true;
    ComputeTotals(f.plan, f.norm, f.totals);
    const GuidelineReport guidelines = SampleGuidelines();
    ComposeReport(f.Source(), f.options, f.state, 0, 0, &guidelines);
    const ReportDocument doc = BuildReportDocument(f.state, f.settings, "", "", false);
    const QString html = Export(ReportDevice::HtmlFile, doc, "kostrad.html");
    QVERIFY(!html.isEmpty());
    QFile file(html);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader r(file.readAll());
    QStringList titles;
    QMap<QString, QStringList> lines;  // by section
    while (!r.atEnd()) {
      if (r.readNext() != QXmlStreamReader::StartElement) continue;
      if (r.name() == QLatin1String("h1")) titles << r.readElementText();
      if (r.name() == QLatin1String("div") && r.attributes().value("class") == QLatin1String("rad"))
        lines[titles.last()] << r.readElementText();
    }
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
    QCOMPARE(titles, (QStringList{"Dag 1 Frukost  ", QString::fromUtf8("Kostråd")}));
    const QStringList& section = lines[QString::fromUtf8("Kostråd")];
    QCOMPARE(section.value(0), QString::fromUtf8("Kostråd enligt NNR 2023"));
    QCOMPARE(section.value(1), QString::fromUtf8("Jod och vitamin K för: Kvinna 31-60 år"));
    QVERIFY(section.contains(QString::fromUtf8(
        "Grönsaker, frukt och bär             552 g  minst 500 g               för lite")));
    QVERIFY(section.contains(QString::fromUtf8("    (2 rätter kunde inte delas upp)")));
    QCOMPARE(section.last(), QString("  Livsmedelsverkets livsmedelsdatabas version 2024-05-29"));
  }

  void rtfControlWords() {
    const ReportDocument doc = SampleReport(true);
    const QString path = Export(ReportDevice::RtfFile, doc, "rapport.rtf");
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // Groups balance once the escaped braces are left out.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
      if (rtf[i] == '\\') {
        ++i;
        continue;
      }
      if (rtf[i] == '{') ++depth;
      if (rtf[i] == '}') --depth;
      QVERIFY(depth >= 0);
    }
    QCOMPARE(depth, 0);
    QVERIFY(rtf.contains("\\paperw11906") || rtf.contains("\\paperw11910"));
    QCOMPARE(rtf.count("\\pagebb"), qsizetype(2));  // a page per section
    QCOMPARE(rtf.count("\\trowd"), qsizetype(18));  // three table rows per bar line
    QCOMPARE(rtf.count("\\pngblip"), qsizetype(6));
    QVERIFY(rtf.contains("Sm\\'f6r & \\{ost\\} \\\\ br\\'f6d"));
    QVERIFY(rtf.contains("Sammanst\\'e4llning"));
    QVERIFY(!rtf.contains("!Protein"));
    QVERIFY(rtf.contains("-> 186%\\cell"));
    // A bar line's rows: above the bar, the bar 90 twips (1.588 mm) high, below it; the
    // caption, percentage and reference merged down the three. The 100 per cent bar is
    // blue in the cells up to the 100 per cent line and no further.
    qsizetype at = rtf.indexOf("\\trowd");
    QByteArrayList rows;
    for (int r = 0; r < 3; ++r) {
      const qsizetype end = rtf.indexOf("\\row", at);
      rows << rtf.mid(at, end - at);
      at = rtf.indexOf("\\trowd", end);
    }
    const QByteArray blue = "\\clcfpat2\\clcbpat2\\clshdng0";
    const QByteArray heights[] = {"\\trrh-75", "\\trrh-90", "\\trrh-60"};
    for (int r = 0; r < 3; ++r) {
      QVERIFY2(rows[r].contains(heights[r]), rows[r].constData());
      QCOMPARE(rows[r].count(r == 0 ? "\\clvmgf" : "\\clvmrg"), qsizetype(3));
      QCOMPARE(rows[r].count(blue), qsizetype(r == 1 ? 2 : 0));  // 140..240 and 240..340
      QVERIFY(rows[r].contains("\\clbrdrr\\brdrs\\brdrw20\\brdrcf1\\cellx5100"));
    }
    QVERIFY(rows[1].contains(blue + "\\clbrdrr\\brdrs\\brdrw20\\brdrcf1\\cellx5100"));
    // No full shading, which LibreOffice and Word fill black.
    QVERIFY(!rtf.contains("\\clshdng10000"));
    if (HasTool("soffice")) {
      // As LibreOffice lays it out (without the pies, which have blue in them too): the text
      // whole, the bars blue, thin and apart. Down a column ten pixels into the bars, each
      // of the four bars that reach it is one run of blue about 6 pixels (1.588 mm) high.
      const QString bars = Export(ReportDevice::RtfFile, SampleReport(false), "staplar.rtf");
      QVERIFY(!bars.isEmpty());
      const QString out = dir_.filePath("libreoffice");
      QVERIFY(QDir().mkpath(out));
      bool ok = false;
      RunTool("soffice",
              {"-env:UserInstallation=" + QUrl::fromLocalFile(dir_.filePath("profil")).toString(),
               "--headless", "--convert-to", "pdf", "--outdir", out, bars},
              &ok);
      QVERIFY(ok);
      const QString pdf = QDir(out).filePath("staplar.pdf");
      QVERIFY(QString::fromUtf8(RunTool("pdftotext", {pdf, "-"}))
                  .contains(QString::fromUtf8("Sammanställning")));
      RunTool("pdftoppm",
              {"-r", "96", "-f", "1", "-l", "1", "-png", "-singlefile", pdf,
               QDir(out).filePath("sida")},
              &ok);
      QVERIFY(ok);
      const QImage page(QDir(out).filePath("sida.png"));
      QVERIFY(!page.isNull());
      const int x = qRound(report_layout::kMarginLeft + BarLineLayout::kBarLeft + 10);
      QList<int> heights, gaps;
      int run = 0, gap = 0;
      for (int y = 0; y < page.height(); ++y) {
        const QColor c = page.pixelColor(x, y);
        if (c.blue() > 150 && c.red() < 100 && c.green() < 100) {
          if (run == 0 && !heights.isEmpty()) gaps << gap;
          ++run;
          gap = 0;
        } else {
          if (run > 0) heights << run;
          run = 0;
          ++gap;
        }
      }
      QCOMPARE(heights.size(), 4);
      for (const int h : heights) QVERIFY2(h >= 4 && h <= 8, qPrintable(QString::number(h)));
      for (const int g : gaps) QVERIFY2(g >= 4, qPrintable(QString::number(g)));
    }
  }

  void unwritableFileIsReported() {
    const ReportDocument doc = SampleReport(false);
    for (ReportDevice d : {ReportDevice::PdfFile, ReportDevice::RtfFile, ReportDevice::ExcelFile,
                           ReportDevice::HtmlFile}) {
      const auto written = ExportReport(d, doc, dir_.filePath("saknas/rapport.x"));
      QVERIFY2(!written, DeviceName(d));
      QVERIFY(!QFile::exists(dir_.filePath("saknas")));
    }
  }
};

QTEST_MAIN(ReportExport)
#include "tst_ReportExport.moc"
