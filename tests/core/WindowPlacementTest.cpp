#include <gtest/gtest.h>

#include "core/app/WindowPlacement.h"

namespace nv {
namespace {

// The parts of the main window nothing may cover: the menu bar and the meal grid at its
// top left, and its centre, where its dialogs open.
void ExpectClearOfMainWindow(const TRect& w, const TRect& main) {
  const TRect menuAndGrid{main.Left, main.Top, 460, 330};
  const TRect centre{main.Left + main.Width / 2 - 150, main.Top + main.Height / 2 - 60, 300, 120};
  EXPECT_FALSE(w.Intersects(menuAndGrid));
  EXPECT_FALSE(w.Intersects(centre));
}

}  // namespace

TEST(WindowPlacement, FitInsideKeepsEveryWindowWhollyOnTheScreen) {
  const TRect screen{0, 27, 1280, 873};  // 1280 x 900 under a top panel
  const struct {
    TRect window;
    TRect expected;
  } cases[] = {
      {{100, 100, 400, 300}, {100, 100, 400, 300}},   // already inside
      {{1100, 800, 400, 300}, {880, 600, 400, 300}},  // off the lower right
      {{-50, 0, 400, 300}, {0, 27, 400, 300}},        // above and left of it
      {{200, 100, 1674, 1200}, {0, 27, 1280, 873}},   // larger than the screen
      {{1500, 40, 837, 600}, {443, 40, 837, 600}},    // on a screen to the right
  };
  for (const auto& c : cases) {
    const TRect r = FitInside(c.window, screen);
    EXPECT_EQ(r, c.expected) << c.window.Left << "," << c.window.Top;
    EXPECT_TRUE(screen.Contains(r));
  }
  // A screen on the right of another.
  const TRect second{1920, 0, 1280, 1024};
  EXPECT_EQ(FitInside({100, 100, 400, 300}, second), (TRect{1920, 100, 400, 300}));
}

TEST(WindowPlacement, BesideTheMainWindow) {
  const TRect wide{0, 0, 1920, 1040};
  const TRect small{0, 27, 1280, 873};
  const int w = 540, h = 180;  // the salt window
  // Room on the right: there, at the main window's top.
  const TRect left{100, 100, 837, 600};
  EXPECT_EQ(PlaceBeside(left, w, h, wide), (TRect{945, 100, w, h}));
  // None on the right: on the left.
  const TRect right{1000, 100, 837, 600};
  EXPECT_EQ(PlaceBeside(right, w, h, wide), (TRect{452, 100, w, h}));
  // None on either side: below it, at its right edge.
  EXPECT_EQ(PlaceBeside({300, 0, 1000, 600}, w, h, {0, 0, 1500, 1000}), (TRect{760, 608, w, h}));
  // No room outside the main window (centred on 1280 x 900, or maximised): against the
  // screen's lower right, clear of the menu, the grid and the middle; a second window goes
  // above the first.
  for (const TRect& main : {TRect{221, 163, 837, 600}, TRect{0, 27, 1280, 873}}) {
    const std::vector<TRect> keep = {{main.Left, main.Top, main.Width, 22},
                                     {main.Left, main.Top + 22, 440, 300}};
    const TRect salt = PlaceBeside(main, w, h, small, {}, keep);
    EXPECT_EQ(salt, (TRect{1280 - w, 900 - h, w, h}));
    ExpectClearOfMainWindow(salt, main);
    const TRect numbers = PlaceBeside(main, 444, 420, small, {salt}, keep);
    EXPECT_EQ(numbers, (TRect{1280 - 444, salt.Top - kWindowGap - 420, 444, 420}));
    EXPECT_FALSE(numbers.Intersects(salt));
    ExpectClearOfMainWindow(numbers, main);
    for (const TRect& k : keep) EXPECT_FALSE(numbers.Intersects(k));
    EXPECT_FALSE(numbers.Intersects(DialogZone(main)));
  }
}

TEST(WindowPlacement, ASecondWindowBesideTheMainWindowGoesBelowTheFirst) {
  const TRect wide{0, 0, 1920, 1040};
  const TRect main{100, 100, 837, 600};
  const TRect salt = PlaceBeside(main, 540, 180, wide);
  const TRect numbers = PlaceBeside(main, 444, 420, wide, {salt});
  EXPECT_EQ(numbers, (TRect{945, salt.Bottom() + kWindowGap, 444, 420}));
  EXPECT_FALSE(numbers.Intersects(salt));
  // One that no longer fits below the first goes to the other side.
  const TRect further{600, 100, 837, 600};
  const TRect tall = PlaceBeside(further, 444, 800, wide, {{1445, 100, 444, 300}});
  EXPECT_EQ(tall, (TRect{148, 100, 444, 800}));
}

}  // namespace nv
