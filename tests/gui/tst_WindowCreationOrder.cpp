// The windows the shell makes after the start: each is there under its name and hidden
// until shown; once shown, it shows the session as the start left it.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

#include "GuiFixture.h"
#include "gui/advice/AdviceEditorWindow.h"
#include "gui/app/WindowTable.h"
#include "gui/person/ActivitiesWindow.h"
#include "gui/person/ActivityCatalogueWindow.h"
#include "gui/person/NormsWindow.h"
#include "gui/person/NutrientSelectionWindow.h"
#include "gui/person/SettingsWindow.h"
#include "gui/tables/DataGrid.h"

using nv::test::GuiRun;

class WindowCreationOrder : public QObject {
  Q_OBJECT
 private slots:
  void windowsShowWhatTheStartSetUp() {
    nv::test::Fixture f;
    f.WriteFoods(nv::test::WindowFoods());
    f.WriteNorms(nv::test::WindowNorms());
    nv::test::WriteFile(f.dir / "nvval.txt", "48\r\n");
    nv::test::WriteFile(f.dir / "nutrival.para", "20\r\n30\r\n30\r\n20\r\n");
    nv::test::WriteFile(f.dir / "info.txt", "M2 L\xE5g energi.\r\n");
    QVERIFY(f.Start());  // writes the rest of the working directory
    nv::Shell shell(f.dialogs);
    QVERIFY(shell.Start(f.dir.path()));

    struct Made {
      QWidget* window;
      nv::WindowId id;
    };
    const Made made[] = {
        {shell.normsWindow(), nv::WindowId::Norms},
        {shell.nutrientSelectionWindow(), nv::WindowId::NutrientSelection},
        {shell.activityCatalogueWindow(), nv::WindowId::ActivityCatalogue},
        {shell.activitiesWindow(), nv::WindowId::Activities},
        {shell.adviceEditorWindow(), nv::WindowId::AdviceEditor},
        {shell.settingsWindow(), nv::WindowId::Settings},
    };
    for (const Made& m : made) {
      const char* name = nv::kWindows[static_cast<std::size_t>(m.id)].objectName;
      QVERIFY2(m.window, name);
      QCOMPARE(m.window->objectName(), QString(name));
      QVERIFY2(!m.window->isVisible(), name);
    }

    nv::NormsWindow* norm = shell.normsWindow();
    GuiRun::Show(norm);
    auto* grid = GuiRun::Find<nv::DataGrid>(norm, "DBISAMDBGridNorm");
    QCOMPARE(grid->FieldValue(grid->currentIndex().row(), "Nr").toInt(), 12);
    nv::NutrientSelectionWindow* selection = shell.nutrientSelectionWindow();
    GuiRun::Show(selection);
    QVERIFY(GuiRun::Find<QCheckBox>(selection, "CheckBox48")->isChecked());
    nv::ActivityCatalogueWindow* catalogue = shell.activityCatalogueWindow();
    GuiRun::Show(catalogue);
    QCOMPARE(
        GuiRun::Find<QTableView>(catalogue, "StringGrid1")->model()->index(0, 0).data().toString(),
        QString("Sova"));
    nv::ActivitiesWindow* activities = shell.activitiesWindow();
    GuiRun::Show(activities);
    QCOMPARE(GuiRun::Find<QListWidget>(activities, "ListBoxAktiv")->count(), 3);
    nv::AdviceEditorWindow* editor = shell.adviceEditorWindow();
    GuiRun::Show(editor);
    QCOMPARE(GuiRun::Find<QPlainTextEdit>(editor, "Memo2")->toPlainText(),
             QString::fromUtf8("Låg energi."));
    nv::SettingsWindow* settings = shell.settingsWindow();
    GuiRun::Show(settings);
    QCOMPARE(
        GuiRun::Find<QTableView>(settings, "StringGrid1")->model()->index(3, 0).data().toString(),
        QString("20"));
  }
};

QTEST_MAIN(WindowCreationOrder)
#include "tst_WindowCreationOrder.moc"
