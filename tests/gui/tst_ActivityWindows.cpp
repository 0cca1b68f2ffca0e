// The activity window (the person, the day's activities, the energy bars, the files and the
// printed list) and the activity catalogue window behind the built-in password.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

#include "GuiFixture.h"
#include "core/app/PersonCommands.h"
#include "core/person/Activities.h"
#include "core/plan/MealEditing.h"
#include "core/text/Utf8Bytes.h"
#include "gui/person/ActivitiesWindow.h"
#include "gui/person/ActivityCatalogueWindow.h"
#include "gui/person/EnergyChartView.h"
#include "gui/reports/TextPreviewWindow.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/QtText.h"

using nv::test::GuiRun;

namespace {

// Reads a named line edit's text. The tests compare it with the numbers the window derives, such
// as basal use or minutes left.
QString Text(QWidget* w, const char* name) {
  return GuiRun::Find<QLineEdit>(w, name)->text();
}

// Reads a cell's display data straight from the view's model. An empty cell gives an empty
// QString, which the tests use to tell that a row holds no activity.
QString Cell(QTableView* grid, int row, int column) {
  return grid->model()->index(row, column).data().toString();
}

// Clears the old text with a Delete key press rather than setText, so the clearing itself arrives
// as a keystroke. Each typed character then reaches the window as a separate edit. With empty text
// the field is left empty, which is how the tests give an impossible weight.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// Matches the name exactly. A failed QVERIFY2 returns from this helper only: the failure is
// recorded and the calling test carries on. The single click comes first so the item is current
// before the double click, as with a real mouse.
void DoubleClickChoice(QListWidget* list, const QString& name) {
  const auto items = list->findItems(name, Qt::MatchExactly);
  QVERIFY2(!items.isEmpty(), qPrintable(name));
  const QRect r = list->visualItemRect(items.first());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Finds the action by object name anywhere below the window and triggers it directly, so no menu
// has to be opened. As in the helper above, a failed check ends only this helper.
void Trigger(QWidget* w, const char* action) {
  QAction* a = w->findChild<QAction*>(action);
  QVERIFY2(a, action);
  a->trigger();
}

}  // namespace

// Each slot builds its own GuiRun, so no person, activity or file state carries from one test to
// the next.
class ActivityWindows : public QObject {
  Q_OBJECT
 private slots:
  void everyKeystrokeAndClickRecomputes() {
    GuiRun run(nv::test::WindowsSetup());
    nv::ActivitiesWindow* w = run.shell->activitiesWindow();
    GuiRun::Show(w);
    // Nothing is computed before the first change.
    QCOMPARE(Text(w, "EditGrundforbrukning"), QString("1356"));
    QCOMPARE(Text(w, "EditMinuterKvar"), QString("1440"));
    QCOMPARE(GuiRun::Find<QLabel>(w, "LabelAktivitet")->text(), QString("Aktivitet, kcal"));
    QCOMPARE(run.s().Person.Norm().NormKind, std::string(nv::kStandardNorm));

    // The age alone is only stored as typed text; the basal figure changes once the weight is
    // typed too.
    TypeInto(GuiRun::Find<QLineEdit>(w, "EditAge"), "30");
    QCOMPARE(run.s().Person.Activities().AgeText, std::string("30"));
    TypeInto(GuiRun::Find<QLineEdit>(w, "EditWeight"), "60");
    QCOMPARE(Text(w, "EditGrundforbrukning"), QString("1378"));  // 14.7 x 60 + 496
    // The first complete person switches the requirement from the standard norm to the activity
    // norm.
    QCOMPARE(run.s().Person.Norm().NormKind, std::string(nv::kActivityNorm));
    // The changed requirement is unsaved: "*" first.
    QVERIFY(run.shell->mainWindow()->windowTitle().startsWith(
        QString::fromUtf8("*Norm: Kvinna 30 år, 60 kg.  ")));

    // The man's formula on the same 60 kg gives a different basal figure.
    GuiRun::Click(w, "RadioMan");
    QCOMPARE(Text(w, "EditGrundforbrukning"), QString("1597"));  // 15.3 x 60 + 679
    GuiRun::Click(w, "RadioKj");
    // Switching to kJ also renames the label and swaps the stacked grid to its kJ page.
    QCOMPARE(Text(w, "EditGrundforbrukning"), QString("6682"));
    QCOMPARE(GuiRun::Find<QLabel>(w, "LabelGrundforbrukning")->text(),
             QString::fromUtf8("Grundförbrukn. kJ"));
    // With no name given, findChild returns the first QStackedWidget below the window; the window
    // is expected to have just one.
    auto* grids = w->findChild<QStackedWidget*>();
    QCOMPARE(grids->currentWidget()->objectName(), QString("StringGridAktivKj"));
  }

