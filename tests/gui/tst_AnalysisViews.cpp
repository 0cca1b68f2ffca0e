// The analysis area and its windows as the user sees them: bars by scope with the grid's
// colours, paging, the 100 % line, the energy pies, the price box, the salt window and the
// numbers window.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

#include "GuiFixture.h"
#include "core/analysis/Colour.h"
#include "gui/analysis/BarChartAdapter.h"
#include "gui/analysis/ChartArea.h"
#include "gui/analysis/NumbersWindow.h"
#include "gui/analysis/PieChartAdapter.h"
#include "gui/analysis/SaltWindow.h"
#include "gui/person/NutrientSelectionWindow.h"
#include "gui/widgets/Ink.h"

using nv::test::GuiRun;

namespace {

// A row's text colour; an invalid colour for the plain one of the palette.
QColor TextColour(GuiRun& run, int row) {
  return run.grid()->model()->index(row - 1, 0).data(Qt::ForegroundRole).value<QColor>();
}

// The colour is the wanted one, or its shade that reads on the paper.
bool ShadeOf(const QColor& shown, const QColor& wanted, const QColor& paper) {
  if (shown == wanted) return true;
  return shown.hsvHue() == wanted.hsvHue() && shown.hsvSaturation() == wanted.hsvSaturation() &&
         nv::ContrastRatio(nv::ToRgb(shown), nv::ToRgb(paper)) >= nv::kTextContrast;
}

QColor ButtonText(GuiRun& run, int meal) {
  return run.w->mealButton(meal)->palette().color(QPalette::ButtonText);
}
QColor ButtonPaper(GuiRun& run, int meal) {
  return run.w->mealButton(meal)->palette().color(QPalette::Button);
}

nv::BarChartAdapter& Bars(GuiRun& run) {
  return *run.w->chartArea()->bars();
}

// Adds a food to the current meal by name.
void Add(GuiRun& run, const char* name) {
  run.ClickFood(QString::fromUtf8(name));
  run.Click("ButtonOK");
}

}  // namespace

class AnalysisViews : public QObject {
  Q_OBJECT
 private slots:
  void aBarThatLacksAFoodsValueIsStarredAndExplained() {
    // Morot has energy in the table but no value for nutrient 36.
    GuiRun run({.selected = {16, 36}});
    nv::BarChartAdapter& bars = Bars(run);
    QCOMPARE(bars.toolTip(), QString());
    Add(run, "Morot");
    const QStringList labels = bars.ShownCategories();
    QCOMPARE(labels.size(), 2);
    QVERIFY(!labels[0].contains('*'));
    QVERIFY2(labels[1].contains(" * "), qPrintable(labels[1]));
    QVERIFY(bars.toolTip().startsWith(QString::fromUtf8("* Värdet saknas")));
    QVERIFY2(bars.toolTip().contains(QString::fromUtf8("saknas för 1 av 1 livsmedel")),
             qPrintable(bars.toolTip()));
  }

