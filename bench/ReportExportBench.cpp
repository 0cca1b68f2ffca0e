// Exporting the largest report to PDF: "Alla dagar", every food in detail, all 51
// nutrients, bars and energy lines, a week with every row of every meal filled. The
// baseline paints the same lines with the same painter onto the same PDF writer, every
// line as plain text and no pies: what is left is the cost of the bars and pies.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>

#include "FullWeek.h"
#include "core/reports/ReportDocument.h"
#include "export/BandedReport.h"
#include "export/PdfExport.h"

namespace nv {
namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "ReportExportBench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

// The week composed once; each run lays it out and writes it.
struct FullWeekReport {
  bench::FullWeek week;
  ReportState state;

  FullWeekReport() { ComposeReport(week.Source(), bench::FullWeek::AllDaysOptions(), state, 0, 0); }

  ReportDocument Document(bool pies) const {
    return BuildReportDocument(state, week.settings, "Vecka", "2026-12-12", pies);
  }
};

const FullWeekReport& Week() {
  static const FullWeekReport week;
  return week;
}

QString OutputFile() {
  return QDir::temp().filePath("nutrival-bench-report.pdf");
}

void Export(benchmark::State& st, bool plain, bool pies) {
  EnsureApplication();
  const ReportDocument doc = Week().Document(pies);
  int pages = 0;
  for (auto _ : st) {
    BandedReport report(doc);
    report.SetPlainText(plain);
    pages = report.PageCount();
    if (!WritePdf(report, OutputFile())) st.SkipWithError("PDF not written");
  }
  st.counters["lines"] = static_cast<double>(doc.LineCount());
  st.counters["pages"] = pages;
  QFile::remove(OutputFile());
}

void BM_ExportAllDaysPdf(benchmark::State& st) {
  Export(st, false, false);
}
BENCHMARK(BM_ExportAllDaysPdf)->Unit(benchmark::kMillisecond);

void BM_ExportAllDaysPdfWithPies(benchmark::State& st) {
  Export(st, false, true);
}
BENCHMARK(BM_ExportAllDaysPdfWithPies)->Unit(benchmark::kMillisecond);

void BM_BaselinePlainLinesPdf(benchmark::State& st) {
  Export(st, true, false);
}
BENCHMARK(BM_BaselinePlainLinesPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv
