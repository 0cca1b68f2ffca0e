/*
 * Placement as plain rectangle arithmetic: intersection and containment tests, fitting a rectangle
 * into an area, and two searches. Each search tries candidate spots in a fixed order and returns
 * the first that passes. Right and Bottom are exclusive, so the rules hold the same on any screen
 * size.
 */
#include "gui/app/WindowPlacement.h"

#include <algorithm>

namespace nv {

bool ScreenRect::Intersects(const ScreenRect& o) const {
  // Touching edges count as apart: one rectangle with Right 100 and another with Left 100 do not
  // intersect.
  return Left < o.Right() && o.Left < Right() && Top < o.Bottom() && o.Top < Bottom();
}

bool ScreenRect::Contains(const ScreenRect& o) const {
  return o.Left >= Left && o.Top >= Top && o.Right() <= Right() && o.Bottom() <= Bottom();
}

namespace {

// v limited to lo..hi, lo winning when the range is empty.
int Between(int v, int lo, int hi) {
  return std::max(lo, std::min(v, hi));
}

bool Clear(const ScreenRect& r, const std::vector<ScreenRect>& others) {
  return std::none_of(others.begin(), others.end(),
                      [&](const ScreenRect& o) { return o.Intersects(r); });
}

}  // namespace

ScreenRect FitInside(ScreenRect w, const ScreenRect& a) {
  // The size is cut first so that the move below always has a range to land in. A negative area
  // size counts as zero.
  w.Width = std::clamp(w.Width, 0, std::max(a.Width, 0));
  w.Height = std::clamp(w.Height, 0, std::max(a.Height, 0));
  // Example: area Left 0 and Width 1000, window Left 900 and Width 300: Left becomes min(900, 700)
  // = 700.
  w.Left = Between(w.Left, a.Left, a.Right() - w.Width);
  w.Top = Between(w.Top, a.Top, a.Bottom() - w.Height);
  return w;
}

ScreenRect DialogZone(const ScreenRect& main) {
  return {main.Left + (main.Width - kDialogZoneWidth) / 2,
          main.Top + (main.Height - kDialogZoneHeight) / 2, kDialogZoneWidth, kDialogZoneHeight};
}

ScreenRect PlaceNear(const ScreenRect& main, int width, int height, const ScreenRect& available,
                     int menuBottom) {
  // The right side is tried before the left, both at the main window's top, lowered to the area's
  // top when the main window starts above it.
  for (int x : {main.Right() + kWindowGap, main.Left - kWindowGap - width}) {
    const ScreenRect r{x, std::max(main.Top, available.Top), width, height};
    if (available.Contains(r)) return r;
  }
  const ScreenRect centred = FitInside(
      {main.Left + (main.Width - width) / 2, main.Top + (main.Height - height) / 2, width, height},
      available);
  // The menu strip runs from the main window's frame top down to menuBottom.
  const ScreenRect menu{main.Left, main.Top, main.Width, menuBottom - main.Top};
  if (!centred.Intersects(menu)) return centred;
  const int top = std::max(available.Top, menuBottom);
  const ScreenRect belowMenu{available.Left, top, available.Width, available.Bottom() - top};
  // Example: available height 1000, window height 800, 450 below the menu: 450 < min(800, 500), so
  // the centred spot stays even over the menu.
  if (belowMenu.Height < std::min(height, available.Height / 2)) return centred;
  // Otherwise the window keeps its centred column, moves down to the menu's bottom and is cut to
  // the room there.
  return FitInside({centred.Left, top, width, height}, belowMenu);
}

ScreenRect PlaceBeside(const ScreenRect& main, int width, int height, const ScreenRect& available,
                       const std::vector<ScreenRect>& taken,
                       const std::vector<ScreenRect>& keepClear) {
  std::vector<ScreenRect> avoid = keepClear;
  // The dialog zone is avoided even when keepClear is empty.
  avoid.push_back(DialogZone(main));
  auto free = [&](const ScreenRect& r) {
    return available.Contains(r) && Clear(r, taken) && Clear(r, avoid);
  };
  // Beside the main window, from its top down: at its top, or below a window already there.
  std::vector<int> tops = {std::max(main.Top, available.Top)};
  // A top just under each taken window lets a new window stack below one already there; sorting
  // tries the highest spot first.
  for (const ScreenRect& t : taken) tops.push_back(t.Bottom() + kWindowGap);
  std::sort(tops.begin(), tops.end());
  for (int x : {main.Right() + kWindowGap, main.Left - kWindowGap - width}) {
    for (int top : tops) {
      const ScreenRect r{x, top, width, height};
      if (free(r) && !r.Intersects(main)) return r;
    }
  }
  // Below the main window, right-aligned with it and clamped sideways into the area.
  const ScreenRect below{Between(main.Right() - width, available.Left, available.Right() - width),
                         main.Bottom() + kWindowGap, width, height};
  if (free(below)) return below;
  // No room outside it: against the screen's right edge (else its left), from the bottom up,
  // so that it covers as little of the main window as it can and only its right side.
  std::vector<int> bottoms = {available.Bottom()};
  for (const ScreenRect& t : taken) bottoms.push_back(t.Top - kWindowGap);
  // Sorted descending, so the lowest free spot is tried first.
  std::sort(bottoms.rbegin(), bottoms.rend());
  for (int x : {available.Right() - width, available.Left}) {
    for (int bottom : bottoms) {
      const ScreenRect r{x, bottom - height, width, height};
      if (free(r)) return r;
    }
  }
  // This last spot ignores taken windows and keepClear; FitInside still cuts an oversize window to
  // the area.
  return FitInside({available.Right() - width, available.Bottom() - height, width, height},
                   available);
}

}  // namespace nv
