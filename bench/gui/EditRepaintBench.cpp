// One Enter in the meal grid's "Gram" column, through the recalculation and the repaint of
// the main window, with all 51 nutrients selected and a week of food in the plan, against
// a bare repaint of the same window without any change. Target: at most 3x.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>
#include <memory>

#include "BenchSupport.h"
#include "core/analysis/BarPaging.h"
#include "core/app/RecalculateAndRefresh.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/app/Session.h"
#include "core/plan/MealEditing.h"
#include "gui/app/Shell.h"
#include "gui/plan/MainWindow.h"
#include "gui/plan/MealGrid.h"

namespace {

struct Program {
  nv::ScriptedDialogs dialogs;
  std::unique_ptr<nv::Shell> shell;
  nv::MainWindow* w = nullptr;

  Program() {
    shell = std::make_unique<nv::Shell>(dialogs);
    if (!shell->Start(nv::bench::BundledDir())) throw std::runtime_error("no start");
    nv::Session& s = shell->session();
    for (int n = nv::kFirstNutrient; n <= nv::kLastNutrient; ++n)
      s.Person.Selection.Selected[n] = true;
    s.Person.Selection.SelectedCount = s.Person.Selection.Count();
    // Six foods in every meal of the week.
    int food = 0;
    for (int d = 0; d < nv::kDays; ++d) {
      nv::SelectDay(s, d);
      for (int m = 0; m < nv::kMeals; ++m) {
        nv::SelectMeal(s, m);
        for (int k = 0; k < 6; ++k) {
          s.Ref.FoodBox.Selected = food++ % static_cast<int>(s.Ref.FoodBox.Items.size());
          nv::AddFood(s, 0, false);
        }
      }
    }
    nv::SelectDay(s, 2);
    nv::SelectMeal(s, 1);
    w = shell->mainWindow();
    w->show();
    Settle();
    nv::UpdateBarChartPaging(s);
    nv::Recalculate(s);
    w->grid()->SetCurrentCell(3, 3);
    Settle();
  }
  ~Program() { shell->session().Doc.Pos.Modified = false; }

  // Runs what the event loop has pending: layouts, then the repaint of what changed.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
};

// Made at the first benchmark and ended in main, while the application still exists: a
// static program would outlive it and crash at exit.
std::unique_ptr<Program>& ProgramSlot() {
  static std::unique_ptr<Program> p;
  return p;
}

Program& TheProgram() {
  std::unique_ptr<Program>& p = ProgramSlot();
  if (!p) p = std::make_unique<Program>();
  return *p;
}

void BM_BareRepaint(benchmark::State& state) {
  Program& p = TheProgram();
  for (auto _ : state) {
    p.w->update();
    Program::Settle();
  }
}

void BM_GramEnterAndRepaint(benchmark::State& state) {
  Program& p = TheProgram();
  QTableWidget* grid = p.w->grid();
  QTableWidgetItem* cell = grid->item(2, 3);
  int i = 0;
  for (auto _ : state) {
    cell->setText(++i % 2 ? "150" : "160");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &enter);
    p.w->update();
    Program::Settle();
  }
  if (p.shell->session().Person.Selection.SelectedCount != nv::kNutrientCount) {
    state.SkipWithError("not every nutrient selected");
  }
}

}  // namespace

BENCHMARK(BM_BareRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GramEnterAndRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  ProgramSlot().reset();
  benchmark::Shutdown();
  return 0;
}