  void anImpossiblePersonIsToldBesideTheFieldsAndChangesNoRequirement() {
    GuiRun run(nv::test::WindowsSetup());
    nv::ActivitiesWindow* w = run.shell->activitiesWindow();
    GuiRun::Show(w);
    auto* problem = GuiRun::Find<QLabel>(w, "LabelPersonProblem");
    QVERIFY(!problem->isVisible());
    const QString title = run.shell->mainWindow()->windowTitle();
    // An empty weight is out of range, so the basal figure drops to 0. The norm kind stays
    // standard because no requirement is made from an impossible person.
    TypeInto(GuiRun::Find<QLineEdit>(w, "EditWeight"), "");
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(), QString::fromUtf8("Vikten ska vara mellan 2 och 400 kg."));
    QCOMPARE(Text(w, "EditGrundforbrukning"), QString("0"));
    QCOMPARE(run.s().Person.Norm().NormKind, std::string(nv::kStandardNorm));
    // The typed person is unsaved work; the title's requirement is the one before.
    QCOMPARE(run.shell->mainWindow()->windowTitle(), "*" + title);
    // The weight is put back first, so that only the age error is left to be shown.
    TypeInto(GuiRun::Find<QLineEdit>(w, "EditWeight"), "60");
    TypeInto(GuiRun::Find<QLineEdit>(w, "EditAge"), "111");
    QCOMPARE(problem->text(), QString::fromUtf8("Åldern ska vara mellan 0,5 och 110 år."));

    // Once both fields are valid the remark hides and the activity norm takes over.
    TypeInto(GuiRun::Find<QLineEdit>(w, "EditAge"), "30");
    QVERIFY(!problem->isVisible());
    QCOMPARE(run.s().Person.Norm().NormKind, std::string(nv::kActivityNorm));
  }

  void activitiesTheirMinutesAndTheBars() {
    GuiRun run(nv::test::WindowsSetup());
    nv::ActivitiesWindow* w = run.shell->activitiesWindow();
    GuiRun::Show(w);
    auto* choices = GuiRun::Find<QListWidget>(w, "ListBoxAktiv");
    // "Gå" is too short a name to be offered.
    QCOMPARE(choices->count(), 3);
    QCOMPARE(choices->item(0)->text(), QString("Arbete vid dator"));
    // ButtonOK adds only the list's current choice. With none chosen, the first activity row stays
    // empty.
    GuiRun::Click(w, "ButtonOK");  // nothing chosen: nothing happens
    // Rows in the person's activities count from 1, while view rows count from 0: Rows[1] is the
    // view's row 0.
    QCOMPARE(run.s().Person.Activities().Rows[1].ActivityName, std::string());

    // This adds two activities in the two ways offered: a double click, and a current row followed
    // by OK.
    DoubleClickChoice(choices, "Cykla");
    choices->setCurrentRow(2);  // "Sova"
    GuiRun::Click(w, "ButtonOK");
    auto* kcal = GuiRun::Find<QTableView>(w, "StringGridAktiv");
    auto* kj = GuiRun::Find<QTableView>(w, "StringGridAktivKj");
    QCOMPARE(Cell(kcal, 0, 0), QString("Cykla"));
    // A newly added activity starts at 30 minutes.
    QCOMPARE(Cell(kcal, 0, 2), QString("30"));
    QCOMPARE(Cell(kcal, 1, 0), QString("Sova"));
    QCOMPARE(Cell(kj, 1, 0), QString("Sova"));
    QCOMPARE(kcal->model()->headerData(3, Qt::Horizontal).toString(), QString("+kcal"));
    QCOMPARE(kj->model()->headerData(3, Qt::Horizontal).toString(), QString("+kJ"));

    // A click in one view selects the same cell in both; the minute buttons act on it.
    GuiRun::ClickCell(kcal, 0, 2);
    // SelectedRow counts from 1, so view row 0 is row 1. The kJ view's current index follows the
    // kcal view's click.
    QCOMPARE(w->SelectedRow(), 1);
    QCOMPARE(kj->currentIndex(), kj->model()->index(0, 2));
    // 30 minutes plus 15 gives 45.
    GuiRun::Click(w, "ButtonPlus15");
    QCOMPARE(Cell(kcal, 0, 2), QString("45"));

    // The bars: intake, and the rest with the activities stacked on it.
    auto* chart = GuiRun::Find<nv::EnergyChartView>(w, "Chart1");
    QCOMPARE(chart->Categories(), (QStringList{"Intag", QString::fromUtf8("Förbrukn.")}));
    // Parts(1) is the second bar. Basal use is in dark green at the bottom, with the activity
    // total in light green stacked on it.
    const auto parts = chart->Parts(1);
    QCOMPARE(parts.size(), std::size_t(2));
    QCOMPARE(parts[0].colour, QColor(0, 128, 0));
    QCOMPARE(parts[0].value, double(run.s().Person.Activities().BmrKcal));
    QCOMPARE(parts[1].colour, QColor(0, 255, 0));
    QCOMPARE(parts[1].value, double(run.s().Person.Activities().ActivityTotalKcal));
    QVERIFY(run.s().Person.Activities().ActivityTotalKcal > 0);
    // Two steps of 30 from 45 give 15 and then 0, not −15: the minutes stop at zero.
    GuiRun::Click(w, "ButtonMinus30");
    GuiRun::Click(w, "ButtonMinus30");
    QCOMPARE(Cell(kcal, 0, 2), QString("0"));
    // 1440 minutes in a day less Sova's 30 leaves 1410; Cykla's 0 minutes take nothing.
    QCOMPARE(Text(w, "EditMinuterKvar"), QString("1410"));

    // Removing the selected row 1 (Cykla) moves Sova up to view row 0 and leaves view row 1 empty.
    GuiRun::Click(w, "ButtonTabort");
    QCOMPARE(Cell(kcal, 0, 0), QString("Sova"));
    QCOMPARE(Cell(kcal, 1, 0), QString());
  }

