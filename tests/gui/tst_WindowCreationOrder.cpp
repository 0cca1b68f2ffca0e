// Each window may be made before the start-up step that fills what it shows (the main
// window's shell creates every window and then runs its creation step): once shown, it
// shows the session as the steps left it.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>
#include <memory>
#include <type_traits>
#include <vector>

#include "GuiFixture.h"
#include "core/app/Startup.h"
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
  void windowsMadeBeforeTheirStepsShowWhatTheStepsSetUp() {
    nv::test::Fixture f;
    f.WriteFoods(nv::test::WindowFoods());
    f.WriteNorms(nv::test::WindowNorms());
    nv::test::WriteFile(f.dir / "nvval.txt", "48\r\n");
    nv::test::WriteFile(f.dir / "nutrival.para", "20\r\n30\r\n30\r\n20\r\n");
    nv::test::WriteFile(f.dir / "info.txt", "M2 L\xE5g energi.\r\n");
    QVERIFY(f.Start());  // writes the rest of the working directory
    nv::Session s(f.dialogs, f.sink, f.sink);
    s.Dir = f.dir.path();

    // The windows checked here are made as the shell makes them: each in its place of the
    // creation order, right before that place's step.
    nv::NormsWindow* norm = nullptr;
    nv::NutrientSelectionWindow* selection = nullptr;
    nv::ActivityCatalogueWindow* catalogue = nullptr;
    nv::ActivitiesWindow* activities = nullptr;
    nv::AdviceEditorWindow* editor = nullptr;
    nv::SettingsWindow* settings = nullptr;
    std::vector<std::unique_ptr<QWidget>> made;
    auto make = [&](auto*& window) {
      window = new std::remove_reference_t<decltype(*window)>(s);
      made.emplace_back(window);
    };
    for (int order = 1; order <= nv::kWindowCount; ++order) {
      switch (nv::kWindows[static_cast<std::size_t>(order - 1)].id) {
        case nv::WindowId::Norms:
          make(norm);
          break;
        case nv::WindowId::NutrientSelection:
          make(selection);
          break;
        case nv::WindowId::ActivityCatalogue:
          make(catalogue);
          break;
        case nv::WindowId::Activities:
          make(activities);
          break;
        case nv::WindowId::AdviceEditor:
          make(editor);
          break;
        case nv::WindowId::Settings:
          make(settings);
          break;
        default:
          break;
      }
      QVERIFY(nv::WindowCreationStep(s, order));
    }
    QVERIFY(norm && selection && catalogue && activities && editor && settings);

    GuiRun::Show(norm);
    auto* grid = GuiRun::Find<nv::DataGrid>(norm, "DBISAMDBGridNorm");
    QCOMPARE(grid->FieldValue(grid->currentIndex().row(), "Nr").toInt(), 12);
    GuiRun::Show(selection);
    QVERIFY(GuiRun::Find<QCheckBox>(selection, "CheckBox48")->isChecked());
    GuiRun::Show(catalogue);
    QCOMPARE(
        GuiRun::Find<QTableView>(catalogue, "StringGrid1")->model()->index(0, 0).data().toString(),
        QString("Sova"));
    GuiRun::Show(activities);
    QCOMPARE(GuiRun::Find<QListWidget>(activities, "ListBoxAktiv")->count(), 3);
    GuiRun::Show(editor);
    QCOMPARE(GuiRun::Find<QPlainTextEdit>(editor, "Memo2")->toPlainText(),
             QString::fromUtf8("Låg energi."));
    GuiRun::Show(settings);
    QCOMPARE(
        GuiRun::Find<QTableView>(settings, "StringGrid1")->model()->index(3, 0).data().toString(),
        QString("20"));
  }
};

QTEST_MAIN(WindowCreationOrder)
#include "tst_WindowCreationOrder.moc"
