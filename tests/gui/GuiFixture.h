#pragma once
// The desktop program on a small working directory, started through the Shell with scripted
// dialogs, for the tests of its windows. Helpers find widgets by object name and act as
// the user does.

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../core/Fixture.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"
#include "gui/app/Shell.h"
#include "gui/plan/MainWindow.h"
#include "gui/plan/MealGrid.h"

namespace nv::test {

// Morot: 50 g a piece, alternative units port 120.4 g and dl 60 g. Salt: 2000 mg sodium
// per 100 g. Energy, protein, fat and carbohydrate for the pies.
inline std::vector<FoodRow> GuiFoods() {
  return {
      {"1",
       "Morot",
       "Rotfrukter",
       "Gr\xF6nsaker",
       "st",
       "50",
       "",
       {{15, 150}, {16, 36}, {19, 1}, {21, 7}},
       {{"port", "120.4"}, {"dl", "60"}}},
      {"2",
       "Gurka",
       "Gr\xF6nsaker",
       "Gr\xF6nsaker",
       "st",
       "100",
       "",
       {{15, 50}, {16, 12}, {19, 1}},
       {}},
      {"3",
       "Mj\xF6lk",
       "Mj\xF6lk",
       "Mj\xF6lk",
       "dl",
       "100",
       "12.50",
       {{15, 270}, {16, 64}, {19, 3.4}, {20, 3}, {21, 5}},
       {}},
      {"4", "Salt", "Kryddor", "\xD6vrigt", "g", "100", "", {{38, 2000}}, {}},
  };
}

inline std::vector<FoodRow> WindowFoods() {
  return {
      {"1",
       "Morot",
       "Rotfrukter",
       "Gr\xF6nsaker",
       "st",
       "50",
       "9.90",
       {{15, 150}, {16, 36}, {19, 1}, {28, 4.125}},
       {}},
      {"2", "Apelsin", "Frukt", "Frukt", "st", "150", "", {{15, 200}, {16, 47}, {28, 2}}, {}},
      {"10", "\xC4pple", "Frukt", "Frukt", "st", "120", "", {{15, 220}, {16, 52}, {28, 6}}, {}},
      {"R001", "RESERV", "", "", "", "", "", {}, {}},
  };
}

inline std::vector<NormRow> WindowNorms() {
  return {
      {3, "Man 19-30 \xE5r", {{15, 12000}, {16, 2868}, {19, 90}}},
      {12, "Kvinna 15-18 \xE5r", {{15, 9200}, {16, 2199}, {19, 60}}},
      {13, "Kvinna 19-30 \xE5r", {{15, 9000}, {16, 2151}, {19, 55.5}}},
  };
}

// What a run starts on. The defaults: the main window shown, on GuiFoods, with a chosen
// nutrient selection and the fixture's norms.
struct GuiSetup {
  std::vector<int> selected = {16, 19, 20, 21, 38};  // nvval.txt; none written when empty
  std::vector<FoodRow> foods = GuiFoods();
  std::vector<NormRow> norms = {};             // the fixture's when empty
  std::function<void(Fixture&)> prepare = {};  // adds or changes files before the start
  QSettings* places = nullptr;                 // where windows are remembered, if given
  bool showMainWindow = true;
};

// The working directory of the tests of the secondary windows: WindowFoods and WindowNorms,
// no nutrient selection written, the main window not shown. prepare may add or change
// working files before the start.
inline GuiSetup WindowsSetup(std::function<void(Fixture&)> prepare = {}) {
  return {.selected = {},
          .foods = WindowFoods(),
          .norms = WindowNorms(),
          .prepare = std::move(prepare),
          .showMainWindow = false};
}

class GuiRun {
 public:
  Fixture f;
  std::unique_ptr<Shell> shell;
  MainWindow* w = nullptr;

  // The messages of the fixture's and the program's start are not kept.
  explicit GuiRun(GuiSetup setup = {}) {
    if (!setup.selected.empty()) {
      std::string nvval;
      for (int n : setup.selected) nvval += std::to_string(n) + "\r\n";
      WriteFile(f.dir / "nvval.txt", nvval);
    }
    f.WriteFoods(setup.foods);
    if (!setup.norms.empty()) f.WriteNorms(setup.norms);
    if (setup.prepare) setup.prepare(f);
    if (!f.Start()) throw std::runtime_error("fixture does not start");
    f.dialogs.messages.clear();
    shell = std::make_unique<Shell>(f.dialogs);
    shell->RememberWindowPlaces(setup.places);
    if (!shell->Start(f.dir.path())) throw std::runtime_error("program does not start");
    shell->session().DecimalSeparator = ',';
    f.dialogs.messages.clear();
    w = shell->mainWindow();
    if (!setup.showMainWindow) return;
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowExposed(w)) throw std::runtime_error("main window not shown");
  }
  ~GuiRun() {
    // Nothing is asked on the way out.
    if (shell) s().History.MarkSaved();
  }

  Session& s() { return shell->session(); }
  ScriptedDialogs& dialogs() { return f.dialogs; }

  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& m : f.dialogs.messages) out.push_back(Utf8Chars(m));
    return out;
  }

  // Any window.

  // Shows a window and waits until it is on the screen.
  static void Show(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) throw std::runtime_error("window not shown");
  }

  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(name);
    if (!widget) qFatal("no widget %s", name);
    return widget;
  }

  static void Click(QWidget* window, const char* name) {
    QTest::mouseClick(Find<QWidget>(window, name), Qt::LeftButton);
  }

  // Clicks the centre of a cell of a view.
  static void ClickCell(QAbstractItemView* view, int row, int column) {
    const QRect r = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
  }

  // Types into the current cell of a view: the first key opens its editor, then Enter.
  static void TypeInCell(QAbstractItemView* view, int row, int column, const QString& text) {
    view->setCurrentIndex(view->model()->index(row, column));
    view->edit(view->currentIndex());
    // The editor just opened (closed ones linger until the event loop deletes them).
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>()) {
      if (e->isVisible()) editor = e;
    }
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QPointer<QLineEdit> open = editor;
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the event loop runs.
    QTRY_VERIFY(!open || !open->isVisible());
  }

  // The main window.

  template <class T>
  T* find(const char* name) const {
    return Find<T>(w, name);
  }
  MealGrid* grid() const { return find<MealGrid>("StringGridMaltid"); }
  QListWidget* foods() const { return find<QListWidget>("ListBoxLivs"); }

  // Clicks the food of that name in the food list, which selects it.
  void ClickFood(const QString& name) {
    QListWidget* list = foods();
    const auto items = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(name));
    const QRect r = list->visualItemRect(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }

  void Click(const char* button) { Click(w, button); }

  // The centre of a cell of the plan row (1..29) and column, in the grid's viewport.
  QPoint CellCentre(int row, int col) const {
    MealGrid* g = grid();
    return g->visualRect(g->model()->index(row - 1, col)).center();
  }

  QString CellText(int row, int col) const { return grid()->CellText(row, col); }

  // Types text into a cell as the user does: a click on the cell, the first key opens the
  // cell's editor, the rest goes into it, then Enter.
  void TypeInCell(int row, int col, const QString& text) {
    MealGrid* g = grid();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(row, col));
    QTest::keyClick(g, text.at(0).toLatin1());
    QPointer<QLineEdit> editor = g->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the event loop runs.
    QTRY_VERIFY(!editor || !editor->isVisible());
  }
};

}  // namespace nv::test
