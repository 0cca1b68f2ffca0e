// Building a meal in the main window with the mouse and the keyboard: adding foods by
// double-click, "OK" and drag and drop, typing amounts, the right-click unit list, the
// unit hint, the amount buttons, the day selector and the meal buttons.

#include <sqlite3.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>

#include "GuiFixture.h"
#include "core/app/PlanCommands.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "gui/widgets/QtText.h"

using nv::test::GuiRun;
using namespace nv::literals;

namespace {

// The grid's open cell editor, if any.
QLineEdit* OpenEditor(GuiRun& run) {
  for (QLineEdit* e : run.grid()->viewport()->findChildren<QLineEdit*>()) {
    if (e->isVisible()) return e;
  }
  return nullptr;
}

// Types into a cell as the user does, and leaves the editor open.
QLineEdit* StartTyping(GuiRun& run, int row, int col, const QString& text) {
  nv::MealGrid* g = run.grid();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, run.CellCentre(row, col));
  QTest::keyClick(g, text.at(0).toLatin1());
  QLineEdit* editor = OpenEditor(run);
  if (!editor) qFatal("no cell editor");
  QTest::keyClicks(editor, text.mid(1));
  return editor;
}

QString Message(const GuiRun& run) {
  return nv::ToQ(run.f.dialogs.messages.back());
}

}  // namespace