  // The row the buttons act on: the one just added, the same number after a removal; a
  // minute button on an empty row changes nothing.
  void theSelectedRowFollowsAddingAndRemoving() {
    GuiRun run(nv::test::WindowsSetup());
    nv::ActivitiesWindow* w = run.shell->activitiesWindow();
    GuiRun::Show(w);
    auto* choices = GuiRun::Find<QListWidget>(w, "ListBoxAktiv");
    auto* kcal = GuiRun::Find<QTableView>(w, "StringGridAktiv");
    DoubleClickChoice(choices, "Cykla");
    // Each addition makes the new row the selected one: 1, then 2, with the view's current row 1.
    QCOMPARE(w->SelectedRow(), 1);
    DoubleClickChoice(choices, "Sova");
    QCOMPARE(w->SelectedRow(), 2);
    QCOMPARE(kcal->currentIndex().row(), 1);
    // Only the selected Sova row changes (30 to 35); Cykla stays at 30.
    GuiRun::Click(w, "ButtonPlus5");
    QCOMPARE(Cell(kcal, 0, 2), QString("30"));
    QCOMPARE(Cell(kcal, 1, 2), QString("35"));

    // The third activity goes to row 3. The click then selects Sova in row 2, and removing it
    // moves Arbete vid dator up into that row.
    DoubleClickChoice(choices, "Arbete vid dator");
    GuiRun::ClickCell(kcal, 1, 0);
    GuiRun::Click(w, "ButtonTabort");
    QCOMPARE(Cell(kcal, 1, 0), QString("Arbete vid dator"));
    // After the removal the selected number stays 2, so the buttons now act on the activity that
    // moved up: 30 minus 5 gives 25.
    QCOMPARE(w->SelectedRow(), 2);
    GuiRun::Click(w, "ButtonMinus5");
    QCOMPARE(Cell(kcal, 1, 2), QString("25"));

    // View row 4 (Rows[5]) holds no activity, so +30 leaves both the cell and the stored minutes
    // empty.
    GuiRun::ClickCell(kcal, 4, 2);
    GuiRun::Click(w, "ButtonPlus30");
    QCOMPARE(Cell(kcal, 4, 2), QString());
    QCOMPARE(run.s().Person.Activities().Rows[5].Minutes, std::string());
  }

