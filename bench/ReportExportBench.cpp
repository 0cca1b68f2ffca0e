// Exporting the largest report to PDF: "Alla dagar", every food in detail, all 51
// nutrients, bars and energy lines, a week with every row of every meal filled. The
// baseline paints the same lines with the same painter onto the same PDF writer, every
// line as plain text and no pies: what is left is the cost of the bars and pies.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>

#include "analysis/Recalculate.h"
#include "export/BandedReport.h"
#include "export/PdfExport.h"
#include "reports/ReportComposer.h"
#include "reports/ReportDocument.h"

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

struct FullWeekReport {
  TDietPlan plan;
  TNutrientTotals totals;
  NutrientCatalogue catalogue{};
  TCurrentNorm norm;
  TCalcSettings settings;
  TNutrientSelection selection;
  TReportOptions options;
  TReportState state;

  FullWeekReport() {
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
      TNutrientInfo& info = catalogue[static_cast<std::size_t>(n)];
      info.ShortName = "Amne" + std::to_string(n);
      info.LabelName = info.ShortName + " mg";
      info.Decimals = static_cast<std::uint8_t>(n % 3);
      selection.Selected[static_cast<std::size_t>(n)] = true;
      norm.Requirement[static_cast<std::size_t>(Slot(n))] = 50.0f + static_cast<float>(n);
    }
    norm.PersonText = "Norm: Kvinna 31-60 \xE5r";
    ClearPlan(plan);
    int k = 0;
    for (int d = 0; d < kDays; ++d) {
      for (int m = 0; m < kMeals; ++m) {
        for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r, ++k) {
          TMealRow& row = plan.Row(d, m, r);
          row.Code = std::to_string(1000 + k);
          row.Name = "Livsmedel nummer " + std::to_string(k);
          row.Unit = "portion";
          row.UnitGrams = 50.0f;
          row.Grams = 20.0f + static_cast<float>(k % 300);
          for (int s = 0; s < kNutrientCount; ++s) {
            row.Per100g[static_cast<std::size_t>(s)] = 0.37f * static_cast<float>((k + s) % 400);
          }
        }
      }
    }
    options.Scope = TReportScope::AllDays;
    options.DetailLevel = kAllFoodsInDetail;
    ComputeTotals(plan, norm, selection, totals);
    const ReportSource src{plan, totals, catalogue, norm, settings, selection, ','};
    ComposeReport(src, options, state, 0, 0);
  }

  TReportDocument Document(bool pies) const {
    return BuildReportDocument(state, settings, "Vecka", "2026-12-12", pies);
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
  const TReportDocument doc = Week().Document(pies);
  int pages = 0;
  for (auto _ : st) {
    BandedReport report(doc);
    report.SetPlainText(plain);
    pages = report.PageCount();
    if (WritePdf(report, OutputFile())) st.SkipWithError("PDF not written");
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