class MealGridEditing : public QObject {
  Q_OBJECT
 private slots:
  void doubleClickAndOkAddToTheFirstEmptyRow() {
    GuiRun run;
    // Start-up filled the list with the vegetables, in name order.
    QCOMPARE(run.foods()->count(), 2);
    QCOMPARE(run.foods()->item(0)->text(), QString("Gurka"));
    QCOMPARE(run.foods()->item(1)->text(), QString("Morot"));

    QListWidget* list = run.foods();
    const QRect morot = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, morot.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, morot.center());
    QCOMPARE(run.CellText(1, 0), QString("Morot"));
    QCOMPARE(run.CellText(1, 1), QString("1,0"));
    QCOMPARE(run.CellText(1, 2), QString("st"));
    QCOMPARE(run.CellText(1, 3), QString("50"));
    QCOMPARE(run.CellText(1, 4), QString("-"));
    QVERIFY(run.s().Modified());
    // The cell for a count is current, so that the user can type one at once.
    QCOMPARE(run.grid()->CurrentRow(), 1);
    QCOMPARE(run.grid()->CurrentColumn(), 1);

    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    QCOMPARE(run.CellText(2, 0), QString("Gurka"));
    QCOMPARE(run.CellText(2, 3), QString("100"));
    QCOMPARE(run.grid()->CurrentRow(), 2);
    // Frukost now holds food in row 1: its button is bold, the day is captioned DAG1.
    QVERIFY(run.w->mealButton(0)->font().bold());
    QVERIFY(!run.w->mealButton(1)->font().bold());
    QCOMPARE(run.w->daySelector()->itemText(0), QString("DAG1"));
    QCOMPARE(run.w->daySelector()->itemText(1), QString("dag2"));
  }

  void dropOnRowFiveInsertsThere() {
    GuiRun run;
    const QString names[8] = {"Gurka", "Morot", "Gurka", "Morot",
                              "Gurka", "Morot", "Gurka", "Morot"};
    for (const QString& n : names) {
      run.ClickFood(n);
      run.Click("ButtonOK");
    }
    // The press that starts the drag selects the food; the drag carries the food list's data.
    run.Click("ButtonDrycker");  // nothing there: an empty list
    QCOMPARE(run.foods()->count(), 0);
    QTest::mouseClick(run.find<QWidget>("ImageMatcirkel"), Qt::LeftButton, {}, QPoint(40, 140));
    QCOMPARE(run.foods()->count(), 1);  // "Mjölk, ost"
    run.ClickFood(QString::fromUtf8("Mjölk"));
    QListWidget* list = run.foods();
    QMimeData* data = list->model()->mimeData({list->model()->index(0, 0)});

    QWidget* target = run.grid()->viewport();
    const QPoint at = run.CellCentre(5, 2);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &drop);
    QCOMPARE(drop.dropAction(), Qt::CopyAction);

    const QString expected[10] = {"Gurka", "Morot", "Gurka", "Morot", QString::fromUtf8("Mjölk"),
                                  "Gurka", "Morot", "Gurka", "Morot", ""};
    for (int r = 1; r <= 10; ++r) QCOMPARE(run.CellText(r, 0), expected[r - 1]);
    QCOMPARE(run.CellText(5, 1), QString("1,0"));
    QCOMPARE(list->count(), 1);  // a copy: the food stays in the list

    // Text from elsewhere is refused.
    QMimeData text;
    text.setText("Gurka");
    QDragEnterEvent other(at, Qt::CopyAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &other);
    QVERIFY(!other.isAccepted());
    delete data;
  }

  void typedCountsAndGramsTakeBothDecimalSeparators() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.s().History.MarkSaved();
    struct Case {
      int col;
      const char* typed;
      double grams;
      const char* count;  // as the grid then shows it
    };
    const Case cases[] = {
        {1, "1,5", 75.0, "1,5"},  {1, "2.5", 125.0, "2,5"}, {3, "112,5", 112.5, "2,3"},
        {3, "80.5", 80.5, "1,6"}, {1, "0", 0.0, "-"},
    };
    for (const Case& c : cases) {
      run.TypeInCell(1, c.col, c.typed);
      QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), c.grams);
      QCOMPARE(run.CellText(1, 1), QString(c.count));
      QVERIFY(run.s().Modified());
    }
    // Enter on a cell that is not being edited takes the cell's text as it stands.
    run.TypeInCell(1, 3, "60");
    QTest::mouseClick(run.grid()->viewport(), Qt::LeftButton, {}, run.CellCentre(1, 1));
    QCOMPARE(run.CellText(1, 1), QString("1,2"));
    QTest::keyClick(run.grid(), Qt::Key_Return);
    QVERIFY(qAbs(run.s().Doc.Row({0, 0, 1}).Grams - 60.0f) < 1e-3f);
    // The food's name cannot be changed.
    run.f.dialogs.messages.clear();
    run.TypeInCell(1, 0, "Ost");
    QCOMPARE(run.f.dialogs.messages.size(), size_t(1));
    QCOMPARE(nv::ToQ(run.f.dialogs.messages[0]),
             QString::fromUtf8("Du kan inte ändra i denna kolumn"));
    QCOMPARE(run.CellText(1, 0), QString("Morot"));
  }

  // Each way of leaving an edited cell applies it as Enter would, and the cursor goes where
  // the user sent it.
  void leavingWithTabAppliesAndMovesOn() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    QLineEdit* editor = StartTyping(run, 1, 1, "3");
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 150.0);
    QCOMPARE(run.CellText(1, 3), QString("150"));
    QCOMPARE(run.grid()->CurrentRow(), 1);
    QCOMPARE(run.grid()->CurrentColumn(), 2);
  }

  void leavingWithAClickOnAnotherCellApplies() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    StartTyping(run, 1, 3, "80");
    QTest::mouseClick(run.grid()->viewport(), Qt::LeftButton, {}, run.CellCentre(2, 3));
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 80.0);
    QCOMPARE(run.CellText(1, 1), QString("1,6"));
    QCOMPARE(run.grid()->CurrentRow(), 2);
    QCOMPARE(run.grid()->CurrentColumn(), 3);
  }

  void leavingWithAClickOnAButtonApplies() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    StartTyping(run, 1, 4, "20,50");
    run.Click("ButtonDrycker");
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).PricePerKg), 20.5);
    QCOMPARE(run.CellText(1, 4), QString("20,50"));
    // "Öka" acts on the amount the user typed.
    StartTyping(run, 1, 3, "100");
    run.Click("ButtonOka");
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 105.0);
  }

  void leavingForAnotherDayOrMealApplies() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    StartTyping(run, 1, 1, "2");
    QTest::mouseClick(run.w->mealButton(2), Qt::LeftButton);
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 100.0);
    QCOMPARE(run.s().Doc.Meal(), 2);
    QCOMPARE(run.CellText(1, 0), QString());

    QTest::mouseClick(run.w->mealButton(0), Qt::LeftButton);
    StartTyping(run, 1, 3, "60");
    QComboBox* days = run.w->daySelector();
    QTest::mouseClick(days, Qt::LeftButton);  // the day selector takes the focus
    days->hidePopup();
    days->setCurrentIndex(3);
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 60.0);
    QCOMPARE(run.s().Doc.Day(), 3);
  }

  void leavingByClosingApplies() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.s().History.MarkSaved();
    StartTyping(run, 1, 3, "75");
    run.f.dialogs.answers = {nv::Answer::Cancel};
    QVERIFY(!run.w->close());
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 75.0);
    QCOMPARE(run.f.dialogs.questions.size(), size_t(1));  // the typed amount is unsaved
  }

  void textThatIsNotANumberIsRefusedAndTheCellOpensAgain() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    for (const QString& typed : {QString("2 st"), QString("1/2")}) {
      QLineEdit* editor = StartTyping(run, 1, 3, typed);
      QTest::keyClick(editor, Qt::Key_Tab);
      QCOMPARE(Message(run), QString::fromUtf8("'%1' är inte ett tal.").arg(typed));
      QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 50.0);
      // The cell is open again with what was typed.
      QCOMPARE(run.grid()->CurrentColumn(), 3);
      QLineEdit* again = OpenEditor(run);
      QVERIFY(again);
      QCOMPARE(again->text(), typed);
      QCOMPARE(run.CellText(1, 3), QString("50"));  // the cell itself shows the value
      // Escape gives the typing up; the row shows its value again.
      QTest::keyClick(again, Qt::Key_Escape);
      QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 50.0);
      QCOMPARE(run.CellText(1, 3), QString("50"));
    }
    // Enter refuses the same way.
    run.f.dialogs.messages.clear();
    QLineEdit* editor = StartTyping(run, 1, 1, "abc");
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the event loop runs.
    QTRY_VERIFY(!run.f.dialogs.messages.empty());
    QCOMPARE(Message(run), QString::fromUtf8("'abc' är inte ett tal."));
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 50.0);
    QVERIFY(OpenEditor(run));
    QCOMPARE(OpenEditor(run)->text(), QString("abc"));
  }

  // A click on another row hands the typed text over first: refused, it is told once, the
  // cell stays open with it (no unit list opens over it after a right-click), and the row the
  // grid marks is the one the row buttons act on.
  void aClickOnAnotherRowRefusesTypedTextOnce_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("left") << int(Qt::LeftButton);
  }

  void aClickOnAnotherRowRefusesTypedTextOnce() {
    QFETCH(int, button);
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    run.f.dialogs.messages.clear();
    StartTyping(run, 1, 3, "abc");
    QTest::mouseClick(run.grid()->viewport(), Qt::MouseButton(button), {}, run.CellCentre(2, 1));
    QCOMPARE(run.Messages(), std::vector<std::string>{"'abc' är inte ett tal."});
    QVERIFY(!run.find<QListWidget>("ListBoxVikter")->isVisible());
    QLineEdit* again = OpenEditor(run);
    QVERIFY(again);
    QCOMPARE(again->text(), QString("abc"));
    QCOMPARE(run.grid()->CurrentRow(), 1);
    QCOMPARE(run.grid()->CurrentColumn(), 3);
    QCOMPARE(run.grid()->selectionModel()->selectedIndexes(),
             QModelIndexList{run.grid()->currentIndex()});
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 50.0);

    // "Öka" acts on the marked row; the refused text is not told again.
    run.Click("ButtonOka");
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 55.0);
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 2}).Grams), 100.0);
    QCOMPARE(run.f.dialogs.messages.size(), std::size_t(1));
  }

  void rightClickListsTheUnitsAndAChoiceSetsTheRow() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    auto* units = run.find<QListWidget>("ListBoxVikter");
    QVERIFY(!units->isVisible());

    const QPoint at = run.CellCentre(1, 0);
    QTest::mouseClick(run.grid()->viewport(), Qt::RightButton, {}, at);
    QVERIFY(units->isVisible());
    QStringList items;
    for (int i = 0; i < units->count(); ++i) items << units->item(i)->text();
    QCOMPARE(items, QStringList({"Morot", "120 g/port", "60  g/dl", "9   g/msk", "3   g/tsk"}));
    QCOMPARE(run.grid()->CurrentRow(), 1);
    // The list's top is the mouse's height in the grid plus 36, in the window's client area.
    const int mouseInGrid = run.grid()->viewport()->mapTo(run.grid(), at).y();
    QCOMPARE(units->y(), mouseInGrid + 36);

    QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                      units->visualItemRect(units->item(3)).center());
    QVERIFY(!units->isVisible());
    const nv::TMealRow& row = run.s().Doc.Row({0, 0, 1});
    QCOMPARE(QString::fromStdString(row.Unit), QString("msk"));
    QCOMPARE(static_cast<double>(row.UnitGrams), 9.0);
    QCOMPARE(static_cast<double>(row.Grams), 9.0);
    QCOMPARE(run.CellText(1, 2), QString("msk"));
    QCOMPARE(run.grid()->CurrentColumn(), 1);

    // A row without alternative units lists only the name; a left click in the grid hides it.
    QTest::mouseClick(run.grid()->viewport(), Qt::RightButton, {}, run.CellCentre(2, 0));
    QCOMPARE(units->count(), 1);
    QTest::mouseClick(run.grid()->viewport(), Qt::LeftButton, {}, run.CellCentre(3, 0));
    QVERIFY(!units->isVisible());
  }

  void theUnitHintComesWithTheFirstFoodAndGoesWithItsTimer() {
    GuiRun run;
    auto* hint = run.find<QLabel>("MemoHogerklick");
    auto* timer = run.w->findChild<QTimer*>("TimerHogerKlick");
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(!hint->isVisible());
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    QVERIFY(hint->isVisible());
    QVERIFY(timer->isActive());
    // Its time is up: the timer hides the hint and stops.
    timer->start(1);
    QTRY_VERIFY(!hint->isVisible());
    QVERIFY(!timer->isActive());
    // Only the first food of the run shows it.
    run.Click("ButtonOK");
    QVERIFY(!hint->isVisible());
  }

  void amountButtonsAndRowRemoval() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.Click("ButtonOka");
    QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 1}).Grams), 55.0);
    run.Click("ButtonMinska");
    run.Click("ButtonMinska");
    QCOMPARE(run.CellText(1, 3), QString("45"));
    // Down to a tenth: the question, and No keeps the row.
    run.TypeInCell(1, 3, "4");
    run.f.dialogs.answers = {nv::Answer::No};
    run.Click("ButtonMinska");
    QCOMPARE(run.f.dialogs.questions.back(), std::string("Vill du ta bort denna rad?"));
    QCOMPARE(run.CellText(1, 0), QString("Morot"));
    run.Click("ButtonTabort");
    QCOMPARE(run.CellText(1, 0), QString());
    QVERIFY(!run.w->mealButton(0)->font().bold());
  }

  // Nothing selected adds nothing and shows no hint; a food the table does not hold is told
  // once (the hint still comes with the first try) and fills no row.
  void addingWithoutAFoodOrWithAnUnknownOne() {
    GuiRun run;
    auto* hint = run.find<QLabel>("MemoHogerklick");
    run.Click("ButtonOK");
    QVERIFY(!hint->isVisible());
    QVERIFY(!run.s().Modified());

    run.s().Ref.FoodList.push_back({"999", "Okänd"_w, "", "\xD6vrigt", "st", "10"});
    run.Click("ButtonDiverse");
    run.ClickFood(QString::fromUtf8("Okänd"));
    run.grid()->SetCurrentCell(3, 2);
    run.Click("ButtonOK");
    QCOMPARE(run.Messages(), std::vector<std::string>{"Livsmedel med nr 999 finns ej."});
    QVERIFY(hint->isVisible());
    QCOMPARE(run.CellText(1, 0), QString());
    QCOMPARE(run.grid()->CurrentRow(), 3);
    QCOMPARE(run.grid()->CurrentColumn(), 2);
    QVERIFY(!run.s().Modified());
  }

  void theThirtiethFoodReplacesRow29WithTheCursorInItsCount() {
    GuiRun run;
    run.ClickFood("Morot");
    for (int i = 0; i < 29; ++i) run.Click("ButtonOK");
    QCOMPARE(run.CellText(29, 0), QString("Morot"));
    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    QCOMPARE(run.CellText(28, 0), QString("Morot"));
    QCOMPARE(run.CellText(29, 0), QString("Gurka"));
    QCOMPARE(run.grid()->CurrentRow(), 29);
    QCOMPARE(run.grid()->CurrentColumn(), 1);
    QVERIFY(run.grid()->hasFocus());
  }

  // What a typed cell answers is told once: not again when the cell is left afterwards, and
  // a failed price write only the first time.
  void eachAnswerToATypedCellIsToldOnce_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("failingTable");
    QTest::addColumn<QString>("message");
    const QString readOnly = QString::fromUtf8("Du kan inte ändra i denna kolumn");
    QTest::newRow("Livsmedel") << 0 << false << false << readOnly;
    QTest::newRow("Enhet") << 2 << false << false << readOnly;
    QTest::newRow("kr/kg locked") << 4 << true << false << readOnly;
    QTest::newRow("kr/kg not stored")
        << 4 << false << true << QString::fromUtf8("Priserna ändras endast temporärt.");
  }

  void eachAnswerToATypedCellIsToldOnce() {
    QFETCH(int, col);
    QFETCH(bool, locked);
    QFETCH(bool, failingTable);
    QFETCH(QString, message);
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    if (locked) {
      nv::TCalcSettings settings = run.s().Person.Settings();
      settings.PricesLocked = true;
      run.s().Person.SetSettings(settings);
    }
    if (failingTable) {
      QCOMPARE(sqlite3_exec(run.s().Ref.Foods->Handle(),
                            "CREATE TRIGGER refuse BEFORE UPDATE ON nvbase100 "
                            "BEGIN SELECT RAISE(ABORT, 'read-only'); END;",
                            nullptr, nullptr, nullptr),
               SQLITE_OK);
    }
    const QString shown = run.CellText(1, col);
    run.f.dialogs.messages.clear();
    run.TypeInCell(1, col, "12");
    QTest::mouseClick(run.grid()->viewport(), Qt::LeftButton, {}, run.CellCentre(2, 3));
    QTest::keyClick(run.grid(), Qt::Key_Tab);
    QCOMPARE(run.Messages(), std::vector<std::string>{message.toStdString()});
    QCOMPARE(run.CellText(1, col), failingTable ? QString("12,00") : shown);
    if (failingTable) {
      // The plan took the price; the next one goes into the plan without a word.
      run.TypeInCell(2, 4, "8");
      QCOMPARE(static_cast<double>(run.s().Doc.Row({0, 0, 2}).PricePerKg), 8.0);
      QCOMPARE(run.f.dialogs.messages.size(), std::size_t(1));
    }
  }

  // The name item and a food group filter close the list and change nothing.
  void theUnitListGoesWithoutAChoice() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.s().History.MarkSaved();
    auto* units = run.find<QListWidget>("ListBoxVikter");
    auto rightClick = [&run, units] {
      QTest::mouseClick(run.grid()->viewport(), Qt::RightButton, {}, run.CellCentre(1, 0));
      QVERIFY(units->isVisible());
    };
    rightClick();
    QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                      units->visualItemRect(units->item(0)).center());
    QVERIFY(!units->isVisible());
    QCOMPARE(run.CellText(1, 2), QString("st"));
    QCOMPARE(run.CellText(1, 3), QString("50"));
    QVERIFY(!run.s().Modified());

    rightClick();
    run.Click("ButtonDrycker");
    QVERIFY(!units->isVisible());
    rightClick();
    QTest::mouseClick(run.find<QWidget>("ImageMatcirkel"), Qt::LeftButton, {}, QPoint(40, 140));
    QVERIFY(!units->isVisible());
    rightClick();
    QComboBox* groups = run.w->groupChoice();
    QVERIFY(groups->count() > 0);
    emit groups->activated(0);
    QVERIFY(!units->isVisible());
    QVERIFY(!run.s().Modified());
  }

  // Before any cell was chosen the row commands act on row 1, which the grid marks; a click
  // on the column titles chooses no row.
  void rowCommandsBeforeAnyChoiceActOnRowOne() {
    GuiRun run;
    nv::Session& s = run.s();
    QVERIFY(nv::AddFood(s, "1", 0, false));  // as a load leaves the grid: no cell chosen
    QVERIFY(nv::AddFood(s, "2", 0, false));
    QCOMPARE(run.grid()->CurrentRow(), 1);
    run.Click("ButtonOka");
    QCOMPARE(static_cast<double>(s.Doc.Row({0, 0, 1}).Grams), 55.0);
    QCOMPARE(static_cast<double>(s.Doc.Row({0, 0, 2}).Grams), 100.0);
    run.Click("ButtonTabort");
    QCOMPARE(run.CellText(1, 0), QString("Gurka"));
    QCOMPARE(run.CellText(2, 0), QString());

    QVERIFY(nv::AddFood(s, "1", 0, false));
    run.grid()->SetCurrentCell(2, 1);
    QHeaderView* titles = run.grid()->horizontalHeader();
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(3) + 5, titles->height() / 2));
    QCOMPARE(run.grid()->CurrentRow(), 2);
    run.Click("ButtonTabort");
    QCOMPARE(run.CellText(1, 0), QString("Gurka"));
    QCOMPARE(run.CellText(2, 0), QString());
  }

  void dayAndMealChoicesShowTheirMeal() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.w->daySelector()->setCurrentIndex(2);
    QCOMPARE(run.s().Doc.Day(), 2);
    QCOMPARE(run.CellText(1, 0), QString());
    QCOMPARE(run.w->daySelector()->itemText(0), QString("DAG1"));
    QCOMPARE(run.w->daySelector()->currentText(), QString("dag3"));
    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    QCOMPARE(run.w->daySelector()->currentText(), QString("DAG3"));

    QTest::mouseClick(run.w->mealButton(2), Qt::LeftButton);
    QCOMPARE(run.s().Doc.Meal(), 2);
    QCOMPARE(run.s().Doc.MealName(), std::string("Middag"));
    QCOMPARE(run.CellText(1, 0), QString());
    QVERIFY(run.w->mealButton(2)->isChecked());
    QVERIFY(run.w->mealButton(0)->font().bold());  // Frukost of this day holds Gurka
    run.w->daySelector()->setCurrentIndex(0);
    QCOMPARE(run.CellText(1, 0), QString());  // Middag of the first day is empty
    QTest::mouseClick(run.w->mealButton(0), Qt::LeftButton);
    QCOMPARE(run.CellText(1, 0), QString("Morot"));
  }
};

QTEST_MAIN(MealGridEditing)
#include "tst_MealGridEditing.moc"
