// The planner's tools in the main window: the shopping list, the day at a glance under the
// chart, fitted portions and whole days, each reached as the user reaches it.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "GuiFixture.h"
#include "core/app/PlanCommands.h"
#include "core/reports/ShoppingList.h"
#include "export/BandedReport.h"
#include "gui/analysis/DayGlanceLine.h"
#include "gui/plan/PortionProposalWindow.h"
#include "gui/reports/ShoppingListWindow.h"
#include "gui/widgets/QtText.h"

using nv::test::GuiRun;

namespace {

void Trigger(GuiRun& run, const char* action) {
  QAction* a = run.w->findChild<QAction*>(action);
  QVERIFY2(a, action);
  a->trigger();
}

// Two carrots and a cucumber on the first day's breakfast.
void Breakfast(GuiRun& run) {
  run.ClickFood("Morot");
  run.Click("ButtonOK");
  run.ClickFood("Morot");
  run.Click("ButtonOK");
  run.ClickFood("Gurka");
  run.Click("ButtonOK");
}

}  // namespace

class PlannerTools : public QObject {
  Q_OBJECT
 private slots:
  void shoppingListShowsPrintsAndSaves() {
    GuiRun run;
    Breakfast(run);
    run.w->daySelector()->setCurrentIndex(2);
    run.ClickFood("Gurka");
    run.Click("ButtonOK");

    Trigger(run, "Inkopslista1");
    auto* w = run.w->findChild<nv::ShoppingListWindow*>("TFormInkop");
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible());
    // The days with food are chosen.
    for (int d = 1; d <= 7; ++d) {
      auto* box = w->findChild<QCheckBox*>(QString("CheckBoxDag%1").arg(d));
      QCOMPARE(box->isChecked(), d == 1 || d == 3);
    }
    auto* table = w->findChild<QTableWidget*>("GridInkop");
    // Group "Grönsaker": cucumber 200 g; group "Rotfrukter": carrot 100 g, 2 st.
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->item(0, 0)->text(), QString::fromUtf8("Grönsaker"));
    QCOMPARE(table->item(1, 0)->text().trimmed(), QString("Gurka"));
    QCOMPARE(table->item(1, 1)->text(), QString("200"));
    QCOMPARE(table->item(1, 2)->text(), QString("2 st"));
    QCOMPARE(table->item(3, 0)->text().trimmed(), QString("Morot"));
    QCOMPARE(table->item(3, 2)->text(), QString("2 st"));
    QCOMPARE(table->item(4, 0)->text(), QString("Summa"));

    // Leaving out the third day leaves one cucumber.
    w->findChild<QCheckBox*>("CheckBoxDag3")->click();
    QCOMPARE(table->item(1, 1)->text(), QString("100"));

    QTest::mouseClick(w->findChild<QPushButton*>("ButtonSkrivUt"), Qt::LeftButton);
    QVERIFY(w->preview());
    const auto& report = dynamic_cast<const nv::BandedReport&>(w->preview()->Document());
    QCOMPARE(report.Document().Sections.size(), std::size_t(1));
    QCOMPARE(report.Document().Sections[0].Title, nv::kShoppingListTitle);
    w->preview()->close();

    // As a text file, and as a PDF.
    run.f.dialogs.files = {run.f.dir / "lista"};
    w->findChild<QComboBox*>("ComboBoxFiltyp")->setCurrentIndex(4);
    QTest::mouseClick(w->findChild<QPushButton*>("ButtonSpara"), Qt::LeftButton);
    const std::string text = nv::test::ReadFile(run.f.dir / "lista.txt");
    QVERIFY(text.rfind("Ink\xF6pslista\r\nDag 1\r\n", 0) == 0);
    QVERIFY(text.find("  Gurka ") != std::string::npos);
    run.f.dialogs.files = {run.f.dir / "lista.pdf"};
    w->findChild<QComboBox*>("ComboBoxFiltyp")->setCurrentIndex(0);
    QTest::mouseClick(w->findChild<QPushButton*>("ButtonSpara"), Qt::LeftButton);
    QVERIFY(nv::test::ReadFile(run.f.dir / "lista.pdf").rfind("%PDF-", 0) == 0);
    QVERIFY(run.f.dialogs.messages.empty());
  }

  void dayAtAGlanceFollowsEveryRecalculation() {
    GuiRun run;
    auto* glance = run.w->glance();
    QVERIFY(glance->isVisible());
    // The line does not make the window's content wider than the window's size at start.
    auto* scroll = run.w->findChild<QScrollArea*>("ScrollAreaClient");
    QVERIFY(scroll && scroll->widget());
    QVERIFY(scroll->widget()->minimumSizeHint().width() <= 837);
    QCOMPARE(glance->findChild<QLabel*>("GlanceDag")->text(), QString("Dag 1:"));
    QCOMPARE(glance->item(nv::kGlanceEnergy)->text(), QString("Energi 0 av 2199 kcal"));
    // 100 g of carrots (36 kcal, 1 g protein, 7 g carbohydrate) and 100 g of cucumber
    // (12 kcal, 1 g protein): protein gives 2 x 17 of 9 x 17 parts of the energy.
    Breakfast(run);
    QCOMPARE(glance->item(nv::kGlanceEnergy)->text(), QString("Energi 48 av 2199 kcal"));
    QCOMPARE(glance->item(nv::kGlanceProtein)->text(), QString("Protein 2 g = 22 E% av 15"));
    const QColor yellow = glance->item(nv::kGlanceEnergy)->palette().color(QPalette::Window);
    QCOMPARE(yellow, QColor(255, 240, 160));
    // In the user's decimal separator.
    QCOMPARE(glance->item(nv::kGlanceSalt)->text(), QString::fromUtf8("Salt 0,0 av högst 6 g"));
    // No salt is within the limit: green, as every item within its target.
    QCOMPARE(glance->item(nv::kGlanceSalt)->palette().color(QPalette::Window),
             QColor(200, 240, 200));

    run.w->daySelector()->setCurrentIndex(1);
    QCOMPARE(glance->findChild<QLabel*>("GlanceDag")->text(), QString("Dag 2:"));
    QCOMPARE(glance->item(nv::kGlanceEnergy)->text(), QString("Energi 0 av 2199 kcal"));
  }

  void portionsProposedAndUsed() {
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    // The breakfast's share of 1800 kJ is 450 kJ: 300 g of carrots at 150 kJ in 100 g.
    nv::TCurrentNorm norm = run.s().Person.Norm();
    norm.Requirement[nv::Slot(nv::nutrient::EnergyKj)] = 1800.0f;
    run.s().Person.SetNorm(norm);
    run.s().History.MarkSaved();
    nv::PortionProposalWindow* dialog = nullptr;
    QTimer::singleShot(0, [&] {
      dialog = run.w->findChild<nv::PortionProposalWindow*>("TFormPortioner");
      QVERIFY(dialog && dialog->isVisible());
      // Today's 50 g may grow to 200 %: 100 g, 150 kJ, and the energy cannot be reached.
      QVERIFY(!dialog->useButton()->isEnabled());
      QCOMPARE(dialog->message()->text(),
               QString::fromUtf8("Energi når högst 33 % av behovet inom gränserna."));
      dialog->findChild<QDoubleSpinBox*>("EditHogst")->setValue(700);
      QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonForeslaa"), Qt::LeftButton);
      QVERIFY(dialog->useButton()->isEnabled());
      QTableWidget* foods = dialog->foods();
      QCOMPARE(foods->item(0, 0)->text(), QString("Frukost"));
      QCOMPARE(foods->item(0, 1)->text(), QString("Morot"));
      QCOMPARE(foods->item(0, 4)->text(), QString("50"));
      QCOMPARE(foods->item(0, 6)->text(), QString("300"));
      QCOMPARE(foods->item(0, 5)->text(), QString("6,0"));
      QCOMPARE(dialog->nutrients()->item(0, 2)->text(), QString("17 %"));
      QCOMPARE(dialog->nutrients()->item(0, 3)->text(), QString("100 %"));
      QVERIFY(run.CellText(1, 3) == "50");  // nothing changes before "Använd"
      QTest::mouseClick(dialog->useButton(), Qt::LeftButton);
    });
    Trigger(run, "Anpassaportioner1");
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(run.CellText(1, 3), QString("300"));
    QCOMPARE(run.CellText(1, 2), QString("st"));
    QVERIFY(run.s().Modified());
  }

  void wholeDaysCopiedPastedAndEmptied() {
    GuiRun run;
    Breakfast(run);
    Trigger(run, "Kopieradag1");
    QCOMPARE(run.f.dialogs.messages.size(), std::size_t(1));
    run.s().History.MarkSaved();

    run.w->daySelector()->setCurrentIndex(3);
    Trigger(run, "Klistraindag1");
    QVERIFY(run.f.dialogs.questions.empty());  // an empty day is filled without a question
    QCOMPARE(run.CellText(3, 0), QString("Gurka"));
    QCOMPARE(run.w->daySelector()->itemText(3), QString("DAG4"));
    QVERIFY(run.s().Modified());

    run.f.dialogs.answers = {nv::Answer::No};
    Trigger(run, "Klistraindag1");
    QCOMPARE(run.f.dialogs.questions.back(), nv::kReplaceDayQuestion);

    run.f.dialogs.answers = {nv::Answer::Yes};
    Trigger(run, "Tmdag1");
    QCOMPARE(run.f.dialogs.questions.back(), nv::kClearDayQuestion);
    QCOMPARE(run.CellText(1, 0), QString());
    QCOMPARE(run.w->daySelector()->itemText(3), QString("dag4"));
    QCOMPARE(run.w->daySelector()->itemText(0), QString("DAG1"));
  }
};

QTEST_MAIN(PlannerTools)
#include "tst_PlannerTools.moc"
