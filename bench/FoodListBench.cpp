// BuildFoodList against a bare SQLite read of the same six columns in the same name order
// (the same collation), on the bundled table and on a table of 100 000 foods.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "core/app/Session.h"
#include "core/catalogue/FoodList.h"
#include "core/ports/ScriptedDialogs.h"

namespace nv::bench {
namespace {

// 0 selects the bundled directory; any other value selects the generated one.
const std::filesystem::path& Dir(std::int64_t which) {
  return which == 0 ? BundledDir() : LargeDir();
}

// The table is opened before the loop, so each iteration times only the rebuild of s.Ref.FoodList.
void BM_BuildFoodList(benchmark::State& state) {
  ScriptedDialogs dialogs;
  Session s(dialogs);
  s.Ref.Foods = TableStore::Open(Dir(state.range(0)), "nvbase100").value();
  for (auto _ : state) {
    BuildFoodList(s.Ref);
    benchmark::DoNotOptimize(s.Ref.FoodList.data());
  }
  state.counters["foods"] = static_cast<double>(s.Ref.FoodList.size());
}

void BM_BareSqliteRead(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(TableStore::FileOf(Dir(state.range(0)), "nvbase100").c_str(), &db,
                  SQLITE_OPEN_READONLY, nullptr);
  // This must come before prepare, because the statement names NV_SWEDISH and preparing it with an
  // unknown collation fails.
  sqlite3_create_collation(db, "NV_SWEDISH", SQLITE_UTF8, nullptr, CollateSwedish);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT Kod, Livsmedel, Grupp1, Grupp2, Enhet, Portionsstorlek FROM nvbase100 "
                     "ORDER BY Livsmedel COLLATE NV_SWEDISH",
                     -1, &st, nullptr);
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = 0;
    std::size_t bytes = 0;
    // Each row's six texts and their byte counts are read, so the bare read touches the same
    // values.
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < 6; ++c) {
        benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        bytes += static_cast<std::size_t>(sqlite3_column_bytes(st, c));
      }
      ++rows;
    }
    // Reset rewinds the statement, so every iteration reads the whole table again.
    sqlite3_reset(st);
    benchmark::DoNotOptimize(bytes);
  }
  // rows is zeroed at the start of each iteration, so this is the count of the last one.
  state.counters["foods"] = static_cast<double>(rows);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// 0: the bundled table, 1: 100 000 foods.
BENCHMARK(BM_BuildFoodList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqliteRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv::bench
