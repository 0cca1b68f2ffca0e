// The "Kostråd" window: opened from the menu and from the day-at-a-glance line, it shows
// the lines the core computes for the chosen set and scope, in the glance colours, follows
// the edits of the plan and says why when nothing can be computed.

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QtTest>

#include "GuiFixture.h"
#include "core/analysis/Guidelines.h"
#include "core/app/GuidelineCommands.h"
#include "gui/analysis/DayGlanceLine.h"
#include "gui/analysis/GuidelinesWindow.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"

using nv::test::GuiRun;

namespace nv {

namespace {

// The table as shown and as it should be: label, amount, target, verdict and what is
// unknown, row by row.
QList<QStringList> Shown(const QTableWidget* table) {
  QList<QStringList> rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < table->columnCount(); ++c) row << table->item(r, c)->text();
    rows << row;
  }
  return rows;
}

QList<QStringList> Expected(const GuidelineScope& scope) {
  QList<QStringList> rows;
  for (const GuidelineLine& g : scope.Lines) {
    rows << QStringList{ToQ(g.Label), ToQ(g.AmountText), ToQ(g.TargetText), ToQ(g.VerdictText),
                        ToQ(g.UnknownText)};
  }
  return rows;
}

GuidelineReport Computed(Session& s, std::string_view set = {}) {
  auto report = PlanGuidelines(s, set);
  if (!report) qFatal("%s", report.error().c_str());
  return *report;
}

// A carrot for breakfast, then the window shown.
GuidelinesWindow* OpenOnBreakfast(GuiRun& run) {
  run.ClickFood("Morot");
  run.Click("ButtonOK");
  GuidelinesWindow* window = run.shell->guidelinesWindow();
  Shell::Open(window);
  if (!QTest::qWaitForWindowExposed(window)) qFatal("Kostrad not shown");
  return window;
}

}  // namespace

class GuidelinesWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensFromTheMenuAndTheGlanceLine() {
    GuiRun run;
    GuidelinesWindow* window = run.shell->guidelinesWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString("Kostrad"));
    QVERIFY(!window->isVisible());

    auto* entry = run.w->menuBar()->findChild<QAction*>("Kostrad1");
    QVERIFY(entry);
    QCOMPARE(entry->text(), QString::fromUtf8("&Kostråd"));
    entry->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Kostråd"));
    window->close();
    QVERIFY(!window->isVisible());

    auto* link = run.w->glance()->findChild<QLabel*>("GlanceKostrad");
    QVERIFY(link && link->isVisible());
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    QTRY_VERIFY(window->isVisible());
    // Esc closes it again, as every secondary window.
    QTest::keyClick(window->table(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
  }

  void showsThePlanForEachSetAndScope() {
    GuiRun run;
    Session& s = run.s();
    GuidelinesWindow* window = OpenOnBreakfast(run);

    // The default set and the whole period first.
    const GuidelineReport nnr = Computed(s);
    QCOMPARE(window->setChoice()->currentData().toString(), QString(kDefaultGuidelineSet.data()));
    QCOMPARE(window->scopeChoice()->count(), static_cast<int>(nnr.Days.size()) + 1);
    QCOMPARE(window->scopeChoice()->currentText(), ToQ(nnr.Period.Caption));
    QVERIFY(!nnr.Period.Lines.empty());
    QCOMPARE(Shown(window->table()), Expected(nnr.Period));
    QCOMPARE(window->findChild<QLabel*>("LabelPersongrupp")->text(),
             QString::fromUtf8("Jod och vitamin K för: ") + ToQ(nnr.PersonGroup));
    const QString sources = window->findChild<QLabel*>("LabelKallor")->text();
    for (const std::string& source : nnr.Sources) QVERIFY(sources.contains(ToQ(source)));
    QVERIFY(!window->findChild<QLabel*>("LabelFel")->isVisible());

    // Each judged verdict on its glance colour; the others on the table's own.
    for (int r = 0; r < window->table()->rowCount(); ++r) {
      const auto colour = VerdictColour(nnr.Period.Lines[static_cast<std::size_t>(r)].Verdict);
      const QVariant paper =
          window->table()->item(r, GuidelinesWindow::kVerdict)->data(Qt::BackgroundRole);
      if (colour) {
        QCOMPARE(paper.value<QBrush>().color(), ToQColor(GlanceBackground(*colour)));
      } else {
        QVERIFY(!paper.isValid());
      }
    }

    // The other set: its own lines.
    QVERIFY(window->setChoice()->count() >= 2);
    const int se = window->setChoice()->findData(QString("se2015"));
    QVERIFY(se > 0);
    window->setChoice()->setCurrentIndex(se);
    QVERIFY(window->Report()->SetId == "se2015");
    const GuidelineReport older = Computed(s, "se2015");
    QCOMPARE(Shown(window->table()), Expected(older.Period));

    // A day on its own, from the keyboard.
    QVERIFY(!older.Days.empty());
    window->scopeChoice()->setFocus();
    QTest::keyClick(window->scopeChoice(), Qt::Key_Home);
    QCOMPARE(window->scopeChoice()->currentText(), ToQ(older.Days[0].Caption));
    QCOMPARE(Shown(window->table()), Expected(older.Days[0]));
  }

  void followsTheEditsOfThePlan() {
    GuiRun run;
    Session& s = run.s();
    GuidelinesWindow* window = OpenOnBreakfast(run);
    const GuidelineReport before = *window->Report();
    window->scopeChoice()->setCurrentIndex(0);  // the first day

    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    const GuidelineReport after = Computed(s);
    QVERIFY(!(after == before));
    QVERIFY(*window->Report() == after);
    // The day chosen stays chosen.
    QCOMPARE(window->scopeChoice()->currentText(), ToQ(after.Days[0].Caption));
    QCOMPARE(Shown(window->table()), Expected(after.Days[0]));

    // Closed, it leaves the edits alone until it is shown again.
    window->close();
    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    QVERIFY(*window->Report() == after);
    Shell::Open(window);
    QVERIFY(*window->Report() == Computed(s));
  }

  void aFailureIsSaidInTheWindow() {
    // A guideline table of the user's without the columns it needs.
    GuiRun run({.prepare = [](test::Fixture& f) {
      test::WriteFile(f.dir / "kostrad.csv", "set;guideline\r\nnnr2023;fish\r\n");
    }});
    GuidelinesWindow* window = run.shell->guidelinesWindow();
    Shell::Open(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto failed = PlanGuidelines(run.s());
    QVERIFY(!failed);
    auto* message = window->findChild<QLabel*>("LabelFel");
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), ToQ(failed.error()));
    QCOMPARE(window->table()->rowCount(), 0);
    QVERIFY(!window->Report());
  }
};

}  // namespace nv

QTEST_MAIN(nv::GuidelinesWindowTest)
#include "tst_GuidelinesWindow.moc"
