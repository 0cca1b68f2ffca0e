// The nutrient selection window (50 boxes, "OK" applies and saves) and the settings window
// (grids behind the built-in password, the price lock behind its two passwords).

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "GuiFixture.h"
#include "gui/person/NutrientSelectionWindow.h"
#include "gui/person/SettingsWindow.h"
#include "gui/widgets/GridView.h"

using nv::test::GuiRun;

class SelectionAndSettingsWindows : public QObject {
  Q_OBJECT
 private slots:
  // nvval.txt starts with 21, 16 and 18. After box 21 is cleared, box 48 is checked and "OK" is
  // pressed, it ends as 16 and 48. Number 18 has no box in the window, so it lasts only until the
  // selection is applied.
  void theBoxesStandInTheirColumnsAndOkApplies() {
    GuiRun run(nv::test::WindowsSetup([](nv::test::Fixture& f) {
      nv::test::WriteFile(f.dir / "nvval.txt", "21\r\n16\r\n18\r\n");
    }));
    nv::NutrientSelectionWindow* w = run.shell->nutrientSelectionWindow();
    GuiRun::Show(w);
    const auto boxes = w->findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 50);
    QVERIFY(!w->findChild<QCheckBox*>("CheckBox18"));
    // Column and row of a few boxes as the window lays them out.
    auto* grid = w->findChild<QGridLayout*>();
    // Gives a box's grid cell as QPoint(column, row), so x is the column. CheckBox17 at (2, 14)
    // stands in the third column, fifteenth row.
    auto place = [grid](const char* name) {
      int row, column, rs, cs;
      grid->getItemPosition(grid->indexOf(grid->parentWidget()->findChild<QWidget*>(name)), &row,
                            &column, &rs, &cs);
      return QPoint(column, row);
    };
    QCOMPARE(place("CheckBox15"), QPoint(0, 0));
    QCOMPARE(place("CheckBox48"), QPoint(0, 5));
    QCOMPARE(place("CheckBox32"), QPoint(1, 0));
    QCOMPARE(place("CheckBox17"), QPoint(2, 14));
    QCOMPARE(GuiRun::Find<QCheckBox>(w, "CheckBox50")->text(),
             QString::fromUtf8("F410, smörsyra g"));
    QVERIFY(GuiRun::Find<QCheckBox>(w, "CheckBox16")->isChecked());
    QVERIFY(GuiRun::Find<QCheckBox>(w, "CheckBox21")->isChecked());

    // Boxes clicked and the window closed without "OK": the selection in use stays.
    GuiRun::Click(w, "CheckBox48");
    // Clicks change only the boxes. Closing without "OK" (Button1) leaves 18 and 21 selected and
    // 48 not, and reopening shows the boxes as they were clicked.
    GuiRun::Click(w, "CheckBox21");
    w->close();
    QVERIFY(!run.s().Person.Selection().Selected[48]);
    QVERIFY(run.s().Person.Selection().Selected[18]);
    GuiRun::Show(w);
    QVERIFY(GuiRun::Find<QCheckBox>(w, "CheckBox48")->isChecked());

