// Charts that tell the truth and texts that can be read: the bar chart keeps its margins
// after the pies were shown, marks a bar past 200 % at its end and shows the page beside
// its arrows; long food names show whole as tooltips; the numbers window keeps the grams of
// a long name; the report window's resting choices stay legible on its blue.

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QToolTip>

#include "GuiFixture.h"
#include "core/analysis/BarPaging.h"
#include "core/analysis/ChartViews.h"
#include "core/text/Text.h"
#include "gui/analysis/BarChartAdapter.h"
#include "gui/analysis/ChartArea.h"
#include "gui/analysis/NumbersWindow.h"
#include "gui/reports/ReportWindow.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/SpinButton.h"

using nv::test::GuiRun;

namespace {

const char8_t* const kLongName =
    u8"Pannkaka tunn med sylt och grädde, hemlagad enligt gammalt recept från Skåne";

std::vector<nv::test::FoodRow> FoodsWithALongName() {
  auto foods = nv::test::GuiFoods();
  foods.push_back(
      {"9", nv::FromUtf8(kLongName), "Mat", "Gr\xF6nsaker", "port", "50", "", {{16, 300}}, {}});
  return foods;
}

double Contrast(const QColor& a, const QColor& b) {
  return nv::ContrastRatio(nv::ToRgb(a), nv::ToRgb(b));
}

}  // namespace

class ChartsAndReadability : public QObject {
  Q_OBJECT
 private slots:
  void theBarChartKeepsItsMarginsAfterThePies() {
    GuiRun run;
    nv::BarChartAdapter* bars = run.w->chartArea()->bars();
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    // Room beside the plot for the labels on the left and the last value, "200", on the right.
    const int half200 = bars->fontMetrics().horizontalAdvance("200") / 2;
    auto roomy = [&] {
      const QRectF plot = bars->chart()->plotArea();
      return plot.left() > 60 && plot.right() + half200 + 2 < bars->viewport()->width();
    };
    QTRY_VERIFY(roomy());
    const QRectF before = bars->chart()->plotArea();
    run.Click("SpeedButton6");  // "Energicirklar"
    QVERIFY(!bars->isVisible());
    run.Click("SpeedButton5");  // "Staplar"
    QTRY_COMPARE(bars->chart()->plotArea(), before);
    QVERIFY(roomy());
    QCOMPARE(bars->ExtraAxisX(),
             static_cast<int>(before.left()) + static_cast<int>(before.width()) * 50 / 100);
  }

  void aBarPastTheAxisIsMarkedAndThePageShown() {
    GuiRun run({.selected = {15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 38}});
    nv::BarChartAdapter* bars = run.w->chartArea()->bars();
    nv::TCurrentNorm norm = run.s().Person.Norm();
    norm.Requirement[nv::Slot(38)] = 100.0f;  // 2 g of salt holds 2000 mg sodium
    run.s().Person.SetNorm(norm);
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    run.Click("ButtonDiverse");
    run.ClickFood("Salt");
    run.Click("ButtonOK");
    run.w->resize(837, 600);
    nv::SpinButton* spin = run.w->chartArea()->spin();
    QTRY_VERIFY(spin->isVisible());
    nv::Session& s = run.s();
    const nv::BarPagingView paging = nv::BarPagingOf(
        run.w->chartArea()->Paging(), nv::BarCount(s.Analysis, s.Doc, s.Person.Selection()), false);
    QVERIFY(paging.PageCount > 1);
    QCOMPARE(spin->pageLabel()->text(), QString("1/%1").arg(paging.PageCount));
    // Natrium is the last bar: on the last page, marked at its end as the report marks it.
    for (int page = 1; page < paging.PageCount; ++page) {
      QVERIFY(spin->downButton()->isEnabled());
      QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    }
    QVERIFY(!spin->downButton()->isEnabled());
    bars->Flush();
    QCOMPARE(spin->pageLabel()->text(), QString("%1/%1").arg(paging.PageCount));
    const QStringList marks = bars->ShownMarks();
    const QStringList labels = bars->ShownCategories();
    const int natrium = labels.indexOf(QRegularExpression("^Natrium.*"));
    QVERIFY(natrium >= 0);
    QCOMPARE(marks[natrium], QString("->"));
    QCOMPARE(marks.count("->"), 1);
  }

  void longNamesShowWholeAndTheGramsStay() {
    GuiRun run({.selected = {16}, .foods = FoodsWithALongName()});
    const QString name = QString::fromUtf8(kLongName);
    run.ClickFood(name);
    run.Click("ButtonOK");
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    // The grid: a tooltip over the cut name, none over one short enough to read.
    auto helpAt = [&run](int row) {
      const QPoint at = run.CellCentre(row, 0);
      QWidget* port = run.grid()->viewport();
      QHelpEvent help(QEvent::ToolTip, at, port->mapToGlobal(at));
      QCoreApplication::sendEvent(port, &help);
    };
    helpAt(1);
    QTRY_COMPARE(QToolTip::text(), name);
    helpAt(2);
    QTRY_COMPARE(QToolTip::text(), QString());

    // The food list: a tooltip over a name cut at its edge.
    QListWidget* list = run.foods();
    const auto items = list->findItems(name, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    const QPoint at = list->visualItemRect(items.first()).center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), name);

    // The numbers window cuts the name and keeps the grams.
    run.grid()->SetCurrentCell(1, 0);
    run.Click("ButtonVisaSiffror");
    auto* numbers = run.shell->numbersWindow();
    const QString head = numbers->grid()->horizontalHeaderItem(1)->text();
    QVERIFY2(head.endsWith("  50 gram"), qPrintable(head));
    QVERIFY(head.startsWith("Pannkaka"));
    const QFontMetrics fm(numbers->grid()->horizontalHeader()->font());
    QVERIFY(fm.horizontalAdvance(head) < numbers->grid()->columnWidth(1));
  }

  void theReportWindowsRestingChoicesAreLegible() {
    GuiRun run;
    nv::ReportWindow* w = run.shell->reportWindow();
    nv::Shell::Open(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* files = w->findChild<QGroupBox*>("RadioGroup3");
    QVERIFY(!files->isEnabled());
    const QColor background = w->palette().color(QPalette::Window);
    for (QWidget* text :
         std::initializer_list<QWidget*>{files, files->findChild<QRadioButton*>("RadioGroup3_0"),
                                         w->findChild<QCheckBox*>("CheckBoxCirkeldiagram")}) {
      QVERIFY(!text->isEnabled());
      const QColor ink = text->palette().color(QPalette::Disabled, text->foregroundRole());
      QVERIFY2(Contrast(ink, background) >= 4.5, qPrintable(text->objectName()));
    }
  }
};

QTEST_MAIN(ChartsAndReadability)
#include "tst_ChartsAndReadability.moc"
