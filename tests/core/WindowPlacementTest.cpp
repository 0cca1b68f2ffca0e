#include <gtest/gtest.h>

#include "gui/app/WindowPlacement.h"

namespace nv {
namespace {

// The parts of the main window nothing may cover: the menu bar and the meal grid at its
// top left, and its centre, where its dialogs open.
void ExpectClearOfMainWindow(const ScreenRect& w, const ScreenRect& main) {
  const ScreenRect menuAndGrid{main.Left, main.Top, 460, 330};
  const ScreenRect centre{main.Left + main.Width / 2 - 150, main.Top + main.Height / 2 - 60, 300,
                          120};
  EXPECT_FALSE(w.Intersects(menuAndGrid));
  EXPECT_FALSE(w.Intersects(centre));
}

}  // namespace

TEST(WindowPlacement, FitInsideKeepsEveryWindowWhollyOnTheScreen) {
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
    EXPECT_EQ(r, c.expected) << c.window.Left << "," << c.window.Top;
    EXPECT_TRUE(screen.Contains(r));
  }
  // A screen on the right of another.
  const ScreenRect second{1920, 0, 1280, 1024};
  EXPECT_EQ(FitInside({100, 100, 400, 300}, second), (ScreenRect{1920, 100, 400, 300}));
}

TEST(WindowPlacement, BesideTheMainWindow) {
  const ScreenRect wide{0, 0, 1920, 1040};
  const ScreenRect small{0, 27, 1280, 873};
  const int w = 540, h = 180;  // the salt window
  // Room on the right: there, at the main window's top.
  const ScreenRect left{100, 100, 837, 600};
  EXPECT_EQ(PlaceBeside(left, w, h, wide), (ScreenRect{945, 100, w, h}));
  // None on the right: on the left.
  const ScreenRect right{1000, 100, 837, 600};
  EXPECT_EQ(PlaceBeside(right, w, h, wide), (ScreenRect{452, 100, w, h}));
  // None on either side: below it, at its right edge.
  EXPECT_EQ(PlaceBeside({300, 0, 1000, 600}, w, h, {0, 0, 1500, 1000}),
            (ScreenRect{760, 608, w, h}));
  // No room outside the main window (centred on 1280 x 900, or maximised): against the
  // screen's lower right, clear of the menu, the grid and the middle; a second window goes
  // above the first.
  for (const ScreenRect& main : {ScreenRect{221, 163, 837, 600}, ScreenRect{0, 27, 1280, 873}}) {
    const std::vector<ScreenRect> keep = {{main.Left, main.Top, main.Width, 22},
                                          {main.Left, main.Top + 22, 440, 300}};
    const ScreenRect salt = PlaceBeside(main, w, h, small, {}, keep);
    EXPECT_EQ(salt, (ScreenRect{1280 - w, 900 - h, w, h}));
    ExpectClearOfMainWindow(salt, main);
    const ScreenRect numbers = PlaceBeside(main, 444, 420, small, {salt}, keep);
    EXPECT_EQ(numbers, (ScreenRect{1280 - 444, salt.Top - kWindowGap - 420, 444, 420}));
    EXPECT_FALSE(numbers.Intersects(salt));
    ExpectClearOfMainWindow(numbers, main);
    for (const ScreenRect& k : keep) EXPECT_FALSE(numbers.Intersects(k));
    EXPECT_FALSE(numbers.Intersects(DialogZone(main)));
  }
}

TEST(WindowPlacement, ASecondWindowBesideTheMainWindowGoesBelowTheFirst) {
  const ScreenRect wide{0, 0, 1920, 1040};
  const ScreenRect main{100, 100, 837, 600};
  const ScreenRect salt = PlaceBeside(main, 540, 180, wide);
  const ScreenRect numbers = PlaceBeside(main, 444, 420, wide, {salt});
  EXPECT_EQ(numbers, (ScreenRect{945, salt.Bottom() + kWindowGap, 444, 420}));
  EXPECT_FALSE(numbers.Intersects(salt));
  // One that no longer fits below the first goes to the other side.
  const ScreenRect further{600, 100, 837, 600};
  const ScreenRect tall = PlaceBeside(further, 444, 800, wide, {{1445, 100, 444, 300}});
  EXPECT_EQ(tall, (ScreenRect{148, 100, 444, 800}));
}

}  // namespace nv