  void aHiddenWindowShowsWhatChangedMeanwhileWhenShownAgain() {
    GuiRun run(nv::test::WindowsSetup());
    nv::ActivitiesWindow* w = run.shell->activitiesWindow();
    GuiRun::Show(w);
    auto* chart = GuiRun::Find<nv::EnergyChartView>(w, "Chart1");
    // This is the intake bar's value before the window is hidden, or 0 if the intake bar has no
    // parts yet.
    const double before = chart->Parts(0).empty() ? 0.0 : chart->Parts(0)[0].value;
    w->hide();

    // A food eaten and an activity added while the window is away.
    nv::Session& s = run.s();
    QVERIFY(run.foods()->count() > 0);
    run.foods()->item(0)->setSelected(true);
    // The food and the activity are added through the main window and the core, not through the
    // hidden activity window, so that window only learns of them when it is shown again.
    run.w->AddSelectedFood(0, false);
    QVERIFY(!s.Doc.Row({0, 0, 1}).Code.empty());
    const std::vector<nv::ActivityChoice> choices = nv::ActivityChoices(s.Person.ActivityCatalogue);
    QVERIFY(!choices.empty());
    QVERIFY(nv::AddActivity(s, choices[0]));
    GuiRun::Show(w);

    // The chart model is computed directly from the session. It is the reference the shown bars
    // must match after reappearing.
    const nv::EnergyChartModel model =
        nv::EnergyChart(s.Analysis, s.Doc.Day(), s.Person.Activities());
    QVERIFY(model.First[0] > before);
    const auto intake = chart->Parts(0);
    QCOMPARE(intake.size(), std::size_t(1));
    QCOMPARE(intake[0].value, double(model.First[0]));
    const auto use = chart->Parts(1);
    QCOMPARE(use.size(), std::size_t(2));
    QCOMPARE(use[1].value, double(model.Second[1]));
    auto* kcal = GuiRun::Find<QTableView>(w, "StringGridAktiv");
    QCOMPARE(Cell(kcal, 0, 0), nv::ToQ(choices[0].Name));
  }

  void savingLoadingAndPrintingTheList() {
    GuiRun run(nv::test::WindowsSetup());
    nv::ActivitiesWindow* w = run.shell->activitiesWindow();
    GuiRun::Show(w);
    auto* choices = GuiRun::Find<QListWidget>(w, "ListBoxAktiv");
    DoubleClickChoice(choices, "Sova");
    // The queued file name has no extension; the check below shows the program adds ".akt" when
    // saving.
    run.dialogs().files = {run.f.dir / "dag"};
    Trigger(w, "Sparaaktivitetslista1");
    // The scripted dialogs record each file dialog's title, so the test can tell which dialog the
    // action opened.
    QCOMPARE(nv::Utf8Chars(run.dialogs().fileTitles.back()), std::string("Spara aktivitetslista"));
    QVERIFY(std::filesystem::exists(run.f.dir / "dag.akt"));

    // Sova is the only and selected row. Removing it empties the list before the load, so the load
    // is what brings it back.
    GuiRun::Click(w, "ButtonTabort");
    auto* kcal = GuiRun::Find<QTableView>(w, "StringGridAktiv");
    QCOMPARE(Cell(kcal, 0, 0), QString());
    run.dialogs().files = {run.f.dir / "dag.akt"};
    Trigger(w, "Hmtaaktivitetslista1");
    QCOMPARE(Cell(kcal, 0, 0), QString("Sova"));

    QSignalSpy preview(w, &nv::ActivitiesWindow::textPreviewRequested);
    // No input answer is queued, so the scripted title dialog gives a cancel and no preview is
    // asked for.
    Trigger(w, "Utskrift1");  // the title dialog cancelled
    QCOMPARE(preview.count(), 0);
    run.dialogs().inputs = {std::string("Min dag")};
    Trigger(w, "Utskrift1");
    QCOMPARE(preview.count(), 1);
    const QStringList lines = preview.takeFirst().at(0).toStringList();
    QVERIFY(lines.at(0).startsWith("Min dag   "));
    QCOMPARE(lines.at(2), QString::fromUtf8("AKTIVITETSLISTA för Kvinna 15 år  55 kg"));
    QVERIFY(lines.at(6).startsWith("Sova"));
    // The program shows them in the text preview.
    QVERIFY(run.shell->textPreviewWindow()->isVisible());
    // The preview window shows exactly the lines the signal carried.
    QCOMPARE(run.shell->textPreviewWindow()->Lines(), lines);
  }

