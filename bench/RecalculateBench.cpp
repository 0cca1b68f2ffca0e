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
#include "core/app/PlanCommands.h"
#include "core/app/Session.h"
#include "core/catalogue/TableSchema.h"
#include "core/ports/ScriptedDialogs.h"

namespace nv {
namespace {

// A listener that builds every view model at every notice, as the GUI would if each view
// repainted at every change.
struct ViewModels {
  // The listener reads every view from this session, so it must not outlive it.
  Session& s;
  // FullPlan sets this to true, so each notice also builds the NumbersOf model.
  bool numbersWindowOpen = false;
  // Each result goes through DoNotOptimize, so the compiler cannot drop the otherwise unused view
  // models.
  void operator()(const Change&) const {
    const char sep = s.DecimalSeparator;
    benchmark::DoNotOptimize(MealGridTexts(s.Analysis, s.Doc, sep));
    benchmark::DoNotOptimize(ChartTitle(s.Analysis, s.Doc));
    benchmark::DoNotOptimize(BarChartOf(s.Analysis, s.Doc, s.Person, s.Ref.Catalogue));
    // A fresh default state at each notice, so BarPagingOf always starts from the same input.
    const BarPagingState paging;
    benchmark::DoNotOptimize(
        BarPagingOf(paging, BarCount(s.Analysis, s.Doc, s.Person.Selection()), false));
    benchmark::DoNotOptimize(ActualEnergyPie(s.Analysis, s.Doc));
    benchmark::DoNotOptimize(IdealEnergyPie(s.Analysis, s.Doc, s.Person.Settings()));
    benchmark::DoNotOptimize(PriceText(s.Analysis, s.Doc, sep));
    benchmark::DoNotOptimize(SaltOf(s.Analysis, s.Doc.Day()));
    benchmark::DoNotOptimize(DaySelector(s.Analysis, s.Doc.Day()));
    benchmark::DoNotOptimize(MealButtons(s.Analysis, s.Doc));
    if (numbersWindowOpen) {
      benchmark::DoNotOptimize(
          NumbersOf(s.Analysis, s.Doc, s.Person.Selection(), s.Ref.Catalogue, 5, sep));
    }
  }
};

// A food table of one food in a temporary directory, for AddFood.
class FoodDir {
 public:
  // A one-row table whose code is "1", so AddFood's lookup of that code finds a food.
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
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~FoodDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Member order matters. dialogs comes before s, which is built from them. views comes after s, so
// the subscription is destroyed before the session it listens to.
struct FullPlan {
  ScriptedDialogs dialogs;
  Session s{dialogs};
  Session::Subscription views;

  FullPlan() {
    // The fixed seed 7 gives every run the same prices and nutrient values.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> value(0.1f, 50.0f);
    TDietPlan plan{};
    ClearPlan(plan);
    for (int d = 0; d < kDays; ++d) {
      for (int m = 0; m < kMeals; ++m) {
        for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
          TMealRow& row = plan.Row(d, m, r);
          row.Code = std::to_string(r);
          row.Name = "Livsmedel " + std::to_string(r);
          row.Unit = "port";
          row.UnitGrams = 100.0f;
          // Grams grow with the row: row r holds 10 * r grams.
          row.Grams = 10.0f * static_cast<float>(r);
          row.PricePerKg = value(rng);
          for (float& v : row.Per100g) v = value(rng);
        }
      }
    }
    s.Doc.SetPlan(plan);
    TNutrientSelection selection;
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
      s.Ref.Catalogue[n] = {"N" + std::to_string(n), "N" + std::to_string(n) + " mg", "mg", 1};
      selection.Selected[n] = true;
    }
    s.Person.SetSelection(selection);
    TCurrentNorm norm;
    // Requirements run 10, 11, 12 and so on by index, so none is zero.
    for (int i = 0; i < kNutrientCount; ++i) norm.Requirement[i] = 10.0f + i;
    s.Person.SetNorm(norm);
    // The listener is registered last, so any notices from SetPlan, SetSelection and SetNorm above
    // are not heard. The subscription is kept in views for the fixture's lifetime.
    views = s.Listen(ViewModels{s, true});
  }
};

// This is the floor. It does the same multiply-adds over every food row of every meal and day, and
// none of the other work that Recalculate does.
void BM_BareLoop(benchmark::State& state) {
  FullPlan p;
  std::array<float, kNutrientCount> sums{};
  for (auto _ : state) {
    sums.fill(0.0f);
    for (const auto& day : p.s.Doc.Plan().Days) {
      for (const PlanMeal& meal : day) {
        for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
          const TMealRow& row = meal[r];
          const float g = row.Grams;
          for (int i = 0; i < kNutrientCount; ++i) sums[i] += g * row.Per100g[i];
        }
      }
    }
    // Together these keep the sums from being computed away or held only in registers.
    benchmark::DoNotOptimize(sums);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareLoop);

void BM_Recalculate(benchmark::State& state) {
  FullPlan p;
  for (auto _ : state) {
    // Times only the analysis, from the current plan and norm.
    p.s.Analysis.Recalculate(p.s.Doc.Plan(), p.s.Person.Norm());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Recalculate);

void BM_WholeEditGram(benchmark::State& state) {
  FullPlan p;
  int grams = 100;
  for (auto _ : state) {
    // Alternating 150 and 100 makes each entry differ from the cell's current value.
    grams = grams == 100 ? 150 : 100;
    // The value is entered through the session, as a user's edit is.
    EnterInCell(p.s, p.s.Doc.CellAt(5), colGrams, std::to_string(grams));
  }
}
BENCHMARK(BM_WholeEditGram);

void BM_WholeEditAddFood(benchmark::State& state) {
  // dir is declared before p, so the table outlives the session that opens it. It is removed only
  // after p is destroyed.
  FoodDir dir;
  FullPlan p;
  p.s.Ref.Foods = TableStore::Open(dir.path(), "nvbase100").value();
  for (auto _ : state) AddFood(p.s, "1", 0, false);  // the full meal: row 29 is replaced
}
BENCHMARK(BM_WholeEditAddFood);

}  // namespace
}  // namespace nv