  void scopeButtonsChangeTheBarsAndTheGridColours() {
    GuiRun run({.selected = {16, 19}});
    Add(run, "Morot");
    Add(run, "Gurka");
    QTest::mouseClick(run.w->mealButton(1), Qt::LeftButton);
    Add(run, "Morot");
    QTest::mouseClick(run.w->mealButton(0), Qt::LeftButton);

    // "Måltid": one series per food row, rows in their colours.
    nv::BarChartAdapter& bars = Bars(run);
    QCOMPARE(bars.ShownCategories(), QStringList({"Energi kcal     30", "Protein g    1.5"}));
    QCOMPARE(bars.ShownValues(0).size(), 2);
    QCOMPARE(bars.ShownValues(1).size(), 2);
    QVERIFY(bars.ShownValues(2).isEmpty());
    // Red is darkened just enough to read on the white grid.
    const QColor paper = run.grid()->palette().color(QPalette::Base);
    QCOMPARE(TextColour(run, 1), QColor(0, 0, 255));
    QVERIFY(TextColour(run, 2) != QColor(255, 0, 0));
    QVERIFY(ShadeOf(TextColour(run, 2), QColor(255, 0, 0), paper));
    QCOMPARE(bars.SeriesColor(1), QColor(255, 0, 0));
    QCOMPARE(bars.chart()->title(), QString::fromUtf8("Näring i % av behovet för Frukost DAG1"));

    // "Dag": one series per meal, black rows, the meal buttons as the legend.
    run.Click("SpeedButton10");
    QCOMPARE(bars.ShownCategories(), QStringList({"Energi kcal     48", "Protein g    2.0"}));
    for (int k = 0; k < 4; ++k) QCOMPARE(bars.ShownValues(k).size(), 2);
    // Energy against the norm's 2199 kcal: Frukost 30, Lunch 18; the norm has no protein.
    QCOMPARE(bars.ShownValues(0)[0], 100.0 * 30 / 2199);
    QCOMPARE(bars.ShownValues(1)[0], 100.0 * 18 / 2199);
    QCOMPARE(bars.ShownValues(2)[0], 0.0);
    QCOMPARE(bars.ShownValues(0)[1], 0.0);
    QCOMPARE(TextColour(run, 1), QColor());
    QCOMPARE(TextColour(run, 2), QColor());
    QVERIFY(ShadeOf(ButtonText(run, 0), QColor(0, 0, 255), ButtonPaper(run, 0)));
    QVERIFY(ShadeOf(ButtonText(run, 1), QColor(255, 0, 0), ButtonPaper(run, 1)));
    QVERIFY(ShadeOf(ButtonText(run, 3), QColor(255, 0, 255), ButtonPaper(run, 3)));
    QCOMPARE(bars.chart()->title(), QString::fromUtf8("Näring i % av behovet för hela DAG1"));

    // "Dagar": the period average in one series.
    run.Click("SpeedButton11");
    QCOMPARE(bars.ShownValues(0).size(), 2);
    QVERIFY(bars.ShownValues(1).isEmpty());
    QCOMPARE(TextColour(run, 1), QColor());
    QCOMPARE(ButtonText(run, 1), run.w->palette().color(QPalette::ButtonText));
    QCOMPARE(run.w->priceBox()->text(), QString(" Pris alla dagar: 0,00 kr"));

    run.Click("SpeedButton9");
    QVERIFY(ShadeOf(TextColour(run, 2), QColor(255, 0, 0), paper));
  }

