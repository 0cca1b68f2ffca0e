// Every command that changes what "Spara beräkning" writes marks the calculation unsaved:
// after a save, each of them makes closing ask, and the title shows "*" first. "Spara" saves
// into the calculation's own file, and undo and redo work from the keyboard and the menu.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <functional>

#include "GuiFixture.h"
#include "core/text/Text.h"
#include "gui/person/ActivitiesWindow.h"
#include "gui/person/NormsWindow.h"
#include "gui/widgets/QtText.h"

using nv::test::GuiRun;

namespace {

const char* kCloseQuestion = "Vill du spara pågående beräkning?";

void Trigger(GuiRun& run, const char* action) {
  QAction* a = run.w->findChild<QAction*>(action);
  if (!a) qFatal("no action %s", action);
  a->trigger();
}

void AddFood(GuiRun& run, const QString& name) {
  run.ClickFood(name);
  run.Click("ButtonOK");
}

// "Spara Beräkning" under a name in the working directory.
void SaveAs(GuiRun& run, const char* name) {
  run.f.dialogs.files.push_back(run.f.dir / name);
  Trigger(run, "SparaBerkning1");
}

}  // namespace

class UnsavedChanges : public QObject {
  Q_OBJECT
 private slots:
  void everyChangingCommandMakesClosingAsk_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Klistra in måltid") << 0;
    QTest::newRow("unit from the right-click list") << 1;
    QTest::newRow("price typed in kr/kg") << 2;
    QTest::newRow("norm chosen") << 3;
    QTest::newRow("activity changed") << 4;
    QTest::newRow("recipe fetched") << 5;
    QTest::newRow("amount typed and left with Tab") << 6;
  }

  void everyChangingCommandMakesClosingAsk() {
    QFETCH(int, command);
    GuiRun run;
    AddFood(run, "Morot");
    // What each command needs before the save.
    if (command == 0) {
      Trigger(run, "Kopieradennamltid1");
      QTest::mouseClick(run.w->mealButton(1), Qt::LeftButton);
    }
    if (command == 5) {
      run.f.dialogs.files.push_back(run.f.dir / "morot.recept");
      Trigger(run, "Sparadennamltidsomrecept1");
    }
    SaveAs(run, "vecka.dkal");
    QVERIFY(!run.s().Modified());
    QVERIFY(!run.w->windowTitle().startsWith('*'));

    switch (command) {
      case 0:
        Trigger(run, "Klistrainmltid1");
        break;
      case 1: {
        QTest::mouseClick(run.grid()->viewport(), Qt::RightButton, {}, run.CellCentre(1, 0));
        auto* units = run.find<QListWidget>("ListBoxVikter");
        QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                          units->visualItemRect(units->item(1)).center());
        break;
      }
      case 2:
        run.TypeInCell(1, 4, "9,90");
        break;
      case 3: {
        QWidget* norms = run.shell->normsWindow();
        norms->show();
        QVERIFY(QTest::qWaitForWindowExposed(norms));
        auto* grid = norms->findChild<QAbstractItemView*>("DBISAMDBGridNorm");
        QVERIFY(grid);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, 1)).center());
        break;
      }
      case 4: {
        QWidget* activities = run.shell->activitiesWindow();
        activities->show();
        QVERIFY(QTest::qWaitForWindowExposed(activities));
        auto* age = activities->findChild<QLineEdit*>("EditAge");
        QVERIFY(age);
        age->selectAll();
        QTest::keyClicks(age, "30");
        break;
      }
      case 5:
        run.f.dialogs.files.push_back(run.f.dir / "morot.recept");
        Trigger(run, "Hmtaettrecept1");
        QCOMPARE(run.CellText(2, 0), QString("Morot"));
        break;
      case 6: {
        nv::MealGrid* g = run.grid();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, run.CellCentre(1, 1));
        QTest::keyClick(g, '3');
        QLineEdit* editor = g->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Tab);
        break;
      }
    }
    QVERIFY(run.w->windowTitle().startsWith('*'));
    run.f.dialogs.answers = {nv::Answer::Cancel};
    QVERIFY(!run.w->close());
    QCOMPARE(run.f.dialogs.questions.size(), size_t(1));
    QCOMPARE(nv::ToQ(run.f.dialogs.questions[0]), QString::fromUtf8(kCloseQuestion));
  }

  void saveWritesTheCalculationsOwnFile() {
    GuiRun run;
    AddFood(run, "Morot");
    SaveAs(run, "egen.dkal");
    QCOMPARE(run.f.dialogs.fileTitles.size(), size_t(1));
    AddFood(run, "Gurka");
    QVERIFY(run.w->windowTitle().startsWith('*'));
    Trigger(run, "Spara1");
    QCOMPARE(run.f.dialogs.fileTitles.size(), size_t(1));  // no dialog
    QVERIFY(!run.w->windowTitle().startsWith('*'));
    const std::string saved = nv::test::ReadFile(run.f.dir / "egen.dkal");
    QVERIFY(saved.find("\r\n2\r\n100/100@st\r\n") != std::string::npos);
    // "Spara Beräkning" offers that file.
    run.f.dialogs.files.push_back(std::nullopt);
    Trigger(run, "SparaBerkning1");
    QCOMPARE(run.f.dialogs.fileDirs.back(), run.f.dir / "egen.dkal");
  }

  void undoAndRedoFromTheKeyboardAndTheMenu() {
    GuiRun run;
    AddFood(run, "Morot");
    AddFood(run, "Gurka");
    run.TypeInCell(2, 3, "250");
    QVERIFY(run.w->windowTitle().startsWith('*'));

    run.foods()->setFocus();
    QTest::keyClick(run.w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(run.CellText(2, 3), QString("100"));
    QTest::keyClick(run.w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(run.CellText(2, 0), QString());
    Trigger(run, "ngra1");
    QCOMPARE(run.CellText(1, 0), QString());
    // Back where the program started: nothing unsaved.
    QVERIFY(!run.s().Modified());
    QVERIFY(!run.w->windowTitle().startsWith('*'));

    QTest::keyClick(run.w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(run.CellText(1, 0), QString("Morot"));
    QTest::keyClick(run.w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(run.CellText(2, 0), QString("Gurka"));
    Trigger(run, "Grom1");
    QCOMPARE(run.CellText(2, 3), QString("250"));
    QVERIFY(run.w->windowTitle().startsWith('*'));

    // The menu shows what can be undone.
    QMenu* arkiv = run.w->findChild<QMenu*>("Arkiv1");
    QVERIFY(arkiv);
    emit arkiv->aboutToShow();
    QVERIFY(run.w->findChild<QAction*>("ngra1")->isEnabled());
    QVERIFY(!run.w->findChild<QAction*>("Grom1")->isEnabled());
    emit arkiv->aboutToHide();
  }

  // Ctrl+Z and Ctrl+Y put the cursor on the row of the step they take back or again, in the
  // column it stood in.
  void undoAndRedoPutTheCursorOnTheStepsRow() {
    GuiRun run;
    AddFood(run, "Morot");
    AddFood(run, "Gurka");
    AddFood(run, "Morot");
    run.TypeInCell(2, 3, "250");
    run.grid()->SetCurrentCell(1, 4);
    run.foods()->setFocus();
    struct Step {
      Qt::Key key;
      int row;
      const char* grams;  // row 2's
    };
    const Step steps[] = {
        {Qt::Key_Z, 2, "100"},  // the typed grams
        {Qt::Key_Z, 3, "100"},  // the third food
        {Qt::Key_Y, 3, "100"},
        {Qt::Key_Y, 2, "250"},
    };
    for (const Step& step : steps) {
      QTest::keyClick(run.w, step.key, Qt::ControlModifier);
      QCOMPARE(run.CellText(2, 3), QString(step.grams));
      QCOMPARE(run.grid()->CurrentRow(), step.row);
      QCOMPARE(run.grid()->CurrentColumn(), 4);
    }
  }

  // A norm picked in the norms window is one step of the history: Ctrl+Z in the main window
  // puts the norm before it back, and only the next Ctrl+Z undoes the plan change before.
  void ctrlZPutsThePreviousNormBack() {
    GuiRun run({.norms = nv::test::WindowNorms()});
    const QString start = QString::fromUtf8("Norm: Kvinna 15-18 år");
    const QString picked = QString::fromUtf8("Norm: Man 19-30 år  12000 kJ/dag (2868 kcal/dag)");
    AddFood(run, "Morot");
    QCOMPARE(run.w->windowTitle(), "*" + start);
    QWidget* norms = run.shell->normsWindow();
    GuiRun::Show(norms);
    auto* grid = GuiRun::Find<QAbstractItemView>(norms, "DBISAMDBGridNorm");
    GuiRun::ClickCell(grid, 0, 1);  // Nr 3
    QCOMPARE(run.w->windowTitle(), "*" + picked);

    run.w->activateWindow();
    QTRY_VERIFY(run.w->isActiveWindow());
    run.foods()->setFocus();
    QTest::keyClick(run.w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(run.w->windowTitle(), "*" + start);
    QCOMPARE(nv::ToQ(run.s().Person.Norm().NormName), QString::fromUtf8("Kvinna 15-18 år"));
    QCOMPARE(run.CellText(1, 0), QString("Morot"));
    QTest::keyClick(run.w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(run.CellText(1, 0), QString());
    QCOMPARE(run.w->windowTitle(), start);
    // Redo takes the same steps forward.
    QTest::keyClick(run.w, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(run.w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(run.CellText(1, 0), QString("Morot"));
    QCOMPARE(run.w->windowTitle(), "*" + picked);
  }

  void okWithNoFoodSelectedAddsNothing() {
    GuiRun run;
    // The list gets the focus and with it a current row, but nothing is selected.
    run.foods()->setFocus(Qt::TabFocusReason);
    QVERIFY(run.foods()->selectedItems().isEmpty());
    run.Click("ButtonOK");
    QCOMPARE(run.CellText(1, 0), QString());
    QVERIFY(!run.s().Modified());
  }
};

QTEST_MAIN(UnsavedChanges)
#include "tst_UnsavedChanges.moc"