    GuiRun::Click(w, "Button1");
    QVERIFY(!w->isVisible());
    QVERIFY(run.s().Person.Selection().Selected[48]);
    QVERIFY(!run.s().Person.Selection().Selected[21]);
    QVERIFY(!run.s().Person.Selection().Selected[18]);
    // Only 16 and 48 remain: 21 was unchecked, and 18, having no box, is dropped when the boxes
    // are read back. The file is rewritten with 16 before 48 and CRLF line ends.
    QCOMPARE(run.s().Person.Selection().SelectedCount, 2);
    QCOMPARE(nv::test::ReadFile(run.f.dir / "nvval.txt"), std::string("16\r\n48\r\n"));
  }

  // Both grids start disabled and the apply button (Button2) hidden. Each click of "Ändra"
  // (Button1) takes the next queued dialog input as the password. The password from losenord.txt
  // is refused with one "Fel lösenord!", while "valnotr" enables both grids.
  void settingsNeedTheBuiltInPasswordAndApplyTheCells() {
    GuiRun run(nv::test::WindowsSetup(
        [](nv::test::Fixture& f) { nv::test::WriteFile(f.dir / "losenord.txt", "hemlig\r\n"); }));
    nv::SettingsWindow* w = run.shell->settingsWindow();
    GuiRun::Show(w);
    auto* meals = GuiRun::Find<nv::GridView>(w, "StringGrid1");
    auto* energy = GuiRun::Find<nv::GridView>(w, "StringGrid2");
    QCOMPARE(meals->model()->headerData(0, Qt::Horizontal).toString(), QString("% av dagbehovet"));
    QCOMPARE(meals->model()->headerData(3, Qt::Vertical).toString(),
             QString::fromUtf8("Mellanmål"));
    QCOMPARE(energy->model()->index(3, 0).data().toString(), QString("12.5"));
    QVERIFY(!meals->isEnabled());
    QVERIFY(!energy->isEnabled());
    QVERIFY(GuiRun::Find<QPushButton>(w, "Button2")->isHidden());
    QCOMPARE(GuiRun::Find<QLabel>(w, "Label1")->text(), QString::fromUtf8("Priser kan ändras."));

    // The edit password of losenord.txt is not the one for "Ändra".
    run.dialogs().inputs = {std::string("hemlig")};
    GuiRun::Click(w, "Button1");
    QCOMPARE(run.Messages(), std::vector<std::string>{"Fel lösenord!"});
    QVERIFY(!meals->isEnabled());

    run.dialogs().messages.clear();
    run.dialogs().inputs = {std::string("valnotr")};
    GuiRun::Click(w, "Button1");
    QVERIFY(meals->isEnabled() && energy->isEnabled());
    QVERIFY(GuiRun::Find<QPushButton>(w, "Button2")->isVisible());
    GuiRun::TypeInCell(meals, 0, 0, "40");
    GuiRun::TypeInCell(energy, 5, 0, "8,5");
    GuiRun::Click(w, "Button2");
    // The meal share typed as 40 is stored as the fraction 0.40, and "8,5" with its decimal comma
    // reads as 8.5.
    QCOMPARE(run.s().Person.Settings().MealShare[0], 0.40f);
    QCOMPARE(run.s().Person.Settings().IdealSaturatedPct, 8.5f);
    QCOMPARE(nv::test::ReadFile(run.f.dir / "nutrival.para"),
             std::string("40\r\n30\r\n30\r\n15\r\n15\r\n30\r\n55\r\n12.5\r\n7.5\r\n8,5\r\n"));
    QVERIFY(run.Messages().empty());
  }

  // A lock left by the last run shows in the status label from the start.
  void aLockedStartSaysSo() {
    GuiRun run(nv::test::WindowsSetup([](nv::test::Fixture& f) {
      nv::test::WriteFile(f.dir / "prisPassword.txt", "password=ja\r\n");
    }));
    // prisPassword.txt holding "password=ja" sets the lock as the program starts, before any
    // window is shown.
    QVERIFY(run.s().Person.Settings().PricesLocked);
    nv::SettingsWindow* w = run.shell->settingsWindow();
    GuiRun::Show(w);
    QCOMPARE(GuiRun::Find<QLabel>(w, "Label1")->text(), QString::fromUtf8("Priser kan ej ändras"));
  }

  void thePriceLockButtons() {
    GuiRun run(nv::test::WindowsSetup(
        [](nv::test::Fixture& f) { nv::test::WriteFile(f.dir / "losenord.txt", "hemlig\r\n"); }));
    nv::SettingsWindow* w = run.shell->settingsWindow();
    GuiRun::Show(w);
    auto* status = GuiRun::Find<QLabel>(w, "Label1");
    // "NEJ" needs the built-in password, "JA" the edit password.
    run.dialogs().inputs = {std::string("hemlig"), std::string("VALNOTR")};
    GuiRun::Click(w, "Button4");
    QVERIFY(!run.s().Person.Settings().PricesLocked);
    GuiRun::Click(w, "Button4");
    QVERIFY(run.s().Person.Settings().PricesLocked);
    QCOMPARE(status->text(), QString::fromUtf8("Priser kan ej ändras"));
    // Locking writes the same line that aLockedStartSaysSo has read at start.
    QCOMPARE(nv::test::ReadFile(run.f.dir / "prisPassword.txt"), std::string("password=ja\r\n"));

    run.dialogs().inputs = {std::string("valnotr"), std::string("Hemlig")};
    GuiRun::Click(w, "Button3");
    QVERIFY(run.s().Person.Settings().PricesLocked);
    GuiRun::Click(w, "Button3");
    QVERIFY(!run.s().Person.Settings().PricesLocked);
    QCOMPARE(status->text(), QString::fromUtf8("Priser kan ändras"));
    QCOMPARE(run.Messages(), (std::vector<std::string>{"Fel lösenord!", "Fel lösenord!"}));
  }
};

QTEST_MAIN(SelectionAndSettingsWindows)
#include "tst_SelectionAndSettingsWindows.moc"
