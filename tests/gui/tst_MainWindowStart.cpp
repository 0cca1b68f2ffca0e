// Start-up and the main menu: a missing file ends the start with a message that names it
// and the working directory; the windows are made in order without painting the hidden
// ones; every menu entry opens its window or runs its command; Ctrl+S searches by name.

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>

#include "GuiFixture.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/text/Text.h"
#include "gui/advice/AdviceEditorWindow.h"
#include "gui/advice/AdviceWindow.h"
#include "gui/plan/FoodListBox.h"
#include "gui/widgets/QtText.h"
#include "version.h"

using nv::test::GuiRun;

namespace {

// Counts the paint events of every widget, by its window's object name.
class PaintCounter : public QObject {
 public:
  // Keyed by the object name of the top-level window, so a child widget's paints count toward its
  // window; a window that was never painted gets no key at all, which is what lets the map's size
  // tell how many windows painted.
  QMap<QString, int> byWindow;
  bool eventFilter(QObject* o, QEvent* e) override {
    // Only widgets can be painted, and the cast to QWidget is valid only after isWidgetType() has
    // said so.
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
      ++byWindow[static_cast<QWidget*>(o)->window()->objectName()];
    }
    // Returning false lets every event go on to its receiver, so counting never changes what the
    // program does.
    return false;
  }
};

// Turns the core's byte strings into QString through nv::ToQ, so that they can be compared with
// QString::fromUtf8 literals.
QString Utf8(const std::string& cp1252) {
  return nv::ToQ(cp1252);
}

}  // namespace

class MainWindowStart : public QObject {
  Q_OBJECT
 private slots:
  void missingFilesEndTheStartWithAMessage() {
    const char* missing[] = {"nvbase100.db", "nvbase2005.db", "normer.db", "nvnamn.txt"};
    for (const char* file : missing) {
      // A fresh fixture for each file, so that exactly one file is missing in each start.
      nv::test::Fixture f;
      QVERIFY(f.Start());
      std::filesystem::remove(f.dir / file);
      nv::Shell shell(f.dialogs);
      const auto started = shell.Start(f.dir.path());
      QVERIFY2(!started, file);
      const QString text = Utf8(started.error());
      QVERIFY2(text.startsWith(QString::fromUtf8("Kan inte öppna")), qPrintable(text));
      // The message names the file without its extension: for "nvbase100.db" the section before
      // the first dot is "nvbase100".
      QVERIFY2(text.contains(QString(file).section('.', 0, 0)), qPrintable(text));
      QVERIFY2(
          text.contains("Arbetskatalog: " + QString::fromStdString(f.dir.path().string()) + "\n"),
          qPrintable(text));
      QVERIFY(!shell.mainWindow());  // a failed start makes no windows
    }
  }

