// Planning without the mouse: the search field finds foods as they are typed, Enter adds
// the highlighted one with the cursor in its count, Tab leaves the meal grid at its ends,
// Enter in the food list adds, a food group puts the keyboard in the food list, the menu bar
// answers to Alt and its letters, Esc closes the secondary windows, and the norms window
// takes a row by the keyboard.

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "GuiFixture.h"
#include "gui/analysis/SaltWindow.h"
#include "gui/person/NormsWindow.h"
#include "gui/plan/FoodSearchField.h"
#include "gui/tables/DataGrid.h"
#include "gui/tables/FoodTableWindow.h"

using nv::test::GuiRun;

class KeyboardAndFinder : public QObject {
  Q_OBJECT

  static QStringList Items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }

 private slots:
  void typeEnterCountAndTabOn() {
    GuiRun run;
    QListWidget* list = run.foods();
    auto* field = run.find<nv::FoodSearchField>("EditSokLivs");
    auto* hits = run.find<QLabel>("LabelTraffar");
    QCOMPARE(field->placeholderText(), QString::fromUtf8("Sök livsmedel…"));
    QCOMPARE(hits->text(), QString());

    // Ctrl+F from anywhere in the window puts the cursor in the field.
    run.grid()->setFocus();
    QTest::keyClick(run.grid(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, "mjolk");  // no accent typed
    QCOMPARE(Items(list), QStringList{QString::fromUtf8("Mjölk")});
    QCOMPARE(hits->text(), QString::fromUtf8("1 träff"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);

    // "r": nothing begins with it; two names hold it, in the list's order, the first one
    // highlighted. Down moves in the list while the cursor stays in the field.
    QTest::keyClicks(field, "R");
    QCOMPARE(Items(list), (QStringList{"Gurka", "Morot"}));
    QCOMPARE(hits->text(), QString::fromUtf8("2 träffar"));
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(field->hasFocus());

    // Enter adds it; the cursor is in its count, where typing goes at once.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(run.CellText(1, 0), QString("Morot"));
    QVERIFY(run.grid()->hasFocus());
    QCOMPARE(run.grid()->CurrentRow(), 1);
    QCOMPARE(run.grid()->CurrentColumn(), 1);
    QTest::keyClick(run.grid(), Qt::Key_3);
    QLineEdit* editor = run.grid()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(run.CellText(1, 3), QString("150"));  // three pieces of 50 g

    // Again for the next food; nothing found says so.
    QTest::keyClick(run.grid(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), QString("R"));
    QTest::keyClicks(field, "xyz");
    QCOMPARE(list->count(), 0);
    QCOMPARE(hits->text(), QString::fromUtf8("Inga träffar"));
    QTest::keyClick(field, Qt::Key_Return);  // nothing to add
    QCOMPARE(run.CellText(2, 0), QString());
    field->selectAll();
    QTest::keyClicks(field, "gurka");
    QTest::keyClick(field, Qt::Key_Enter);
    QCOMPARE(run.CellText(2, 0), QString("Gurka"));

    // Esc empties the field: the list shows the vegetables of the start again.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "salt");
    QCOMPARE(Items(list), QStringList{"Salt"});
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->text(), QString());
    QCOMPARE(Items(list), (QStringList{"Gurka", "Morot"}));
    QCOMPARE(hits->text(), QString());
    // A group chosen while hits are shown empties the field too.
    QTest::keyClicks(field, "salt");
    run.Click("ButtonDiverse");
    QCOMPARE(field->text(), QString());
    QCOMPARE(Items(list), QStringList{"Salt"});
  }

  void tabLeavesTheGridAtItsEndsAndEnterInTheListAdds() {
    GuiRun run;
    nv::MealGrid* grid = run.grid();
    const int lastRow = grid->model()->rowCount();  // plan rows 1..29
    const int lastColumn = grid->model()->columnCount() - 1;
    grid->setFocus();
    grid->SetCurrentCell(4, 2);
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(grid->hasFocus());
    QCOMPARE(grid->CurrentColumn(), 3);
    grid->SetCurrentCell(lastRow, lastColumn);
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(!grid->hasFocus());
    grid->setFocus();
    grid->SetCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!grid->hasFocus());
    // Also from the cell being typed in.
    grid->setFocus();
    grid->SetCurrentCell(lastRow, lastColumn);
    QTest::keyClick(grid, Qt::Key_5);
    QLineEdit* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_Tab);
    QTRY_VERIFY(!grid->hasFocus() && !grid->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(grid->CurrentRow(), lastRow);

    QListWidget* list = run.foods();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(run.CellText(1, 0), QString("Gurka"));
    QVERIFY(grid->hasFocus());
    QCOMPARE(grid->CurrentColumn(), 1);
  }

  // A food group puts the keyboard in the food list, ready to pick from it; the name search
  // leaves the keyboard where it was.
  void foodGroupsFocusTheListAndTheNameSearchDoesNot() {
    GuiRun run;
    QListWidget* list = run.foods();
    auto fromTheGrid = [&run](const std::function<void()>& act) {
      run.grid()->setFocus();
      QVERIFY(run.grid()->hasFocus());
      act();
    };
    fromTheGrid([&run] { run.Click("ButtonDrycker"); });
    QVERIFY(list->hasFocus());
    fromTheGrid([&run] {
      QTest::mouseClick(run.find<QWidget>("ImageMatcirkel"), Qt::LeftButton, {}, QPoint(40, 140));
    });
    QVERIFY(list->hasFocus());
    fromTheGrid([&run] { emit run.w->groupChoice()->activated(0); });
    QVERIFY(list->hasFocus());

    fromTheGrid([&run] {
      run.dialogs().inputs = {std::string("gurka")};
      QTest::keyClick(run.grid(), Qt::Key_S, Qt::ControlModifier);
    });
    QCOMPARE(Items(list), QStringList{"Gurka"});
    QVERIFY(run.grid()->hasFocus());
  }

  void menusAnswerToAltAndEscClosesWindows() {
    GuiRun run;
    QStringList titles;
    for (QAction* a : run.w->menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, (QStringList{"&Arkiv", QString::fromUtf8("&Vem är du?"),
                                  QString::fromUtf8("Välj &näringsämnen"),
                                  QString::fromUtf8("Närings&toppen"), "&Livsmedelstabell",
                                  "&MatTips", QString::fromUtf8("&Kostråd"), "&Copyright"}));
    QTest::keyClick(run.w, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(run.w->findChild<QMenu*>("Arkiv1")->isVisible());
    run.w->findChild<QMenu*>("Arkiv1")->close();

    QWidget* salt = run.shell->saltWindow();
    nv::Shell::Open(salt);
    QVERIFY(QTest::qWaitForWindowExposed(salt));
    QTest::keyClick(salt, Qt::Key_Escape);
    QVERIFY(!salt->isVisible());
  }

  void theNormsWindowTakesARowByTheKeyboard() {
    GuiRun run(nv::test::WindowsSetup());
    nv::NormsWindow* w = run.shell->normsWindow();
    GuiRun::Show(w);
    auto* grid = GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGridNorm");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 1);
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(run.s().Person.Norm().NormName, std::string("Kvinna 15-18 \xE5r"));
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(run.s().Person.Norm().NormName, std::string("Kvinna 19-30 \xE5r"));
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Enter);
    QCOMPARE(run.s().Person.Norm().NormName, std::string("Man 19-30 \xE5r"));
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
  }
};

QTEST_MAIN(KeyboardAndFinder)
#include "tst_KeyboardAndFinder.moc"
