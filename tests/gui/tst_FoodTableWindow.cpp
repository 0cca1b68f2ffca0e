// The food table window: the whole table in code or name order with the core's columns,
// read-only (every key explains why) until the edit password, then edits reach the table.

#include <sqlite3.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "GuiFixture.h"
#include "core/catalogue/FoodExtras.h"
#include "core/catalogue/GuidelineGroups.h"
#include "core/text/Utf8Bytes.h"
#include "gui/reports/ReportPreview.h"
#include "gui/tables/DataGrid.h"
#include "gui/tables/FoodTableWindow.h"
#include "gui/tables/TableGridModel.h"

using nv::test::GuiRun;

namespace {

QStringList Column(nv::DataGrid* grid, const char* field) {
  QStringList out;
  for (int row = 0; row < grid->model()->rowCount(); ++row) {
    out << grid->FieldValue(row, field).toString();
  }
  return out;
}

int ColumnTitled(nv::DataGrid* grid, const QString& title) {
  for (int c = 0; c < grid->model()->columnCount(); ++c) {
    if (!grid->isColumnHidden(c) &&
        grid->model()->headerData(c, Qt::Horizontal).toString() == title) {
      return c;
    }
  }
  return -1;
}

std::string Stored(const std::filesystem::path& dir, const char* code, const char* field,
                   const char* table = "nvbase100") {
  auto t = nv::TableStore::Open(dir, table).value();
  if (!t || !t->FindKey(code)) return "?";
  return nv::Utf8Chars(t->TextByName(field));
}

// The window shown with the edit password given, which warns once: its grid.
nv::DataGrid* UnlockedGrid(GuiRun& run, nv::FoodTableWindow* w) {
  GuiRun::Show(w);
  run.dialogs().inputs = {std::string("valnotr")};
  GuiRun::Click(w, "Button1");
  if (run.Messages() != std::vector<std::string>{"Obs! Nu är det du som har ansvaret, ändringar "
                                                 "går inte att ångra."}) {
    qFatal("the password did not unlock the table");
  }
  run.dialogs().messages.clear();
  return GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGrid1");
}

const char* kKeyMessage =
    "För kunna skriva i tabellen måste du först klicka på knappen Ändra i livsmedelstabellen.";

}  // namespace

class FoodTableWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensInCodeOrderWithTheColumnsAndFormats() {
    GuiRun run(nv::test::WindowsSetup());
    nv::FoodTableWindow* w = run.shell->foodTableWindow();
    GuiRun::Show(w);
    auto* grid = GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGrid1");
    QCOMPARE(Column(grid, "Kod"), (QStringList{"1", "2", "10", "R001"}));
    int shown = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) shown += grid->isColumnHidden(c) ? 0 : 1;
    QCOMPARE(shown, 72);  // nvbase100's 65 and nvextra's group and six values
    QCOMPARE(grid->model()
                 ->headerData(grid->horizontalHeader()->logicalIndex(2), Qt::Horizontal)
                 .toString(),
             QString("Portstorlek"));
    // "0.##" with the user's separator; the price is a text field and stays as typed.
    const QModelIndex vitaminC = grid->model()->index(0, ColumnTitled(grid, "C vit mg"));
    QCOMPARE(vitaminC.data().toString(), QString("4,13"));
    QCOMPARE(vitaminC.data(Qt::EditRole).toString(), QString("4,125"));
    QCOMPARE(grid->model()->index(0, ColumnTitled(grid, "kgpris")).data().toString(),
             QString("9.90"));
    QVERIFY(!GuiRun::Find<QToolButton>(w, "SpeedButton1")->isChecked());
    QVERIFY(!GuiRun::Find<QToolButton>(w, "SpeedButton2")->isChecked());
    QVERIFY(GuiRun::Find<QPushButton>(w, "Button2")->isVisible());
    QVERIFY(GuiRun::Find<QLabel>(w, "Memo1")->isHidden());
  }

  void ordersAndThePriceList() {
    GuiRun run(nv::test::WindowsSetup());
    nv::FoodTableWindow* w = run.shell->foodTableWindow();
    GuiRun::Show(w);
    auto* grid = GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGrid1");
    QSignalSpy priceList(w, &nv::FoodTableWindow::priceListRequested);

    GuiRun::Click(w, "SpeedButton2");
    QCOMPARE(Column(grid, "Livsmedel"),
             (QStringList{"Apelsin", "Morot", "RESERV", QString::fromUtf8("Äpple")}));
    QCOMPARE(grid->currentIndex().row(), 0);
    QVERIFY(GuiRun::Find<QPushButton>(w, "Button2")->isHidden());

    grid->setCurrentIndex(grid->model()->index(2, grid->currentIndex().column()));
    GuiRun::Click(w, "SpeedButton1");
    QCOMPARE(Column(grid, "Kod"), (QStringList{"1", "2", "10", "R001"}));
    QCOMPARE(grid->currentIndex().row(), 0);
    QVERIFY(GuiRun::Find<QToolButton>(w, "SpeedButton1")->isChecked());
    GuiRun::Click(w, "Button2");
    QCOMPARE(priceList.count(), 1);
    // The program shows it in the print preview.
    nv::ReportPreview* preview = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* p = qobject_cast<nv::ReportPreview*>(top); p && p->isVisible()) preview = p;
    }
    QVERIFY(preview);
    preview->close();
  }

  void keysThatEditExplainTheButtonWhileReadOnly() {
    GuiRun run(nv::test::WindowsSetup());
    nv::FoodTableWindow* w = run.shell->foodTableWindow();
    GuiRun::Show(w);
    auto* grid = GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGrid1");
    grid->setFocus();
    // Keys that move browse without a word.
    const QModelIndex first = grid->currentIndex();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentIndex().row(), first.row() + 1);
    QCOMPARE(grid->currentIndex().column(), first.column() + 1);
    QTest::keyClick(grid, Qt::Key_PageDown);
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(grid->currentIndex().row(), 0);
    QVERIFY(run.Messages().empty());
    // Keys that would edit still bring the message, once per key.
    const QModelIndex before = grid->currentIndex();
    QTest::keyClick(grid, Qt::Key_A);
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(run.Messages(), (std::vector<std::string>{kKeyMessage, kKeyMessage}));
    QCOMPARE(grid->currentIndex(), before);
    QVERIFY(!(grid->model()->flags(before) & Qt::ItemIsEditable));

    // A wrong password changes nothing.
    run.dialogs().messages.clear();
    run.dialogs().inputs = {std::string("fel")};
    GuiRun::Click(w, "Button1");
    QCOMPARE(run.Messages(), std::vector<std::string>{"Fel lösenord!"});
    QVERIFY(!grid->Editable());
    QVERIFY(GuiRun::Find<QLabel>(w, "Memo1")->isHidden());
  }

  void afterThePasswordEditsReachTheTable() {
    GuiRun run(nv::test::WindowsSetup());
    nv::FoodTableWindow* w = run.shell->foodTableWindow();
    nv::DataGrid* grid = UnlockedGrid(run, w);
    QVERIFY(GuiRun::Find<QLabel>(w, "Memo1")->isVisible());

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 1);
    QVERIFY(run.Messages().empty());

    // A new food in the reserve row: the name goes through the name index's collation.
    GuiRun::TypeInCell(grid, 3, ColumnTitled(grid, "Livsmedel"), QString::fromUtf8("Ärtor"));
    GuiRun::TypeInCell(grid, 3, ColumnTitled(grid, "kJ"), "340,5");
    QCOMPARE(Stored(run.f.dir.path(), "R001", "Livsmedel"), std::string("RESERV"));
    GuiRun::ClickCell(grid, 0, ColumnTitled(grid, "Livsmedel"));
    QVERIFY(run.Messages().empty());
    QCOMPARE(Stored(run.f.dir.path(), "R001", "Livsmedel"), std::string("Ärtor"));
    QCOMPARE(Stored(run.f.dir.path(), "R001", "Energi _kJ_ _kJ_"), std::string("340.5"));

    // Its extra values too: nvextra, which this directory did not have, was made for them
    // when the password was given.
    QVERIFY(std::filesystem::exists(nv::TableStore::FileOf(run.f.dir.path(), "nvextra")));
    GuiRun::TypeInCell(grid, 3, ColumnTitled(grid, "Salt g"), "0,8");
    grid->setCurrentIndex(grid->model()->index(0, ColumnTitled(grid, "Salt g")));
    QVERIFY(run.Messages().empty());
    QCOMPARE(Stored(run.f.dir.path(), "R001", "Salt _g_", "nvextra"), std::string("0.8"));
    QCOMPARE(Stored(run.f.dir.path(), "R001", "Jod _mcg_", "nvextra"), std::string(""));

    GuiRun::Click(w, "SpeedButton2");
    QCOMPARE(Column(grid, "Livsmedel").last(), QString::fromUtf8("Ärtor"));

    // A price the plan could not use is refused where typed; the stored one stays.
    const std::string code = grid->FieldValue(0, "Kod").toString().toStdString();
    const std::string price = Stored(run.f.dir.path(), code.c_str(), "kgpris");
    GuiRun::TypeInCell(grid, 0, ColumnTitled(grid, "kgpris"), "2000000");
    QCOMPARE(run.Messages(),
             std::vector<std::string>{"kgpris: skriv ett tal mellan 0 och 1 000 000."});
    GuiRun::ClickCell(grid, 1, ColumnTitled(grid, "Livsmedel"));
    QCOMPARE(Stored(run.f.dir.path(), code.c_str(), "kgpris"), price);
  }

  // Unknown values show empty, not 0; the group column shows the user's choice or the
  // rules' group, takes a group's label, refuses other texts and empties back to the rules.
  void extraValuesAndTheGuidelineGroupAreShownAndEdited() {
    GuiRun run(nv::test::WindowsSetup([](nv::test::Fixture& f) {
      nv::test::WriteFile(f.dir / "kostradsgrupper.csv",
                          "agency_group,name_contains,guideline_group,reason\n"
                          "Frukt,,vegetables_fruits_berries,frukt\n");
      if (!nv::TableStore::Create(f.dir.path(), nv::ExtrasTableDef(),
                                  {{"1", "0", "", "", "0.1", "", "", ""}})) {
        qFatal("nvextra not written");
      }
    }));
    nv::FoodTableWindow* w = run.shell->foodTableWindow();
    nv::DataGrid* grid = UnlockedGrid(run, w);
    const int salt = ColumnTitled(grid, "Salt g");
    const int iodine = ColumnTitled(grid, "Jod ug");
    const int grain = ColumnTitled(grid, "Fullkorn g");
    const int group = ColumnTitled(grid, QString::fromUtf8("Kostrådsgrupp"));
    QVERIFY(salt >= 0 && iodine >= 0 && grain >= 0 && group >= 0);
    auto cell = [grid](int row, int column, int role = Qt::DisplayRole) {
      return grid->model()->index(row, column).data(role).toString();
    };
    QCOMPARE(cell(0, salt), QString("0,1"));
    QCOMPARE(cell(0, grain), QString("0"));
    QCOMPARE(cell(0, iodine), QString(""));
    QCOMPARE(cell(1, salt), QString(""));  // no row in nvextra
    QCOMPARE(cell(0, group), QString::fromUtf8("Okänd grupp"));
    QCOMPARE(cell(1, group), QString::fromUtf8("Grönsaker, frukt och bär"));
    QCOMPARE(cell(1, group, Qt::EditRole), QString(""));

    GuiRun::TypeInCell(grid, 0, group, "Godis");
    QCOMPARE(run.Messages().size(), std::size_t(1));
    QVERIFY(run.Messages()[0].starts_with("Okänd kostrådsgrupp: Godis."));
    run.dialogs().messages.clear();

    run.s().Ref.Guidelines = std::make_shared<nv::GuidelineData>();
    GuiRun::TypeInCell(grid, 0, group, "fet fisk");
    GuiRun::TypeInCell(grid, 0, iodine, "12");
    grid->setCurrentIndex(grid->model()->index(2, salt));
    QVERIFY(run.Messages().empty());
    QCOMPARE(Stored(run.f.dir.path(), "1", "Kostradsgrupp", "nvextra"), std::string("fatty_fish"));
    QCOMPARE(Stored(run.f.dir.path(), "1", "Jod _mcg_", "nvextra"), std::string("12"));
    QCOMPARE(cell(0, group), QString("Fet fisk"));
    QVERIFY(!run.s().Ref.Guidelines);  // worked out again from the changed tables

    // The cell emptied: the food goes by the rules again.
    QVERIFY(grid->model()->setData(grid->model()->index(0, group), QString(), Qt::EditRole));
    grid->setCurrentIndex(grid->model()->index(1, salt));
    QCOMPARE(Stored(run.f.dir.path(), "1", "Kostradsgrupp", "nvextra"), std::string(""));
    QCOMPARE(cell(0, group), QString::fromUtf8("Okänd grupp"));
  }

  void showingAgainReadsWhatOthersWroteAndKeepsThePlace() {
    GuiRun run(nv::test::WindowsSetup());
    nv::FoodTableWindow* w = run.shell->foodTableWindow();
    GuiRun::Show(w);
    auto* grid = GuiRun::Find<nv::DataGrid>(w, "DBISAMDBGrid1");
    GuiRun::Click(w, "SpeedButton2");
    grid->setCurrentIndex(grid->model()->index(1, ColumnTitled(grid, "kgpris")));
    w->hide();
    // A price typed into the meal grid is written to the table by the main window's
    // connection.
    nv::TableStore& foods = *run.s().Ref.Foods;
    QVERIFY(foods.FindKey("1") && foods.Edit() && foods.SetText("kgpris", "12.50") && foods.Post());
    GuiRun::Show(w);
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(grid->FieldValue(1, "Livsmedel").toString(), QString("Morot"));
    QCOMPARE(grid->currentIndex().data().toString(), QString("12.50"));
    QVERIFY(GuiRun::Find<QToolButton>(w, "SpeedButton2")->isChecked());
  }

  void aRowTheTableCannotStoreIsReportedAndKeptUntilItCan() {
    GuiRun run(nv::test::WindowsSetup());
    nv::FoodTableWindow* w = run.shell->foodTableWindow();
    nv::DataGrid* grid = UnlockedGrid(run, w);

    // Another program is writing the table and holds it meanwhile; the program would wait
    // a few seconds for it, the test does not.
    sqlite3* other = nullptr;
    const auto file = nv::TableStore::FileOf(run.f.dir.path(), "nvbase100");
    QCOMPARE(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(run.s().Ref.Foods->Handle(), 0);

    const int price = ColumnTitled(grid, "kgpris");
    GuiRun::TypeInCell(grid, 0, price, "11,90");
    GuiRun::ClickCell(grid, 2, price);
    QCOMPARE(run.Messages(),
             std::vector<std::string>{
                 "Raden kan inte sparas: Tabellen nvbase100 är låst av ett annat program just "
                 "nu. Försök igen om en stund.\nRätta raden, eller tryck Esc för att ångra "
                 "ändringarna i den."});
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(grid->FieldValue(0, "kgpris").toString(), QString("11,90"));
    QCOMPARE(Stored(run.f.dir.path(), "1", "kgpris"), std::string("9.90"));
    // Hiding the window tries again, and says so again.
    w->hide();
    QCOMPARE(run.Messages().size(), std::size_t(2));

    // Once the other program is done, the row is stored.
    QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    GuiRun::Show(w);
    GuiRun::ClickCell(grid, 2, price);
    QCOMPARE(run.Messages().size(), std::size_t(2));
    QCOMPARE(grid->currentIndex().row(), 2);
    QCOMPARE(Stored(run.f.dir.path(), "1", "kgpris"), std::string("11,90"));
  }
};

QTEST_MAIN(FoodTableWindowTest)
#include "tst_FoodTableWindow.moc"