  void windowsAreMadeInOrderAndOnlyTheMainWindowIsPainted() {
    nv::test::Fixture f;
    f.WriteFoods(nv::test::GuiFoods());
    QVERIFY(f.Start());
    PaintCounter paints;
    // Installed before Shell::Start, so that any paint during the building of the windows is
    // counted as well.
    qApp->installEventFilter(&paints);
    nv::Shell shell(f.dialogs);
    QVERIFY(shell.Start(f.dir.path()));
    QSet<QString> names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // Unnamed top-level widgets and menus are skipped; each of the others must still be hidden
      // after the start.
      if (w->objectName().isEmpty() || qobject_cast<QMenu*>(w)) continue;  // menus, Qt's helpers
      QVERIFY(!w->isVisible());
      names << w->objectName();
    }
    // All fifteen windows and no other named top-level widget; QSet comparison ignores the order
    // in which Qt lists them.
    const QSet<QString> expected = {
        "TForm1",    "TFormNorm",     "Tformnvval",  "TFormTab", "TFormAktskapa",      "TFormAktiv",
        "TFormTips", "TFormInfotext", "TFormToppen", "TFormUt",  "TFormUtskriftsval2", "TFormInst",
        "TFormSalt", "TFormsiffror",  "Kostrad"};
    QCOMPARE(names, expected);
    shell.mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell.mainWindow()));
    // Painting happens in the event loop, so the check polls until the main window has been
    // painted.
    QTRY_VERIFY(paints.byWindow.value("TForm1") > 0);
    qApp->removeEventFilter(&paints);
    // A single key shows that no window other than TForm1 was painted, not even before it was
    // shown.
    QCOMPARE(paints.byWindow.size(), 1);
    // The start took Nr 12 and showed the vegetables; it leaves nothing to undo or save.
    QCOMPARE(shell.mainWindow()->windowTitle(), QString::fromUtf8("Norm: Kvinna 15-18 år"));
    QCOMPARE(shell.mainWindow()->foodList()->count(), 2);
    QVERIFY(!shell.session().History.CanUndo());
    QVERIFY(!shell.session().Modified());
  }

  void everyMenuEntryOpensItsWindow() {
    GuiRun run;
    struct Case {
      const char* action;
      const char* window;
    };
    // Each menu action by object name, with the object name of the window that it must show.
    const Case cases[] = {
        {"Utskrift1", "TFormUtskriftsval2"}, {"Instllningar1", "TFormInst"},
        {"Standardnormer1", "TFormNorm"},    {"Aktiviteter1", "TFormAktiv"},
        {"Vljnringsmnen1", "Tformnvval"},    {"Nringstoppen1", "TFormToppen"},
        {"Livsmedelstabell1", "TFormTab"},
    };
    for (const Case& c : cases) {
      auto* action = run.w->findChild<QAction*>(c.action);
      QVERIFY2(action, c.action);
      QWidget* window = nullptr;
      // The window is found by its object name among the top-level widgets, because the shell does
      // not hand it out here.
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == c.window) window = top;
      }
      QVERIFY2(window, c.window);
      QVERIFY(!window->isVisible());
      action->trigger();
      QVERIFY2(window->isVisible(), c.window);
      window->close();
      // The main window must survive each close, or the next case would run without it.
      QVERIFY(run.w->isVisible());  // closing another window only hides it
    }
  }

  void adviceNeedsFoodFirst() {
    GuiRun run;
    auto* action = run.w->findChild<QAction*>("MatTips1");
    QWidget* advice = run.shell->adviceWindow();
    // With an empty plan the action only shows a message and leaves the advice window hidden.
    action->trigger();
    QVERIFY(!advice->isVisible());
    QCOMPARE(Utf8(run.f.dialogs.messages.back()),
             QString::fromUtf8("När du har fyllt i vad du ätit visas här goda råd om maten."));
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    action->trigger();
    QVERIFY(advice->isVisible());
    QVERIFY(run.shell->adviceWindow()->memo()->toPlainText().startsWith("OBS! TIPSEN"));
  }

  void theAdviceEditorNeedsThePassword() {
    GuiRun run;
    auto* action = run.w->findChild<QAction*>("Tipstexter1");
    QWidget* editor = run.shell->adviceEditorWindow();
    // The first scripted input is a wrong password; the action must refuse it and keep the editor
    // hidden.
    run.f.dialogs.inputs = {std::string("fel")};
    action->trigger();
    QVERIFY(!editor->isVisible());
    QCOMPARE(Utf8(run.f.dialogs.messages.back()), QString::fromUtf8("Fel lösenord!"));
    run.f.dialogs.inputs = {std::string("valnotr")};
    action->trigger();
    QVERIFY(editor->isVisible());
  }

  void copyrightShowsTheNameAndVersionLine() {
    GuiRun run;
    run.w->findChild<QAction*>("Copyright1")->trigger();
    QCOMPARE(run.f.dialogs.messages.size(), size_t(1));
    const QString about = Utf8(run.f.dialogs.messages[0]);
    QCOMPARE(about, QString("NUTRIVAL version ") + NUTRIVAL_VERSION);
  }

  void ctrlSSearchesByNameThoughTheMenuHidesIt() {
    GuiRun run;
    auto* search = run.w->findChild<QAction*>("Sklivsmedelpnamn1");
    QVERIFY(search);
    // The search action is in none of the menu bar's menus, yet Ctrl+S on the window still reaches
    // it.
    for (QAction* menu : run.w->menuBar()->actions()) {
      if (menu->menu()) QVERIFY(!menu->menu()->actions().contains(search));
    }
    run.f.dialogs.inputs = {std::string("ot")};
    run.grid()->setFocus();
    QTest::keyClick(run.w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(run.f.dialogs.prompts.size(), size_t(1));
    QCOMPARE(Utf8(run.f.dialogs.prompts[0]),
             QString::fromUtf8("Skriv ett ord att söka på (t.ex. soppa)"));
    // "ot" matches Morot but not Gurka, so exactly one of the two foods stays in the list.
    QCOMPARE(run.foods()->count(), 1);
    QCOMPARE(run.foods()->item(0)->text(), QString("Morot"));
  }

  void newCalculationEmptiesThePlan() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.w->daySelector()->setCurrentIndex(3);
    // Cancel on the unsaved-calculation question must leave the day choice at 3.
    run.f.dialogs.answers = {nv::Answer::Cancel};
    auto* action = run.w->findChild<QAction*>("Nyberkning1");
    action->trigger();
    QCOMPARE(run.w->daySelector()->currentIndex(), 3);  // Cancel keeps everything
    // No throws the plan away without saving, which is why the session is unmodified afterwards.
    run.f.dialogs.answers = {nv::Answer::No};
    action->trigger();
    QCOMPARE(run.w->daySelector()->currentIndex(), 0);
    QCOMPARE(run.w->daySelector()->itemText(0), QString("dag1"));
    QVERIFY(!run.s().Modified());
    QCOMPARE(run.CellText(1, 0), QString());
  }

  // A loaded calculation is shown with the cursor in its prices, in the row it stood in; a
  // first-generation file leaves the column as it was.
  void aLoadPutsTheCursorInThePriceColumn() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    // The same file is saved and loaded; in between the cursor is moved to row 3, column 1, so the
    // load must move it to column 4 while keeping row 3.
    run.f.dialogs.files = {run.f.dir / "vecka.dkal"};
    run.w->findChild<QAction*>("SparaBerkning1")->trigger();
    run.grid()->SetCurrentCell(3, 1);
    run.f.dialogs.files = {run.f.dir / "vecka.dkal"};
    run.w->findChild<QAction*>("Hmtaberkning1")->trigger();
    QCOMPARE(run.CellText(1, 0), QString("Morot"));
    QCOMPARE(run.grid()->CurrentRow(), 3);
    QCOMPARE(run.grid()->CurrentColumn(), 4);

    // Code and grams of every row 0..29 of every meal, Morot in the first row of all.
    std::string old;
    for (int line = 0; line < nv::kDays * nv::kMeals * nv::kRows; ++line) {
      old += line == 1 ? "1\r\n50\r\n" : "0\r\n0\r\n";
    }
    nv::test::WriteFile(run.f.dir / "gammal.dkal", old);
    run.grid()->SetCurrentCell(2, 1);
    run.f.dialogs.files = {run.f.dir / "gammal.dkal"};
    run.w->findChild<QAction*>("Hmtaberkning1")->trigger();
    // The 50 g of the file are shown in the grams column of row 1.
    QCOMPARE(run.CellText(1, 3), QString("50"));
    QVERIFY(run.w->windowTitle().contains("gammal.dkal   Norm: "));
    QCOMPARE(run.grid()->CurrentRow(), 2);
    // A file of this kind leaves the cursor where it was put, at row 2, column 1.
    QCOMPARE(run.grid()->CurrentColumn(), 1);
  }

  void aSavedCalculationComesBackThroughTheMenu() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    // 80 g typed into the grams column, so the reload can be told apart from a freshly added Morot
    // at 50 g.
    run.TypeInCell(1, 3, "80");
    run.f.dialogs.files = {run.f.dir / "vecka.dkal"};
    run.w->findChild<QAction*>("SparaBerkning1")->trigger();
    QVERIFY(run.w->windowTitle().contains("vecka.dkal   Norm: "));
    // A new calculation must empty the grid, or the later check of row 1 would prove nothing.
    run.w->findChild<QAction*>("Nyberkning1")->trigger();
    QCOMPARE(run.CellText(1, 0), QString());

    run.f.dialogs.files = {run.f.dir / "vecka.dkal"};
    run.w->findChild<QAction*>("Hmtaberkning1")->trigger();
    QCOMPARE(run.CellText(1, 0), QString("Morot"));
    QCOMPARE(run.CellText(1, 3), QString("80"));
    // The loaded day holds food again, so its caption is back in capitals.
    QCOMPARE(run.w->daySelector()->itemText(0), QString("DAG1"));
    QVERIFY(run.w->windowTitle().contains("vecka.dkal   Norm: "));
  }
};

QTEST_MAIN(MainWindowStart)
#include "tst_MainWindowStart.moc"
