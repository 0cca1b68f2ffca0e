// Pictures of the norms, activity, catalogue, selection, settings, advice editor, top list
// and food table windows on the installation data, for looking at: set
// NUTRIVAL_SCREENSHOTS to a folder and run this test; without it the test is skipped.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>

#include "../core/TestSupport.h"
#include "advice/TopList.h"
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "gui/Shell.h"
#include "gui/TForm1.h"
#include "gui/TFormAktiv.h"
#include "gui/TFormAktskapa.h"
#include "gui/TFormInfotext.h"
#include "gui/TFormInst.h"
#include "gui/TFormNorm.h"
#include "gui/TFormTab.h"
#include "gui/TFormToppen.h"
#include "gui/Tformnvval.h"
#include "person/Activities.h"
#include "plan/MealEditing.h"

class WindowPictures : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QApplication::setStyle("Fusion"); }

  void everyWindow() {
    const QString outDir = qEnvironmentVariable("NUTRIVAL_SCREENSHOTS");
    if (outDir.isEmpty()) QSKIP("NUTRIVAL_SCREENSHOTS is not set");
    QDir out(outDir);
    QVERIFY(out.mkpath("."));

    nv::test::TempDir dir;
    const QString data = QString(NUTRIVAL_FIXTURES) + "/../../data";
    QCOMPARE(QProcess::execute(NUTRIVAL_CLI, {"init", "--data", data,
                                              QString::fromStdString(dir.path().string())}),
             0);
    nv::ScriptedDialogs dialogs;
    nv::Shell shell(dialogs);
    QVERIFY(!shell.Start(dir.path()));
    nv::Session& s = shell.session();
    shell.mainWindow()->show();
    // Something eaten, so that the energy bars have an intake.
    for (int i = 0; i < 3 && i < static_cast<int>(s.FoodBox.Items.size()); ++i) {
      s.FoodBox.Selected = i;
      nv::AddFood(s, 0, false);
    }

    auto save = [&](QWidget* w, const char* name) {
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      QTest::qWait(80);
      const QString file = out.filePath(name);
      QVERIFY2(w->grab().save(file), qPrintable(file));
    };

    save(shell.formNorm(), "norms.png");

    nv::TFormAktiv* aktiv = shell.formAktiv();
    nv::SetActivityAge(s, "34");
    nv::SetActivityWeight(s, "68");
    for (const char* name : {"Sova", "Arbete vid dator", "Cykla"}) {
      for (std::size_t i = 0; i < s.ActivityChoices.size(); ++i) {
        if (s.ActivityChoices[i].Name.rfind(name, 0) == 0) {
          nv::AddActivity(s, static_cast<int>(i));
          break;
        }
      }
    }
    save(aktiv, "activities.png");
    nv::SetActivityDisplayUnit(s, 1);
    save(aktiv, "activities-kj.png");
    aktiv->hide();

    save(shell.formAktskapa(), "activity-catalogue.png");
    save(shell.formNvval(), "nutrient-selection.png");
    save(shell.formInst(), "settings.png");

    dialogs.inputs = {std::string("VALNOTR")};
    QVERIFY(shell.formInfotext()->OpenBehindPassword());
    shell.formInfotext()->SelectText(2);
    save(shell.formInfotext(), "advice-editor.png");

    nv::TFormToppen* top = shell.formToppen();
    auto* nutrients = top->findChild<QListWidget*>("ListBox1");
    const QRect r = nutrients->visualItemRect(nutrients->item(nv::TopListEntry(28)));
    top->show();
    QTest::mouseClick(nutrients->viewport(), Qt::LeftButton, {}, r.center());
    save(top, "top-list.png");

    nv::TFormTab* tab = shell.formTab();
    dialogs.inputs = {std::string("VALNOTR")};
    tab->show();
    QTest::mouseClick(tab->findChild<QWidget*>("Button1"), Qt::LeftButton);
    save(tab, "food-table.png");

    s.Pos.Modified = false;
  }
};

QTEST_MAIN(WindowPictures)
#include "tst_WindowPictures.moc"