  void seventeenNutrientsPageSevenSevenAndThree() {
    std::vector<int> selected;
    for (int n = 15; n < 15 + 17; ++n) selected.push_back(n);
    GuiRun run({.selected = selected});
    Add(run, "Morot");
    nv::BarChartAdapter& bars = Bars(run);
    bars.setFixedHeight(229);
    QTRY_COMPARE(run.w->chartArea()->Paging().ChartHeight, 229);
    auto* spin = run.find<QWidget>("SpinButton1");
    auto* up = run.find<QToolButton>("SpinButton1Up");
    auto* down = run.find<QToolButton>("SpinButton1Down");
    QVERIFY(spin->isVisible());

    auto shownLabels = [&] {
      QStringList labels;
      for (const QString& c : bars.ShownCategories()) {
        if (!c.isEmpty()) labels << c.section(' ', 0, 0);
      }
      return labels;
    };
    QCOMPARE(shownLabels(),
             QStringList({"Energi", "Energi", "N17", "N18", "Protein", "Fett", "Kolhydr"}));
    QVERIFY(!up->isEnabled());
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(shownLabels(), QStringList({"N22", "N23", "N24", "N25", "N26", "N27", "N28"}));
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(shownLabels(), QStringList({"N29", "N30", "N31"}));
    // The last page keeps the bar size: its free places stay empty.
    QCOMPARE(bars.ShownCategories().size(), 7);
    QVERIFY(!down->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(shownLabels().first(), QString("N22"));

    // Tall enough for all: no paging, no arrows.
    bars.setFixedHeight(17 * 28 + 10);
    QTRY_VERIFY(!spin->isVisible());
    QCOMPARE(bars.ShownCategories().size(), 17);
  }

  // A selection confirmed in its window pages the bars from the first page again; with no
  // nutrient selected there are no bars and no arrows.
  void aNewSelectionStartsAtTheFirstPageAndNoneHidesTheArrows() {
    std::vector<int> selected;
    for (int n = 15; n < 15 + 17; ++n) selected.push_back(n);
    GuiRun run({.selected = selected});
    Add(run, "Morot");
    nv::BarChartAdapter& bars = Bars(run);
    bars.setFixedHeight(229);
    QTRY_COMPARE(run.w->chartArea()->Paging().ChartHeight, 229);
    auto* spin = run.find<QWidget>("SpinButton1");
    auto* up = run.find<QToolButton>("SpinButton1Up");
    auto* down = run.find<QToolButton>("SpinButton1Down");
    QTest::mouseClick(down, Qt::LeftButton);
    QVERIFY(up->isEnabled());

    nv::NutrientSelectionWindow* choice = run.shell->nutrientSelectionWindow();
    // A box answers to a click on its mark, not on the free space its column gives it.
    auto toggle = [choice](int nutrient) {
      auto* box = GuiRun::Find<QCheckBox>(choice, qPrintable(QString("CheckBox%1").arg(nutrient)));
      const int middle = box->height() / 2;
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(middle, middle));
    };
    GuiRun::Show(choice);
    toggle(31);
    GuiRun::Click(choice, "Button1");
    QVERIFY(spin->isVisible());
    QVERIFY(!up->isEnabled());
    QCOMPARE(bars.ShownCategories().first().section(' ', 0, 0), QString("Energi"));

    GuiRun::Show(choice);
    for (int n = 15; n < 31; ++n) {
      if (n == 18) continue;  // no box: the number is not a nutrient of the selection
      toggle(n);
    }
    GuiRun::Click(choice, "Button1");
    QCOMPARE(run.s().Person.Selection().SelectedCount, 0);
    QVERIFY(!spin->isVisible());
    QVERIFY(bars.ShownCategories().join("").trimmed().isEmpty());
  }

  void theHundredPercentLineStandsMidwayOnTheValueAxis() {
    GuiRun run;
    Add(run, "Morot");
    nv::BarChartAdapter& bars = Bars(run);
    QTRY_VERIFY(bars.ExtraAxisX() >= 0);
    // The value axis runs 0..200 %: the line stands at half the plot's width from its left,
    // in whole pixels, also when that width is odd.
    auto midway = [&bars] {
      const QRectF plot = bars.PlotArea();
      return static_cast<int>(plot.left()) + static_cast<int>(plot.width()) * 50 / 100;
    };
    QCOMPARE(bars.ExtraAxisX(), midway());
    bool oddWidth = false;
    for (int width = 1000; width < 1004; ++width) {
      run.w->resize(width, 700);
      QTRY_COMPARE(static_cast<int>(run.w->width()), width);
      QTRY_COMPARE(bars.ExtraAxisX(), midway());
      oddWidth = oddWidth || static_cast<int>(bars.PlotArea().width()) % 2 == 1;
    }
    QVERIFY(oddWidth);
  }

  void piesReplaceTheBarsAndBack() {
    GuiRun run;
    // "Mjölk, ost" in the food picture.
    QTest::mouseClick(run.find<QWidget>("ImageMatcirkel"), Qt::LeftButton, {}, QPoint(40, 140));
    Add(run, "Mjölk");
    nv::ChartArea& area = *run.w->chartArea();
    QVERIFY(area.bars()->isVisible());
    QVERIFY(!area.actualPie()->isVisible());
    run.Click("SpeedButton6");
    QVERIFY(!area.bars()->isVisible());
    QVERIFY(!run.find<QWidget>("SpinButton1")->isVisible());
    QVERIFY(area.actualPie()->isVisible());
    QVERIFY(area.idealPie()->isVisible());
    QCOMPARE(area.idealPie()->Marks(), QStringList({"Prot 15%", "Fett 30%", "Kolh 55%"}));
    QCOMPARE(area.actualPie()->Marks().size(), 3);
    QVERIFY(area.actualPie()->Marks()[0].startsWith("Prot "));
    QCOMPARE(area.idealPie()->x(), area.actualPie()->x() + area.actualPie()->width() + 8);
    QCOMPARE(area.actualPie()->chart()->title(), QString::fromUtf8("Energifördelning VERKLIG"));
    // The choice lasts through recalculations.
    run.Click("ButtonOka");
    QVERIFY(area.actualPie()->isVisible());
    run.Click("SpeedButton5");
    QVERIFY(area.bars()->isVisible());
    QVERIFY(!area.idealPie()->isVisible());
    // Mjölk costs 12.50 kr/kg: 100 g of it.
    QCOMPARE(run.w->priceBox()->text(), QString(" Pris Frukost: 1,38 kr"));
  }

