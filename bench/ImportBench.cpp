// Building a working directory from the bundled data and importing the agency's export
// (CSV and .xlsx) into one, next to writing the same food tables from rows already in
// memory (what is left when reading and mapping the data cost nothing).

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "catalogue/FoodGrouping.h"
#include "catalogue/FoodImport.h"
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
    if (!report.error.empty()) state.SkipWithError(report.error.c_str());
  }
  std::filesystem::remove_all(dir);
}

void BM_WriteFoodTablesBaseline(benchmark::State& state) {
  const auto dir = TempDirectory("write");
  const auto grouping = FoodGrouping::Load(kData);
  const auto cells = ReadCsvFile(FindAgencyExport(kData));
  ExportFoods foods = FoodRowsFromExport(*cells, *grouping, "export");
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
  const auto grouping = FoodGrouping::Load(kData);
  for (auto _ : state) {
    std::string error;
    const auto cells = ReadExportFile(file, &error);
    if (!cells) {
      state.SkipWithError(error.c_str());
      break;
    }
    ExportFoods foods = FoodRowsFromExport(*cells, *grouping, file.string());
    const ImportOutcome out = ImportFoods(dir, std::move(foods.rows));
    if (!out.error.empty()) state.SkipWithError(out.error.c_str());
  }
  std::filesystem::remove_all(dir);
}

void BM_ImportCsv(benchmark::State& state) {
  Import(state, FindAgencyExport(kData));
}
void BM_ImportXlsx(benchmark::State& state) {
  Import(state, kData / "livsmedelsdatabas-2022-05-24.xlsx");
}

void BM_ReadXlsx(benchmark::State& state) {
  for (auto _ : state) {
    auto cells = ReadExportFile(kData / "livsmedelsdatabas-2022-05-24.xlsx");
    benchmark::DoNotOptimize(cells);
  }
}

void BM_ReadCsv(benchmark::State& state) {
  for (auto _ : state) {
    auto cells = ReadExportFile(FindAgencyExport(kData));
    benchmark::DoNotOptimize(cells);
  }
}

BENCHMARK(BM_InitWorkingDirectory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFoodTablesBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadXlsx)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv::bench
