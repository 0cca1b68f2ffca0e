#pragma once
// The desktop program on a small working directory: a few foods, the fixture catalogue, a
// chosen nutrient selection, started through the Shell with scripted dialogs and the main
// window shown. Helpers find widgets by object name and act as the user does.

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "../core/Fixture.h"
#include "gui/Shell.h"
#include "gui/TForm1.h"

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

class GuiRun {
 public:
  Fixture f;
  std::unique_ptr<Shell> shell;
  TForm1* w = nullptr;

  // Starts with the nutrients selected (nvval.txt), and shows the main window; windows are
  // placed as places remembers them, when given.
  explicit GuiRun(const std::vector<int>& selected = {16, 19, 20, 21, 38},
                  std::vector<FoodRow> foods = GuiFoods(), QSettings* places = nullptr) {
    std::string nvval;
    for (int n : selected) nvval += std::to_string(n) + "\r\n";
    WriteFile(f.dir / "nvval.txt", nvval);
    f.WriteFoods(foods);
    if (f.Start()) throw std::runtime_error("fixture does not start");
    shell = std::make_unique<Shell>(f.dialogs);
    shell->session().DecimalSeparator = ',';
    shell->RememberWindowPlaces(places);
    if (shell->Start(f.dir.path())) throw std::runtime_error("program does not start");
    w = shell->mainWindow();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowExposed(w)) throw std::runtime_error("main window not shown");
  }
  ~GuiRun() {
    if (shell) s().Doc.Pos.Modified = false;
  }

  Session& s() { return shell->session(); }

  template <class T>
  T* find(const char* name) const {
    T* widget = w->findChild<T*>(name);
    if (!widget) qFatal("no widget %s", name);
    return widget;
  }
  QTableWidget* grid() const { return find<QTableWidget>("StringGridMaltid"); }
  QListWidget* foods() const { return find<QListWidget>("ListBoxLivs"); }

  // Clicks the food of that name in the food list, which selects it.
  void ClickFood(const QString& name) {
    QListWidget* list = foods();
    const auto items = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(name));
    const QRect r = list->visualItemRect(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }

  void Click(const char* button) { QTest::mouseClick(find<QWidget>(button), Qt::LeftButton); }

  // The centre of a cell of the plan row (1..29) and column, in the grid's viewport.
  QPoint CellCentre(int row, int col) const {
    QTableWidget* g = grid();
    return g->visualRect(g->model()->index(row - 1, col)).center();
  }

  // A cell that never held a text has no item.
  QString CellText(int row, int col) const {
    const QTableWidgetItem* it = grid()->item(row - 1, col);
    return it ? it->text() : QString();
  }

  // Types text into a cell as the user does: a click on the cell, the first key opens the
  // cell's editor, the rest goes into it, then Enter.
  void TypeInCell(int row, int col, const QString& text) {
    QTableWidget* g = grid();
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
