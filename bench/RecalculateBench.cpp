// Recalculate and one whole edit on a full plan (7 days x 4 meals x 29 rows, all 51
// nutrients non-zero), each next to a bare loop of the same 41 412 float multiply-adds
// over the same plan. Targets: Recalculate at most 3x the bare loop, a whole edit at most
// 10x.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/analysis/BarPaging.h"
#include "core/analysis/ChartViews.h"
#include "core/analysis/MealGridView.h"
#include "core/analysis/NumbersView.h"
#include "core/analysis/SaltView.h"
#include "core/app/RecalculateAndRefresh.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/app/Session.h"
#include "core/catalogue/TableSchema.h"
#include "core/plan/MealEditing.h"

namespace nv {
namespace {

// A sink that builds every view model in its refresh step, as the GUI does when it
// paints them.
class ViewModelSink : public ModelEvents {
 public:
  Session* s = nullptr;
  bool numbersWindowOpen = false;
  void RefreshMealGrid() override { benchmark::DoNotOptimize(MealGridTexts(*s)); }
  void RefreshChartTitle() override { benchmark::DoNotOptimize(ChartTitle(*s)); }
  void RefreshCharts() override {
    benchmark::DoNotOptimize(BarChartOf(*s));
    benchmark::DoNotOptimize(BarPagingOf(*s));
    benchmark::DoNotOptimize(ActualEnergyPie(*s));
    benchmark::DoNotOptimize(IdealEnergyPie(*s));
    benchmark::DoNotOptimize(PriceText(*s));
  }
  void RefreshSaltWindow() override { benchmark::DoNotOptimize(SaltOf(*s)); }
  void RefreshDaySelector() override { benchmark::DoNotOptimize(DaySelector(*s)); }
  void RefreshMealButtons() override { benchmark::DoNotOptimize(MealButtons(*s)); }
  void RefreshNumbersWindow() override {
    if (numbersWindowOpen) benchmark::DoNotOptimize(NumbersOf(*s));
  }
};

// A food table of one food in a temporary directory, for AddFood.
class FoodDir {
 public:
  FoodDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("nutrival-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
    const TableDef def = FoodTableDef("nvbase100");
    RowTexts row(def.fields.size());
    row[0] = "1";
    row[1] = "Havregryn";
    row[2] = "150";
    row[3] = "port";
    row[6] = "40";
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) row[n - 1] = std::to_string(n) + ".5";
    TableStore::Create(path_, def, {row});
  }
  ~FoodDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct FullPlan {
  ScriptedDialogs dialogs;
  ViewModelSink sink;
  ViewIntents view;
  Session s{dialogs, sink, view};

  FullPlan() {
    sink.s = &s;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> value(0.1f, 50.0f);
    for (int d = 0; d < kDays; ++d) {
      for (int m = 0; m < kMeals; ++m) {
        for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
          TMealRow& row = s.Doc.Plan.Row(d, m, r);
          row.Code = std::to_string(r);
          row.Name = "Livsmedel " + std::to_string(r);
          row.Unit = "port";
          row.UnitGrams = 100.0f;
          row.Grams = 10.0f * static_cast<float>(r);
          row.PricePerKg = value(rng);
          for (float& v : row.Per100g) v = value(rng);
        }
      }
    }
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
      s.Ref.Catalogue[n] = {"N" + std::to_string(n), "N" + std::to_string(n) + " mg", "mg", 1};
      s.Person.Selection.Selected[n] = true;
    }
    for (int i = 0; i < kNutrientCount; ++i) s.Person.Norm.Requirement[i] = 10.0f + i;
    sink.numbersWindowOpen = true;
    s.Doc.Pos.CurrentRow = 5;
  }
};

void BM_BareLoop(benchmark::State& state) {
  FullPlan p;
  std::array<float, kNutrientCount> sums{};
  for (auto _ : state) {
    sums.fill(0.0f);
    for (const auto& day : p.s.Doc.Plan.Days) {
      for (const PlanMeal& meal : day) {
        for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
          const TMealRow& row = meal[r];
          const float g = row.Grams;
          for (int i = 0; i < kNutrientCount; ++i) sums[i] += g * row.Per100g[i];
        }
      }
    }
    benchmark::DoNotOptimize(sums);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareLoop);

void BM_Recalculate(benchmark::State& state) {
  FullPlan p;
  ModelEvents quiet;  // the computation and the refresh calls, without views
  Session s(p.dialogs, quiet, p.view);
  s.Doc.Plan = p.s.Doc.Plan;
  s.Person.Norm = p.s.Person.Norm;
  s.Person.Selection = p.s.Person.Selection;
  for (auto _ : state) {
    Recalculate(s);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Recalculate);

void BM_WholeEditGram(benchmark::State& state) {
  FullPlan p;
  SelectCell(p.s.Doc, 5, 3);
  int grams = 100;
  for (auto _ : state) {
    grams = grams == 100 ? 150 : 100;
    GridEnter(p.s, std::to_string(grams));
  }
}
BENCHMARK(BM_WholeEditGram);

void BM_WholeEditAddFood(benchmark::State& state) {
  FoodDir dir;
  FullPlan p;
  p.s.Ref.Foods = TableStore::Open(dir.path(), "nvbase100").value();
  p.s.Ref.FoodBox.Items = {"Havregryn"};
  p.s.Ref.FoodBox.Hidden = {"1;Havregryn!150@port"};
  p.s.Ref.FoodBox.Selected = 0;
  for (auto _ : state) AddFood(p.s, 0, false);  // the full meal: row 29 is replaced
}
BENCHMARK(BM_WholeEditAddFood);

}  // namespace
}  // namespace nv
