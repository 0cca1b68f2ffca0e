#pragma once
// The desktop program on a small working directory for the tests of its windows: a few
// foods, norms rows, the fixture catalogue and activities, started through the Shell with
// scripted dialogs. Helpers find widgets by object name and act as the user does.

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../core/Fixture.h"
#include "core/text/Text.h"
#include "gui/Shell.h"
#include "gui/TForm1.h"

namespace nv::test {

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

class WindowsRun {
 public:
  Fixture f;
  std::unique_ptr<Shell> shell;

  // prepare may add or change working files before the start.
  explicit WindowsRun(const std::function<void(Fixture&)>& prepare = {}) {
    f.WriteFoods(WindowFoods());
    f.WriteNorms(WindowNorms());
    if (prepare) prepare(f);
    if (f.Start()) throw std::runtime_error("fixture does not start");
    f.dialogs.messages.clear();
    shell = std::make_unique<Shell>(f.dialogs);
    if (shell->Start(f.dir.path())) throw std::runtime_error("program does not start");
    shell->session().DecimalSeparator = ',';
    f.dialogs.messages.clear();
  }
  ~WindowsRun() { s().Doc.Pos.Modified = false; }

  Session& s() { return shell->session(); }
  ScriptedDialogs& dialogs() { return f.dialogs; }

  // Shows a window and waits until it is on the screen.
  static void Show(QWidget* w) {
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) throw std::runtime_error("window not shown");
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

  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& m : f.dialogs.messages) out.push_back(ToUtf8(m));
    return out;
  }
};

}  // namespace nv::test
