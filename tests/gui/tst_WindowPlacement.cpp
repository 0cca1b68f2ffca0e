// Where the windows open, as rectangles against a screen: every window wholly on the
// screen, the small analysis windows beside the main window and clear of its menu, grid and
// middle. Plain geometry: no application is needed.

#include <QtTest>

#include "gui/app/WindowPlacement.h"

namespace nv {

// What QCOMPARE prints of a rectangle that differs.
char* toString(const ScreenRect& r) {
  return QTest::toString(
      QString("(%1,%2 %3x%4)").arg(r.Left).arg(r.Top).arg(r.Width).arg(r.Height));
}

class WindowPlacement : public QObject {
  Q_OBJECT

  // The parts of the main window nothing may cover: the menu bar and the meal grid at its
  // top left, and its centre, where its dialogs open.
  static void VerifyClearOfMainWindow(const ScreenRect& w, const ScreenRect& main) {
    const ScreenRect menuAndGrid{main.Left, main.Top, 460, 330};
    const ScreenRect centre{main.Left + main.Width / 2 - 150, main.Top + main.Height / 2 - 60, 300,
                            120};
    QVERIFY(!w.Intersects(menuAndGrid));
    QVERIFY(!w.Intersects(centre));
  }

 private slots:
  void fitInsideKeepsEveryWindowWhollyOnTheScreen() {
    const ScreenRect screen{0, 27, 1280, 873};  // 1280 x 900 under a top panel
    const struct {
      ScreenRect window;
      ScreenRect expected;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},   // already inside
        {{1100, 800, 400, 300}, {880, 600, 400, 300}},  // off the lower right
        {{-50, 0, 400, 300}, {0, 27, 400, 300}},        // above and left of it
        {{200, 100, 1674, 1200}, {0, 27, 1280, 873}},   // larger than the screen
        {{1500, 40, 837, 600}, {443, 40, 837, 600}},    // on a screen to the right
    };
    for (const auto& c : cases) {
      const ScreenRect r = FitInside(c.window, screen);
      QCOMPARE(r, c.expected);
      QVERIFY(screen.Contains(r));
    }
    // A screen on the right of another.
    const ScreenRect second{1920, 0, 1280, 1024};
    QCOMPARE(FitInside({100, 100, 400, 300}, second), (ScreenRect{1920, 100, 400, 300}));
  }

  void besideTheMainWindow() {
    const ScreenRect wide{0, 0, 1920, 1040};
    const ScreenRect small{0, 27, 1280, 873};
    const int w = 540, h = 180;  // the salt window
    // Room on the right: there, at the main window's top.
    const ScreenRect left{100, 100, 837, 600};
    QCOMPARE(PlaceBeside(left, w, h, wide), (ScreenRect{945, 100, w, h}));
    // None on the right: on the left.
    const ScreenRect right{1000, 100, 837, 600};
    QCOMPARE(PlaceBeside(right, w, h, wide), (ScreenRect{452, 100, w, h}));
    // None on either side: below it, at its right edge.
    QCOMPARE(PlaceBeside({300, 0, 1000, 600}, w, h, {0, 0, 1500, 1000}),
             (ScreenRect{760, 608, w, h}));
    // No room outside the main window (centred on 1280 x 900, or maximised): against the
    // screen's lower right, clear of the menu, the grid and the middle; a second window goes
    // above the first.
    for (const ScreenRect& main : {ScreenRect{221, 163, 837, 600}, ScreenRect{0, 27, 1280, 873}}) {
      const std::vector<ScreenRect> keep = {{main.Left, main.Top, main.Width, 22},
                                            {main.Left, main.Top + 22, 440, 300}};
      const ScreenRect salt = PlaceBeside(main, w, h, small, {}, keep);
      QCOMPARE(salt, (ScreenRect{1280 - w, 900 - h, w, h}));
      VerifyClearOfMainWindow(salt, main);
      const ScreenRect numbers = PlaceBeside(main, 444, 420, small, {salt}, keep);
      QCOMPARE(numbers, (ScreenRect{1280 - 444, salt.Top - kWindowGap - 420, 444, 420}));
      QVERIFY(!numbers.Intersects(salt));
      VerifyClearOfMainWindow(numbers, main);
      for (const ScreenRect& k : keep) QVERIFY(!numbers.Intersects(k));
      QVERIFY(!numbers.Intersects(DialogZone(main)));
    }
  }

  void aSecondWindowBesideTheMainWindowGoesBelowTheFirst() {
    const ScreenRect wide{0, 0, 1920, 1040};
    const ScreenRect main{100, 100, 837, 600};
    const ScreenRect salt = PlaceBeside(main, 540, 180, wide);
    const ScreenRect numbers = PlaceBeside(main, 444, 420, wide, {salt});
    QCOMPARE(numbers, (ScreenRect{945, salt.Bottom() + kWindowGap, 444, 420}));
    QVERIFY(!numbers.Intersects(salt));
    // One that no longer fits below the first goes to the other side.
    const ScreenRect further{600, 100, 837, 600};
    const ScreenRect tall = PlaceBeside(further, 444, 800, wide, {{1445, 100, 444, 300}});
    QCOMPARE(tall, (ScreenRect{148, 100, 444, 800}));
  }

  void everyOtherWindowBesideOrCentredAndNeverOverTheMenu() {
    const ScreenRect screen{0, 27, 1280, 873};
    const ScreenRect wide{0, 0, 1920, 1040};
    const struct {
      ScreenRect main;
      int width, height;
      ScreenRect available;
      ScreenRect expected;
    } cases[] = {
        // Room on the right, then on the left: at the main window's top.
        {{100, 100, 837, 600}, 600, 500, wide, {945, 100, 600, 500}},
        {{1000, 100, 837, 600}, 600, 500, wide, {392, 100, 600, 500}},
        // No room beside it: centred on it.
        {{221, 163, 837, 600}, 600, 400, screen, {339, 263, 600, 400}},
        // As tall as the main window: below its menu, cut to the screen.
        {{221, 27, 837, 873}, 700, 873, screen, {289, 49, 700, 851}},
        // Maximised, a window the size of the screen: under the menu bar all the same.
        {{0, 27, 1280, 873}, 1280, 873, screen, {0, 49, 1280, 851}},
    };
    for (const auto& c : cases) {
      const int menuBottom = c.main.Top + 22;
      const ScreenRect r = PlaceNear(c.main, c.width, c.height, c.available, menuBottom);
      QCOMPARE(r, c.expected);
      QVERIFY(c.available.Contains(r));
      QVERIFY(!r.Intersects({c.main.Left, c.main.Top, c.main.Width, 22}));
    }
  }
};

}  // namespace nv

QTEST_APPLESS_MAIN(nv::WindowPlacement)
#include "tst_WindowPlacement.moc"
