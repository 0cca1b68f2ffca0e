// One Enter in the meal grid's "Gram" column, with a new amount typed into the cell, through
// the step, the recalculation and every repaint it causes, with all 51 nutrients selected and
// a week of food in the plan, against a bare repaint of the same window without any change:
// every widget in it drawn once. Opening the cell and typing are not timed: they are the same
// whatever Enter does. Target: at most 2x.
//
// BM_FrameRepaint is what update() on the window alone repaints: its menu bar, background
// and scroll bar. Qt does not carry a window's update into the viewports of its scroll areas
// (the grid, the food list, the chart), so it is no repaint of what the window shows; it is
// kept as the figure earlier runs were measured against.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <memory>

#include "BenchSupport.h"
#include "core/app/PlanCommands.h"
#include "core/app/Session.h"
#include "core/ports/ScriptedDialogs.h"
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
    nv::TNutrientSelection all;
    for (int n = nv::kFirstNutrient; n <= nv::kLastNutrient; ++n) all.Selected[n] = true;
    s.Person.SetSelection(all);
    // Six foods in every meal of the week.
    std::size_t food = 0;
    for (int d = 0; d < nv::kDays; ++d) {
      s.Doc.SelectDay(d);
      for (int m = 0; m < nv::kMeals; ++m) {
        s.Doc.SelectMeal(m);
        for (int k = 0; k < 6; ++k) {
          nv::AddFood(s, s.Ref.FoodList[food++ % s.Ref.FoodList.size()].kod, 0, false);
        }
      }
    }
    s.Doc.SelectDay(2);
    s.Doc.SelectMeal(1);
    w = shell->mainWindow();
    w->show();
    Settle();
    w->grid()->SetCurrentCell(3, 3);
    Settle();
  }
  ~Program() { shell->session().History.MarkSaved(); }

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

// Every widget of the window marked for repainting: the window, the scrolled content and
// each scroll area's viewport, which the update of a parent does not reach.
void UpdateAll(QWidget* w) {
  w->update();
  for (QAbstractScrollArea* area : w->findChildren<QAbstractScrollArea*>()) {
    area->viewport()->update();
    if (auto* scroll = qobject_cast<QScrollArea*>(area)) scroll->widget()->update();
  }
}

void BM_BareRepaint(benchmark::State& state) {
  Program& p = TheProgram();
  for (auto _ : state) {
    UpdateAll(p.w);
    Program::Settle();
  }
}

void BM_FrameRepaint(benchmark::State& state) {
  Program& p = TheProgram();
  for (auto _ : state) {
    p.w->update();
    Program::Settle();
  }
}

// The editor of a cell, opened as typing into it opens it.
QLineEdit* OpenEditor(nv::MealGrid* grid, const QModelIndex& cell) {
  grid->setCurrentIndex(cell);
  grid->edit(cell);
  for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>()) {
    if (e->isVisible()) return e;
  }
  return nullptr;
}

void BM_GramEnterAndRepaint(benchmark::State& state) {
  Program& p = TheProgram();
  nv::MealGrid* grid = p.w->grid();
  const QModelIndex cell = grid->model()->index(2, 3);
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QLineEdit* editor = OpenEditor(grid, cell);
    if (!editor) {
      state.SkipWithError("the cell did not open");
      return;
    }
    editor->setText(++i % 2 ? "150" : "160");
    Program::Settle();
    state.ResumeTiming();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    Program::Settle();
  }
  if (p.shell->session().Person.Selection().SelectedCount != nv::kNutrientCount) {
    state.SkipWithError("not every nutrient selected");
  }
  if (grid->CellText(3, 3) != (i % 2 ? "150" : "160"))
    state.SkipWithError("the edit was not taken");
}

}  // namespace

BENCHMARK(BM_BareRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRepaint)->Unit(benchmark::kMillisecond);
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