  void saltBarForTheDaysSodium() {
    GuiRun run;
    run.Click("ButtonDiverse");
    Add(run, "Salt");
    run.Click("ButtonSalt");
    nv::SaltWindow* salt = run.shell->saltWindow();
    QVERIFY(salt->isVisible());
    QVERIFY(salt->windowFlags() & Qt::WindowStaysOnTopHint);
    auto* bar = salt->findChild<QProgressBar*>("ProgressBar1");
    auto* memo = salt->findChild<QPlainTextEdit*>("Memo1");
    QCOMPARE(bar->width(), 500);
    QCOMPARE(bar->maximum(), 20);
    struct Case {
      const char* grams;  // of the food with 2000 mg sodium per 100 g
      int position;
      const char* line;
    };
    const Case cases[] = {
        {"130", 6, "Saltm\xC3\xA4ngden denna dag \xC3\xA4r: 6.5 gram."},
        {"150", 8, "Saltm\xC3\xA4ngden denna dag \xC3\xA4r: 7.5 gram."},
        {"500", 20, "Saltm\xC3\xA4ngden denna dag \xC3\xA4r: 25.0 gram."},
    };
    for (const Case& c : cases) {
      run.TypeInCell(1, 3, c.grams);
      QCOMPARE(bar->value(), c.position);
      QCOMPARE(memo->toPlainText().split('\n').value(1), QString::fromUtf8(c.line));
    }
    // The scales lie at 25 pixels per gram beside the bar: Kvinna's 4..6 g band.
    bool found = false;
    for (auto* box : salt->findChildren<QLineEdit*>()) {
      if (box->text() == "  5 - 6 g") {
        found = true;
        QCOMPARE(box->x() - bar->x(), 4 * 25);
        QCOMPARE(box->width(), 2 * 25);
      }
    }
    QVERIFY(found);
  }

  void numbersWindowFollowsTheClickedRow() {
    GuiRun run({.selected = {16, 19}});
    Add(run, "Morot");
    Add(run, "Gurka");
    auto* open = run.find<QWidget>("ButtonVisaSiffror");
    QTest::mouseClick(open, Qt::LeftButton);
    nv::NumbersWindow* numbers = run.shell->numbersWindow();
    QVERIFY(numbers->isVisible());
    QTableWidget* grid = numbers->grid();
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(grid->rowCount() + 1, 100);
    QCOMPARE(grid->columnWidth(1), 214);
    // Gurka was added last, so its row is current.
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Gurka  100 gram"));
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QString("Frukost"));
    QCOMPARE(grid->item(1, 0)->text(), QString("Protein g"));
    QCOMPARE(grid->item(1, 1)->text(), QString("1.0"));

    QTest::mouseClick(run.grid()->viewport(), Qt::LeftButton, {}, run.CellCentre(1, 2));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Morot  50 gram"));
    QCOMPARE(grid->item(1, 1)->text(), QString("0.5"));
    QCOMPARE(grid->item(1, 2)->text().trimmed(), QString("1.5"));

    // Closed, it is no longer refreshed.
    numbers->close();
    QTest::mouseClick(run.grid()->viewport(), Qt::LeftButton, {}, run.CellCentre(2, 2));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Morot  50 gram"));
  }
};

QTEST_MAIN(AnalysisViews)
#include "tst_AnalysisViews.moc"
