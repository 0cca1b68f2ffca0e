// Building a working directory from the bundled data and importing the agency's export
// (CSV and .xlsx) into one, next to writing the same food tables from rows already in
// memory (what is left when reading and mapping the data cost nothing). And the import's
// memory bound: a 17 KB workbook that unpacks to a sheet of 180 MB of text is refused, in
// far less time and memory than reading the real export (the baseline); the largest
// workbook the limits accept shows the memory that reading can take at most.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "../tests/cli/XlsxBomb.h"
#include "BenchSupport.h"
#include "core/catalogue/FoodGrouping.h"
#include "core/catalogue/FoodImport.h"
#include "core/setup/WorkingDirectoryLock.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"
#include "import/ExportFile.h"

namespace nv::bench {
namespace {

const std::filesystem::path kData = NUTRIVAL_DATA;

void BM_InitWorkingDirectory(benchmark::State& state) {
  const auto dir = TempDirectory("init");
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir / "w");
    state.ResumeTiming();
    const auto report = BuildWorkingDirectory(kData, dir / "w");
    if (!report.error.empty()) state.SkipWithError(nv::Utf8Chars(report.error).c_str());
  }
  std::filesystem::remove_all(dir);
}

void BM_WriteFoodTablesBaseline(benchmark::State& state) {
  const auto dir = TempDirectory("write");
  const auto grouping = FoodGrouping::Load(kData);
  const auto cells = ReadCsvFile(FindAgencyExport(kData));
  ExportFoods foods = FoodRowsFromExport(*cells, *grouping, "export").value();
  std::vector<RowTexts> rows100 = foods.rows;
  for (auto& r : ReserveRows()) rows100.push_back(std::move(r));
  for (auto _ : state) {
    TableStore::Create(dir, FoodTableDef("nvbase100"), rows100);
    TableStore::Create(dir, FoodTableDef("nvbase2005"), foods.rows);
  }
  std::filesystem::remove_all(dir);
}

void Import(benchmark::State& state, const std::filesystem::path& file) {
  const auto dir = TempDirectory("import");
  BuildWorkingDirectory(kData, dir);
  const auto lock = WorkingDirectoryLock::Acquire(dir);
  const auto grouping = FoodGrouping::Load(kData);
  for (auto _ : state) {
    const auto cells = ReadExportFile(file);
    if (!cells) {
      state.SkipWithError(nv::Utf8Chars(cells.error()).c_str());
      break;
    }
    ExportFoods foods = FoodRowsFromExport(*cells, *grouping, nv::PathText(file)).value();
    const ImportOutcome out =
        ImportFoods(**lock, dir, std::move(foods.rows), std::move(foods.extras));
    if (!out.error.empty()) state.SkipWithError(nv::Utf8Chars(out.error).c_str());
  }
  std::filesystem::remove_all(dir);
}

void BM_ImportCsv(benchmark::State& state) {
  Import(state, FindAgencyExport(kData));
}
void BM_ImportXlsx(benchmark::State& state) {
  Import(state, kData / "livsmedelsdatabas-2022-05-24.xlsx");
}

void BM_ReadCsv(benchmark::State& state) {
  for (auto _ : state) {
    auto cells = ReadExportFile(FindAgencyExport(kData));
    benchmark::DoNotOptimize(cells);
  }
}

// The process's peak resident memory so far, in MB.
double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// Reads a workbook repeatedly; the counters give its size, the process's peak memory so far
// and how far it rose while reading (run one benchmark alone for the peak of one file).
void ReadWorkbook(benchmark::State& state, const std::filesystem::path& file, bool refused) {
  const double before = PeakRssMb();
  for (auto _ : state) {
    auto cells = ReadExportFile(file);
    if (cells.has_value() == refused) {
      state.SkipWithError(
          ("unexpected: " + (cells ? std::string() : nv::Utf8Chars(cells.error()))).c_str());
    }
    benchmark::DoNotOptimize(cells);
  }
  state.counters["FileKB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024.0;
  state.counters["PeakRssMB"] = PeakRssMb();
  state.counters["PeakRssRiseMB"] = PeakRssMb() - before;
}

void BM_RefuseXlsxBomb(benchmark::State& state) {
  const auto dir = TempDirectory("bomb");
  test::WriteXlsxBomb(dir / "bomb.xlsx");
  ReadWorkbook(state, dir / "bomb.xlsx", true);
  std::filesystem::remove_all(dir);
}

void BM_ReadXlsx(benchmark::State& state) {
  ReadWorkbook(state, kData / "livsmedelsdatabas-2022-05-24.xlsx", false);
}

void BM_ReadLargestAcceptedXlsx(benchmark::State& state) {
  const auto dir = TempDirectory("largest");
  // A million cells of 16 characters: at the limits of cells and of text.
  test::WriteXlsxBomb(dir / "largest.xlsx", 10'000, 100, 16);
  ReadWorkbook(state, dir / "largest.xlsx", false);
  std::filesystem::remove_all(dir);
}

// First, while the peak memory is still the program's own.
BENCHMARK(BM_RefuseXlsxBomb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestAcceptedXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InitWorkingDirectory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFoodTablesBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv::bench
