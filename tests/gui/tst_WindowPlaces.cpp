// Windows where the user can see them, on a 1280 x 900 screen: every window opens wholly
// inside the available area, the salt and numbers windows beside the main window and never
// over its menu or meal grid, and the places and sizes the user gives are kept between runs.

#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "GuiFixture.h"
#include "ScreenConfig.h"
#include "gui/advice/AdviceWindow.h"
#include "gui/advice/TopListWindow.h"
#include "gui/analysis/NumbersWindow.h"
#include "gui/analysis/SaltWindow.h"
#include "gui/app/WindowPlaces.h"
#include "gui/person/ActivitiesWindow.h"
#include "gui/person/NormsWindow.h"
#include "gui/person/NutrientSelectionWindow.h"
#include "gui/plan/PlannerTools.h"
#include "gui/reports/ReportWindow.h"
#include "gui/reports/ShoppingListWindow.h"
#include "gui/tables/FoodTableWindow.h"

using nv::test::GuiRun;

class WindowPlacesTest : public QObject {
  Q_OBJECT

  // Where a widget of the main window lies on the screen.
  static QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

 private slots:
  void everyWindowOpensOnTheScreenAndTheSmallOnesBesideTheMainWindow() {
    GuiRun run;
    const QRect screen = nv::WindowPlaces::AvailableArea(run.w);
    QCOMPARE(screen.size(), QSize(1280, 900));
    QVERIFY(screen.contains(run.w->frameGeometry()));

    run.Click("ButtonSalt");
    run.Click("ButtonVisaSiffror");
    QWidget* salt = run.shell->saltWindow();
    QWidget* numbers = run.shell->numbersWindow();
    QVERIFY(QTest::qWaitForWindowExposed(salt));
    QVERIFY(QTest::qWaitForWindowExposed(numbers));
    const QRect menu = OnScreen(run.w->menuBar());
    const QRect grid = OnScreen(run.grid());
    for (QWidget* small : {salt, numbers}) {
      const QRect frame = small->frameGeometry();
      QVERIFY2(screen.contains(frame), small->objectName().toLatin1());
      QVERIFY2(!frame.intersects(menu), small->objectName().toLatin1());
      QVERIFY2(!frame.intersects(grid), small->objectName().toLatin1());
      // Nor over the middle of the main window, where its dialogs open.
      QVERIFY(!frame.contains(run.w->frameGeometry().center()));
    }
    QVERIFY(!salt->frameGeometry().intersects(numbers->frameGeometry()));

    // While a dialog is open the two step down from staying on top, so they never cover it.
    auto onTop = [](QWidget* w) {
      return w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    QVERIFY(onTop(salt) && onTop(numbers));
    bool steppedDown = false;
    QTimer::singleShot(0, this, [&] {
      steppedDown = !onTop(salt) && !onTop(numbers);
      QApplication::activeModalWidget()->close();
    });
    QMessageBox::information(run.w, "NUTRIVAL", QString::fromUtf8("Måltiden är nu lagrad."));
    QVERIFY(steppedDown);
    QVERIFY(onTop(salt) && onTop(numbers));

    // Every other window beside the main window or over its middle, never over its menu.
    QWidget* shopping = run.w->findChild<nv::PlannerTools*>("PlannerTools")->shoppingWindow();
    for (QWidget* other : std::initializer_list<QWidget*>{
             run.shell->normsWindow(), run.shell->foodTableWindow(),
             run.shell->nutrientSelectionWindow(), run.shell->adviceWindow(),
             run.shell->topListWindow(), run.shell->activitiesWindow(), run.shell->reportWindow(),
             shopping}) {
      nv::Shell::Open(other);
      QVERIFY(QTest::qWaitForWindowExposed(other));
      const QByteArray name = other->objectName().toLatin1();
      QVERIFY2(screen.contains(other->frameGeometry()), name);
      QVERIFY2(!other->frameGeometry().intersects(menu), name);
      const QRect f = other->frameGeometry();
      const QRect m = run.w->frameGeometry();
      const bool beside = f.left() > m.right() || f.right() < m.left();
      const bool centred = std::abs(f.center().x() - m.center().x()) <= 1 ||
                           (f.width() == screen.width() && f.left() == screen.left());
      QVERIFY2(beside || centred, name);
      other->hide();
    }
  }

  void placesAndSizesAreKeptBetweenRuns() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("places.ini"), QSettings::IniFormat);
    QRect norms, main;
    {
      GuiRun run({.selected = {16}, .places = &settings});
      run.w->move(30, 20);
      main = run.w->frameGeometry();
      QWidget* w = run.shell->normsWindow();
      nv::Shell::Open(w);
      QVERIFY(QTest::qWaitForWindowExposed(w));
      w->resize(700, 400);
      w->move(60, 90);
      norms = w->frameGeometry();
      w->close();
    }
    GuiRun run({.selected = {16}, .places = &settings});
    QCOMPARE(run.w->frameGeometry(), main);
    QWidget* w = run.shell->normsWindow();
    nv::Shell::Open(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->frameGeometry(), norms);
  }
};

int main(int argc, char** argv) {
  nv::test::UseOffscreenScreen(1280, 900, 1.0);
  QApplication app(argc, argv);
  WindowPlacesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowPlaces.moc"
