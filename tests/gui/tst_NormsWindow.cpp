// The norms window: the grid over the norms table, a click takes a row as the person's
// requirement, and editing behind the edit password stores a row when the cursor leaves it.

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "GuiFixture.h"
#include "core/catalogue/TableSchema.h"
#include "core/setup/NormSets.h"
#include "core/setup/NormUpdate.h"
#include "gui/app/QtDialogs.h"
#include "gui/person/NormsWindow.h"
#include "gui/tables/DataGrid.h"
#include "gui/tables/TableGridModel.h"
#include "gui/widgets/QtText.h"

using nv::test::GuiRun;

namespace {

// The row of the grid whose Nr is nr, -1 when there is none.
int RowOf(nv::DataGrid* grid, int nr) {
  // Scans the model rows in order and returns the first whose Nr field converts to nr, so with
  // duplicate Nr values only the topmost row is found.
  for (int row = 0; row < grid->model()->rowCount(); ++row) {
    if (grid->FieldValue(row, "Nr").toInt() == nr) return row;
  }
  return -1;
}

// The model column of the grid column titled title.
int ColumnTitled(nv::DataGrid* grid, const QString& title) {
  // Walks logical model columns, not visual order, and skips hidden ones, so a title that exists
  // only on a hidden column gives -1.
  for (int c = 0; c < grid->model()->columnCount(); ++c) {
    if (!grid->isColumnHidden(c) &&
        grid->model()->headerData(c, Qt::Horizontal).toString() == title) {
      return c;
    }
  }
  return -1;
}

// The norms window shown with the edit password given: its grid.
nv::DataGrid* UnlockedGrid(GuiRun& run) {
  nv::NormsWindow* w = run.shell->normsWindow();
  GuiRun::Show(w);
  // The answer is queued before Button1 is clicked because that click is what asks for the
  // password; queued afterwards, the prompt would find no input and the grid would stay locked.
  run.dialogs().inputs = {std::string("VALNOTR")};
  GuiRun::Click(w, "Button1");
  return GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGridNorm");
}

// Down on the last row, which appends a row.
void DownFromTheLastRow(nv::DataGrid* grid) {
  // Focus comes first so the key event goes to the grid, and the current cell is put on the last
  // row so Down has nowhere to move but past the end.
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(grid->model()->rowCount() - 1, 1));
  QTest::keyClick(grid, Qt::Key_Down);
}

// Reopens the table from disk, so it sees only posted rows and never the grid's pending edit; -1
// means the table did not open or the key was not found.
double StoredValue(const std::filesystem::path& dir, int nr, const char* field) {
  auto t = nv::TableStore::Open(dir, "normer").value();
  if (!t || !t->FindKey(std::to_string(nr))) return -1;
  return t->FloatByName(field);
}

}  // namespace

class NormsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void showsTheStartRowAndTheChosenColumns() {
    GuiRun run(nv::test::WindowsSetup());
    nv::NormsWindow* w = run.shell->normsWindow();
    QVERIFY(!w->isVisible());
    GuiRun::Show(w);
    auto* grid = GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGridNorm");
    // Showing the window places the cursor on the start row, Nr 12, without any click.
    QCOMPARE(grid->FieldValue(grid->currentIndex().row(), "Nr").toInt(), 12);

    QStringList titles;
    const QHeaderView* header = grid->horizontalHeader();
    // Goes through visual positions and maps each to its logical column, so the titles come out in
    // the order they appear on screen.
    for (int visual = 0; visual < header->count(); ++visual) {
      const int c = header->logicalIndex(visual);
      if (!grid->isColumnHidden(c))
        titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    QCOMPARE(titles.size(), 52);
    QCOMPARE(titles.mid(0, 8), (QStringList{"Nr", "Norm", "kJ", "kcal", "Prot g", "Fett g",
                                            "Kolh g", "Retinol _mcg_"}));
    QCOMPARE(titles.last(), QString("Vatten _g_"));
    QVERIFY(!titles.contains("Aska _g_"));
    QVERIFY(!titles.contains("Portionsstorlek"));
    // Numbers with the user's decimal separator.
    const int row13 = RowOf(grid, 13);
    // The stored number appears with a comma as decimal separator.
    QCOMPARE(grid->model()->index(row13, ColumnTitled(grid, "Prot g")).data().toString(),
             QString("55,5"));
    QVERIFY(GuiRun::Find<QLabel>(w, "Memo2")->isHidden());
  }

