// At a scale factor of 2 on a 1280 x 900 screen (640 x 450 for the windows) the main window
// opens wholly on the screen and can be made to fit it, its content scrolling.

#include <QScrollArea>
#include <QScrollBar>

#include "GuiFixture.h"
#include "ScreenConfig.h"
#include "gui/app/WindowPlaces.h"

using nv::test::GuiRun;

class ScaledScreen : public QObject {
  Q_OBJECT
 private slots:
  void theMainWindowFitsTheScreen() {
    GuiRun run;
    QCOMPARE(run.w->devicePixelRatio(), 2.0);
    const QRect screen = nv::WindowPlaces::AvailableArea(run.w);
    QCOMPARE(screen.size(), QSize(640, 450));
    QVERIFY(screen.contains(run.w->frameGeometry()));
    // Made as small as the screen, it is that small; what does not fit scrolls.
    const QSize frame = run.w->frameGeometry().size() - run.w->size();
    run.w->resize(screen.size() - frame);
    QTRY_COMPARE(run.w->frameGeometry().size(), screen.size());
    auto* scroll = run.find<QScrollArea>("ScrollAreaClient");
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // The meal grid can be scrolled into view and typed into.
    scroll->ensureWidgetVisible(run.grid());
    run.TypeInCell(1, 3, "10");
  }
};

int main(int argc, char** argv) {
  nv::test::UseOffscreenScreen(1280, 900, 2.0);
  QApplication app(argc, argv);
  ScaledScreen test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_ScaledScreen.moc"