  void theCatalogueOpensFromTheMenuAndNeedsTheBuiltInPassword() {
    // losenord.txt holds a different password from the built-in one, so the test can show that it
    // does not unlock the catalogue.
    GuiRun run(nv::test::WindowsSetup(
        [](nv::test::Fixture& f) { nv::test::WriteFile(f.dir / "losenord.txt", "hemlig\r\n"); }));
    nv::ActivitiesWindow* w = run.shell->activitiesWindow();
    GuiRun::Show(w);
    nv::ActivityCatalogueWindow* catalogue = run.shell->activityCatalogueWindow();
    Trigger(w, "Aktivitetstabell1");
    QVERIFY(QTest::qWaitForWindowExposed(catalogue));

    auto* grid = GuiRun::Find<nv::GridView>(catalogue, "StringGrid1");
    QCOMPARE(grid->model()->rowCount(), 299);
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QString("BMR-faktor"));
    QCOMPARE(Cell(grid, 0, 0), QString("Sova"));
    // The grid is read-only and the save button hidden until the built-in password is given.
    QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(GuiRun::Find<QPushButton>(catalogue, "ButtonSpara")->isHidden());

    // The edit password of losenord.txt does not open the catalogue.
    run.dialogs().inputs = {std::string("hemlig")};
    // Button1 asks for the password through the scripted input queue.
    GuiRun::Click(catalogue, "Button1");
    QCOMPARE(run.Messages(), std::vector<std::string>{"Fel lösenord!"});
    QVERIFY(GuiRun::Find<QLabel>(catalogue, "Memo1")->isHidden());

    run.dialogs().messages.clear();
    run.dialogs().inputs = {std::string("valnotr")};
    GuiRun::Click(catalogue, "Button1");
    QVERIFY(GuiRun::Find<QPushButton>(catalogue, "ButtonSpara")->isVisible());
    QVERIFY(GuiRun::Find<QLabel>(catalogue, "Memo1")->isVisible());
    QVERIFY(GuiRun::Find<QPushButton>(catalogue, "Button1")->isHidden());
    // Row 5 gets a new name and factor. The factor is typed with a comma, as the program's decimal
    // separator.
    GuiRun::TypeInCell(grid, 5, 0, "Simma");
    GuiRun::TypeInCell(grid, 5, 1, "6,0");
    GuiRun::Click(catalogue, "ButtonSpara");
    QCOMPARE(run.Messages(), std::vector<std::string>{"Aktivitetslistan sparad"});
    const std::string saved = nv::test::ReadFile(run.f.dir / "aktiv.txt");
    // The saved file keeps the name and the factor on lines of their own, ended by CR LF, with the
    // factor written as typed.
    QVERIFY(saved.find("\r\nSimma\r\n6,0\r\n") != std::string::npos);
    // The activity window keeps the choice list it was made with.
    QCOMPARE(GuiRun::Find<QListWidget>(w, "ListBoxAktiv")->count(), 3);
  }

  // The choices are the catalogue as it was at start, also for a window first shown after
  // the catalogue was changed.
  void theChoicesAreTheCatalogueOfTheStart() {
    GuiRun run(nv::test::WindowsSetup());
    nv::ActivityCatalogueWindow* catalogue = run.shell->activityCatalogueWindow();
    GuiRun::Show(catalogue);
    run.dialogs().inputs = {std::string("valnotr")};
    GuiRun::Click(catalogue, "Button1");
    auto* grid = GuiRun::Find<nv::GridView>(catalogue, "StringGrid1");
    // The catalogue is changed and saved before the activity window is first shown.
    GuiRun::TypeInCell(grid, 5, 0, "Simma");
    GuiRun::TypeInCell(grid, 5, 1, "6,0");
    GuiRun::Click(catalogue, "ButtonSpara");
    QCOMPARE(run.Messages(), std::vector<std::string>{"Aktivitetslistan sparad"});

    nv::ActivitiesWindow* w = run.shell->activitiesWindow();
    GuiRun::Show(w);
    auto* choices = GuiRun::Find<QListWidget>(w, "ListBoxAktiv");
    // The choices still come from the catalogue read at start: three names and no Simma.
    QCOMPARE(choices->count(), 3);
    QVERIFY(choices->findItems("Simma", Qt::MatchExactly).isEmpty());
  }
};

// QTEST_MAIN creates the application and runs each private slot in turn.
QTEST_MAIN(ActivityWindows)
#include "tst_ActivityWindows.moc"
