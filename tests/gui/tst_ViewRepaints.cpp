// Each view repaints only when what it shows changed: after one edit in the main window, a
// view whose content stayed the same gets no paint event, and one whose content changed
// gets one.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "GuiFixture.h"
#include "gui/analysis/BarChartAdapter.h"
#include "gui/analysis/ChartArea.h"
#include "gui/analysis/DayGlanceLine.h"
#include "gui/analysis/NumbersWindow.h"
#include "gui/analysis/SaltWindow.h"

using nv::test::GuiRun;

namespace {

// Counts paint events by view; a view is a widget with everything inside it.
class PaintCounter : public QObject {
 public:
  void Watch(const QString& view, QWidget* widget) {
    const QList<QWidget*> inside = widget->findChildren<QWidget*>();
    for (QWidget* w : QList<QWidget*>{widget} + inside) {
      views_[w] = view;
      w->installEventFilter(this);
    }
  }
  int Paints(const QString& view) const { return counts_.value(view); }
  int Total() const {
    int n = 0;
    for (int c : counts_) n += c;
    return n;
  }
  void Reset() { counts_.clear(); }

  // Lets the event loop run until nothing has been painted for a while.
  void Settle() {
    for (int quiet = 0, rounds = 0; quiet < 3 && rounds < 100; ++rounds) {
      const int before = Total();
      QTest::qWait(50);
      quiet = Total() == before ? quiet + 1 : 0;
    }
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      const auto it = views_.find(o);
      if (it != views_.end()) ++counts_[it->second];
    }
    return false;
  }

 private:
  std::map<QObject*, QString> views_;
  QMap<QString, int> counts_;
};

}  // namespace

class ViewRepaints : public QObject {
  Q_OBJECT
  // The edits: rows 1 Morot, 2 Gurka, 3 Salt of the breakfast.
  static constexpr int kGurkaGrams = 0, kSaltGrams = 1, kMorotPrice = 2, kSelectRow2 = 3;

 private slots:
  void onlyTheViewsOfWhatChangedRepaint_data() {
    QTest::addColumn<int>("row");  // the grid's current row before the edit
    QTest::addColumn<int>("edit");
    QTest::addColumn<QStringList>("repainted");
    QTest::addColumn<QStringList>("untouched");
    QTest::newRow("grams of a food without sodium")
        << 2 << kGurkaGrams << QStringList{"grid", "bars", "glance", "numbers"}
        << QStringList{"salt", "price", "days", "meals"};
    QTest::newRow("grams of the salt")
        << 3 << kSaltGrams << QStringList{"grid", "bars", "glance", "numbers", "salt"}
        << QStringList{"price", "days", "meals"};
    QTest::newRow("price in kr/kg")
        << 1 << kMorotPrice << QStringList{"grid", "price"}
        << QStringList{"bars", "glance", "salt", "numbers", "days", "meals"};
    QTest::newRow("another row selected")
        << 1 << kSelectRow2 << QStringList{"grid", "numbers"}
        << QStringList{"bars", "price", "glance", "salt", "days", "meals"};
  }

  void onlyTheViewsOfWhatChangedRepaint() {
    QFETCH(int, row);
    QFETCH(int, edit);
    QFETCH(QStringList, repainted);
    QFETCH(QStringList, untouched);

    GuiRun run;
    for (const char* food : {"Morot", "Gurka"}) {
      run.ClickFood(food);
      run.Click("ButtonOK");
    }
    run.Click("ButtonDiverse");
    run.ClickFood("Salt");
    run.Click("ButtonOK");
    // The unit hint over the grid goes first.
    run.w->unitHintTimer()->start(1);
    QTRY_VERIFY(!run.w->unitHint()->isVisible());
    run.Click("ButtonSalt");
    run.Click("ButtonVisaSiffror");
    QVERIFY(run.shell->saltWindow()->isVisible());
    QVERIFY(run.shell->numbersWindow()->isVisible());
    run.w->activateWindow();
    QTRY_VERIFY(run.w->isActiveWindow());
    run.grid()->setFocus();
    run.grid()->SetCurrentCell(row, 0);

    PaintCounter paints;
    paints.Watch("grid", run.grid()->viewport());
    paints.Watch("bars", run.w->chartArea()->bars());
    paints.Watch("price", run.w->priceBox());
    paints.Watch("glance", run.w->glance());
    paints.Watch("days", run.w->daySelector());
    for (int m = 0; m < nv::kMeals; ++m) paints.Watch("meals", run.w->mealButton(m));
    paints.Watch("salt", run.shell->saltWindow());
    paints.Watch("numbers", run.shell->numbersWindow());
    paints.Settle();
    paints.Reset();

    switch (edit) {
      case kGurkaGrams:
        run.TypeInCell(2, 3, "150");
        break;
      case kSaltGrams:
        run.TypeInCell(3, 3, "3");
        break;
      case kMorotPrice:
        run.TypeInCell(1, 4, "20,50");
        break;
      case kSelectRow2:
        QTest::mouseClick(run.grid()->viewport(), Qt::LeftButton, {}, run.CellCentre(2, 1));
        break;
    }
    paints.Settle();
    for (const QString& view : repainted) QVERIFY2(paints.Paints(view) > 0, qPrintable(view));
    for (const QString& view : untouched) {
      QVERIFY2(paints.Paints(view) == 0,
               qPrintable(QString("%1 painted %2 times").arg(view).arg(paints.Paints(view))));
    }
  }
};

QTEST_MAIN(ViewRepaints)
#include "tst_ViewRepaints.moc"