  void namesTheSetOfNormsInUse() {
    // Without shipped rows the note stays empty; a row of NNR 2023 names that set.
    GuiRun own(nv::test::WindowsSetup());
    GuiRun::Show(own.shell->normsWindow());
    QCOMPARE(GuiRun::Find<QLabel>(own.shell->normsWindow(), "LabelNormer")->text(), QString());
    GuiRun shipped(nv::test::WindowsSetup([](nv::test::Fixture& f) {
      auto t = nv::TableStore::Open(f.dir.path(), "normer").value();
      // The && chain stops at the first failing step, so QVERIFY fails if the key is missing or
      // the edit is not posted.
      QVERIFY(t && t->FindKey("13") && t->Edit() && t->SetText("Datum", "2023") && t->Post());
    }));
    GuiRun::Show(shipped.shell->normsWindow());
    QCOMPARE(GuiRun::Find<QLabel>(shipped.shell->normsWindow(), "LabelNormer")->text(),
             QString::fromUtf8("Normer: NNR 2023. Natrium och mättat fett är övre gränser "
                               "(högst)."));
  }

  void theStartOffersNewerNormsInAMessageBox() {
    // A working directory of an earlier version: its norms table holds the 2012 rows.
    nv::test::TempDir dir;
    const std::filesystem::path data = NUTRIVAL_SOURCE_DIR "/data";
    const auto rows = nv::ReadNormSet(data, *nv::FindNormSet("nnr2012"));
    QVERIFY(rows);
    QVERIFY(nv::TableStore::Create(dir.path(), nv::NormsTableDef(), *rows));
    QString asked;
    // With a zero delay the lambda runs only once OfferNormUpdate's modal box is spinning its own
    // event loop; it records the text and answers Yes. If no modal box is active, asked stays
    // empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      asked = box->text();
      box->button(QMessageBox::Yes)->click();
    });
    nv::QtDialogs dialogs;
    nv::OfferNormUpdate(dialogs, data, dir.path());
    QCOMPARE(asked, QString::fromUtf8("Nya näringsrekommendationer (NNR 2023) finns. Vill du "
                                      "uppdatera normtabellen?"));
    auto t = nv::TableStore::Open(dir.path(), "normer").value();
    // After the Yes, row 12 on disk carries Datum "2023", so the table was rewritten with the
    // newer set.
    QVERIFY(t && t->FindKey("12"));
    QCOMPARE(QString::fromStdString(t->TextByName("Datum")), QString("2023"));
  }

  void aClickTakesTheRowEveryTime() {
    GuiRun run(nv::test::WindowsSetup());
    nv::NormsWindow* w = run.shell->normsWindow();
    GuiRun::Show(w);
    auto* grid = GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGridNorm");
    nv::TCurrentNorm activity = run.s().Person.Norm();
    // NormKind is set to the activity kind before the click so that the switch back to the
    // standard kind, checked below, is visibly caused by the click.
    activity.NormKind = nv::kActivityNorm;
    run.s().Person.SetNorm(activity);
    // The click lands in the kcal column, while the second click uses Norm, so any cell of a row
    // takes that row.
    GuiRun::ClickCell(grid, RowOf(grid, 3), ColumnTitled(grid, "kcal"));
    QCOMPARE(nv::ToQ(run.s().Person.Norm().PersonText),
             QString::fromUtf8("Norm: Man 19-30 år  12000 kJ/dag (2868 kcal/dag)"));
    // The new requirement is unsaved: "*" first.
    QCOMPARE(run.shell->mainWindow()->windowTitle(),
             QString::fromUtf8("*Norm: Man 19-30 år  12000 kJ/dag (2868 kcal/dag)"));
    QCOMPARE(run.s().Person.Norm().NormKind, std::string(nv::kStandardNorm));
    QCOMPARE(run.s().Person.Norm().Requirement[nv::Slot(nv::nutrient::Protein)], 90.0f);
    // The same row again, after something else changed the requirement.
    nv::TCurrentNorm other = run.s().Person.Norm();
    // Every requirement is set to 1 so the repeated click on row Nr 3 must read the row again; the
    // protein check can only give 90 if it does.
    other.Requirement.fill(1.0f);
    run.s().Person.SetNorm(other);
    GuiRun::ClickCell(grid, RowOf(grid, 3), ColumnTitled(grid, "Norm"));
    QCOMPARE(run.s().Person.Norm().Requirement[nv::Slot(nv::nutrient::Protein)], 90.0f);
    // Nothing is editable before the password.
    QVERIFY(!(grid->model()->flags(grid->currentIndex()) & Qt::ItemIsEditable));
  }

  void aWrongPasswordKeepsTheTableLocked() {
    GuiRun run(nv::test::WindowsSetup());
    nv::NormsWindow* w = run.shell->normsWindow();
    GuiRun::Show(w);
    run.dialogs().inputs = {std::string("valnot")};
    GuiRun::Click(w, "Button1");
    QCOMPARE(run.Messages(), std::vector<std::string>{"Fel lösenord!"});
    QVERIFY(GuiRun::Find<QPushButton>(w, "Button1")->isVisible());
    QVERIFY(GuiRun::Find<QLabel>(w, "Memo2")->isHidden());
    auto* grid = GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGridNorm");
    // After the refused password the grid reports itself not editable.
    QVERIFY(!grid->Editable());
  }

  void anEditIsStoredWhenTheCursorLeavesTheRow() {
    GuiRun run(nv::test::WindowsSetup());
    nv::NormsWindow* w = run.shell->normsWindow();
    GuiRun::Show(w);
    run.dialogs().inputs = {std::string("Valnotr")};
    GuiRun::Click(w, "Button1");
    QVERIFY(run.Messages().empty());
    QVERIFY(GuiRun::Find<QLabel>(w, "Memo2")->isVisible());
    QVERIFY(GuiRun::Find<QPushButton>(w, "Button1")->isHidden());

    auto* grid = GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGridNorm");
    const int kcal = ColumnTitled(grid, "kcal");
    // The value is typed with a comma; it sits in the grid until the cursor leaves row 13.
    GuiRun::TypeInCell(grid, RowOf(grid, 13), kcal, "2000,5");
    // Not a number: refused with the table's message, the cell keeps its value.
    GuiRun::TypeInCell(grid, RowOf(grid, 13), ColumnTitled(grid, "Prot g"), "mycket");
    QCOMPARE(run.Messages(), std::vector<std::string>{"'mycket' är inte ett giltigt tal."});
    // On disk the row still holds 2151 kcal because the cursor has not yet left row 13.
    QCOMPARE(StoredValue(run.f.dir.path(), 13, "Energi _kcal_ _kcal_"), 2151.0);

    // Clicking another row stores the edit and takes the clicked row.
    GuiRun::ClickCell(grid, RowOf(grid, 12), kcal);
    // Leaving row 13 posts 2000.5 kcal, while protein stays 55.5 because "mycket" never reached
    // the row.
    QCOMPARE(StoredValue(run.f.dir.path(), 13, "Energi _kcal_ _kcal_"), 2000.5);
    QCOMPARE(StoredValue(run.f.dir.path(), 13, "Protein _g_"), 55.5);
    QCOMPARE(run.s().Person.Norm().Requirement[nv::Slot(nv::nutrient::EnergyKcal)], 2199.0f);
    // Going back to row 13 takes the stored 2000.5 kcal, shown rounded as 2001; kJ stays 9000
    // because only the kcal cell was edited.
    GuiRun::ClickCell(grid, RowOf(grid, 13), kcal);
    QVERIFY(
        nv::ToUtf8(run.s().Person.Norm().PersonText).ends_with(u8"9000 kJ/dag (2001 kcal/dag)"));
  }

  void aRowTheTableRefusesStaysUntilEscape() {
    GuiRun run(nv::test::WindowsSetup());
    nv::DataGrid* grid = UnlockedGrid(run);
    // Nr 13 takes the key of Nr 3.
    const int row = RowOf(grid, 13);
    GuiRun::TypeInCell(grid, row, ColumnTitled(grid, "Nr"), "3");
    // Leaving the row tries to post Nr 3 over an existing key, and the table refuses it.
    GuiRun::ClickCell(grid, RowOf(grid, 12), ColumnTitled(grid, "Norm"));
    QCOMPARE(run.Messages(),
             std::vector<std::string>{"Raden kan inte sparas: Det finns redan en rad med Nr 3.\n"
                                      "Rätta raden, eller tryck Esc för att ångra ändringarna i "
                                      "den."});
    // The refused edit is still held by the model rather than being dropped.
    QVERIFY(grid->gridModel()->HasChanges());
    QCOMPARE(grid->currentIndex().row(), row);  // the cursor stayed on the refused row
    // and so does the highlight, not on the row clicked.
    QTRY_COMPARE(grid->selectionModel()->selectedIndexes(), QModelIndexList{grid->currentIndex()});
    // On disk the row still holds 9000 kJ, so nothing from the refused row was written.
    QCOMPARE(StoredValue(run.f.dir.path(), 13, "Energi _kJ_ _kJ_"), 9000.0);
    // The clicked row was not taken: the requirement is still the start row's.
    QCOMPARE(run.s().Person.Norm().PersonText, std::string("Norm: Kvinna 15-18 \xE5r"));

    // The refused row is made current again before Esc so that Esc undoes that row's changes.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, ColumnTitled(grid, "Norm")));
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!grid->gridModel()->HasChanges());
    // After Esc the row is back to Nr 13 and nothing is pending.
    QCOMPARE(grid->FieldValue(row, "Nr").toInt(), 13);
  }

  void aNewRowWithATakenKeyIsRefusedInSwedishAndTheTableStaysAsItWas() {
    GuiRun run(nv::test::WindowsSetup());
    nv::DataGrid* grid = UnlockedGrid(run);
    // The index of the last existing row; the row that gets appended will sit at last + 1.
    const int last = grid->model()->rowCount() - 1;
    DownFromTheLastRow(grid);
    GuiRun::TypeInCell(grid, last + 1, ColumnTitled(grid, "Nr"), "12");
    GuiRun::TypeInCell(grid, last + 1, ColumnTitled(grid, "Norm"), "Dubblett");
    // Clicking row 0 makes the new row try to post with the taken key 12.
    GuiRun::ClickCell(grid, 0, ColumnTitled(grid, "Norm"));

    // The table's own words never reach the user.
    QCOMPARE(run.Messages().size(), std::size_t(1));
    const std::string message = run.Messages()[0];
    QVERIFY2(message.starts_with("Raden kan inte sparas: Det finns redan en rad med Nr 12."),
             message.c_str());
    // None of these English words may appear, so the database's own error text is fully replaced.
    for (const char* english : {"UNIQUE", "constraint", "failed", "SQL"}) {
      QVERIFY2(message.find(english) == std::string::npos, message.c_str());
    }
    QCOMPARE(grid->currentIndex().row(), last + 1);
    auto t = nv::TableStore::Open(run.f.dir.path(), "normer").value();
    QVERIFY(t && t->FindKey("12"));
    QCOMPARE(nv::ToQ(t->TextByName("Norm")), QString::fromUtf8("Kvinna 15-18 år"));
    // The stored row 12 keeps its own Norm text and the count stays at three, so the duplicate
    // added nothing.
    QCOMPARE(t->RecordCount(), std::int64_t(3));

    // Esc drops the new row.
    QTest::keyClick(grid, Qt::Key_Escape);
    // Esc removes the appended row, leaving the original row count.
    QCOMPARE(grid->model()->rowCount(), last + 1);
    QVERIFY(!grid->gridModel()->HasChanges());
    // The table opened before Esc still counts three records.
    QCOMPARE(t->RecordCount(), std::int64_t(3));
  }

  void anAppendedRowIsStoredOnlyWhenSomethingWasTyped() {
    GuiRun run(nv::test::WindowsSetup());
    nv::DataGrid* grid = UnlockedGrid(run);
    const int last = grid->model()->rowCount() - 1;
    DownFromTheLastRow(grid);
    // Down from the last row appended exactly one row.
    QCOMPARE(grid->model()->rowCount(), last + 2);
    // Moving Up off the appended row without typing anything drops it again.
    QTest::keyClick(grid, Qt::Key_Up);  // left untouched: dropped
    QCOMPARE(grid->model()->rowCount(), last + 1);

    DownFromTheLastRow(grid);
    GuiRun::TypeInCell(grid, last + 1, ColumnTitled(grid, "Nr"), "20");
    GuiRun::TypeInCell(grid, last + 1, ColumnTitled(grid, "Norm"), QString::fromUtf8("Äldre"));
    // Leaving the row with Nr and Norm filled in posts it.
    GuiRun::ClickCell(grid, 0, ColumnTitled(grid, "Norm"));
    auto t = nv::TableStore::Open(run.f.dir.path(), "normer").value();
    QVERIFY(t && t->FindKey("20"));
    QCOMPARE(nv::ToQ(t->TextByName("Norm")), QString::fromUtf8("Äldre"));
    // One record more than the three that were there before.
    QCOMPARE(t->RecordCount(), std::int64_t(4));
  }
};

// QTEST_MAIN supplies main, which creates the QApplication and runs every private slot as a test.
QTEST_MAIN(NormsWindowTest)
#include "tst_NormsWindow.moc"
