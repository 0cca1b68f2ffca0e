// Each window may be made before the start-up step that fills what it shows (the main
// window's shell creates every window and then runs its creation step): once shown, it
// shows the session as the steps left it.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

#include "WindowsFixture.h"
#include "core/advice/AdviceTexts.h"
#include "core/person/ActivityCatalogue.h"
#include "core/person/Norms.h"
#include "core/person/NutrientSelection.h"
#include "core/person/Settings.h"
#include "core/plan/FoodFinder.h"
#include "gui/DataGrid.h"
#include "gui/TFormAktiv.h"
#include "gui/TFormAktskapa.h"
#include "gui/TFormInfotext.h"
#include "gui/TFormInst.h"
#include "gui/TFormNorm.h"
#include "gui/Tformnvval.h"

using nv::test::WindowsRun;

class WindowCreationOrder : public QObject {
  Q_OBJECT
 private slots:
  void windowsMadeBeforeTheirStepsShowWhatTheStepsSetUp() {
    nv::test::Fixture f;
    f.WriteFoods(nv::test::WindowFoods());
    f.WriteNorms(nv::test::WindowNorms());
    nv::test::WriteFile(f.dir / "nvval.txt", "48\r\n");
    nv::test::WriteFile(f.dir / "nutrival.para", "20\r\n30\r\n30\r\n20\r\n");
    nv::test::WriteFile(f.dir / "info.txt", "M2 L\xE5g energi.\r\n");
    QVERIFY(f.Start());  // writes the rest of the working directory
    nv::Session s(f.dialogs, f.sink);
    s.Dir = f.dir.path();
    QVERIFY(nv::StartMainWindow(s));

    nv::TFormNorm norm(s);
    QVERIFY(nv::StartNormsWindow(s));
    nv::Tformnvval selection(s);
    nv::LoadNutrientSelection(s);
    nv::StartFoodTableWindow(s);
    nv::TFormAktskapa catalogue(s);
    nv::LoadActivityCatalogue(s);
    nv::TFormAktiv activities(s);
    nv::StartActivitiesWindow(s);
    nv::TFormInfotext editor(s);
    nv::LoadAdviceTexts(s);
    nv::TFormInst settings(s);
    nv::LoadSettings(s);

    WindowsRun::Show(&norm);
    auto* grid = WindowsRun::Find<nv::DataGrid>(&norm, "DBISAMDBGridNorm");
    QCOMPARE(grid->FieldValue(grid->currentIndex().row(), "Nr").toInt(), 12);
    WindowsRun::Show(&selection);
    QVERIFY(WindowsRun::Find<QCheckBox>(&selection, "CheckBox48")->isChecked());
    WindowsRun::Show(&catalogue);
    QCOMPARE(WindowsRun::Find<QTableView>(&catalogue, "StringGrid1")
                 ->model()
                 ->index(0, 0)
                 .data()
                 .toString(),
             QString("Sova"));
    WindowsRun::Show(&activities);
    QCOMPARE(WindowsRun::Find<QListWidget>(&activities, "ListBoxAktiv")->count(), 3);
    WindowsRun::Show(&editor);
    QCOMPARE(WindowsRun::Find<QPlainTextEdit>(&editor, "Memo2")->toPlainText(),
             QString::fromUtf8("Låg energi."));
    WindowsRun::Show(&settings);
    QCOMPARE(WindowsRun::Find<QTableView>(&settings, "StringGrid1")
                 ->model()
                 ->index(3, 0)
                 .data()
                 .toString(),
             QString("20"));
  }
};

QTEST_MAIN(WindowCreationOrder)
#include "tst_WindowCreationOrder.moc"
