#include "core/app/WindowPlacement.h"

#include <algorithm>

namespace nv {

bool TRect::Intersects(const TRect& o) const {
  return Left < o.Right() && o.Left < Right() && Top < o.Bottom() && o.Top < Bottom();
}

bool TRect::Contains(const TRect& o) const {
  return o.Left >= Left && o.Top >= Top && o.Right() <= Right() && o.Bottom() <= Bottom();
}

namespace {

// v limited to lo..hi, lo winning when the range is empty.
int Between(int v, int lo, int hi) {
  return std::max(lo, std::min(v, hi));
}

bool Clear(const TRect& r, const std::vector<TRect>& others) {
  return std::none_of(others.begin(), others.end(),
                      [&](const TRect& o) { return o.Intersects(r); });
}

}  // namespace

TRect FitInside(TRect w, const TRect& a) {
  w.Width = std::clamp(w.Width, 0, std::max(a.Width, 0));
  w.Height = std::clamp(w.Height, 0, std::max(a.Height, 0));
  w.Left = Between(w.Left, a.Left, a.Right() - w.Width);
  w.Top = Between(w.Top, a.Top, a.Bottom() - w.Height);
  return w;
}

TRect DialogZone(const TRect& main) {
  return {main.Left + (main.Width - kDialogZoneWidth) / 2,
          main.Top + (main.Height - kDialogZoneHeight) / 2, kDialogZoneWidth, kDialogZoneHeight};
}

TRect PlaceBeside(const TRect& main, int width, int height, const TRect& available,
                  const std::vector<TRect>& taken, const std::vector<TRect>& keepClear) {
  std::vector<TRect> avoid = keepClear;
  avoid.push_back(DialogZone(main));
  auto free = [&](const TRect& r) {
    return available.Contains(r) && Clear(r, taken) && Clear(r, avoid);
  };
  // Beside the main window, from its top down: at its top, or below a window already there.
  std::vector<int> tops = {std::max(main.Top, available.Top)};
  for (const TRect& t : taken) tops.push_back(t.Bottom() + kWindowGap);
  std::sort(tops.begin(), tops.end());
  for (int x : {main.Right() + kWindowGap, main.Left - kWindowGap - width}) {
    for (int top : tops) {
      const TRect r{x, top, width, height};
      if (free(r) && !r.Intersects(main)) return r;
    }
  }
  const TRect below{Between(main.Right() - width, available.Left, available.Right() - width),
                    main.Bottom() + kWindowGap, width, height};
  if (free(below)) return below;
  // No room outside it: against the screen's right edge (else its left), from the bottom up,
  // so that it covers as little of the main window as it can and only its right side.
  std::vector<int> bottoms = {available.Bottom()};
  for (const TRect& t : taken) bottoms.push_back(t.Top - kWindowGap);
  std::sort(bottoms.rbegin(), bottoms.rend());
  for (int x : {available.Right() - width, available.Left}) {
    for (int bottom : bottoms) {
      const TRect r{x, bottom - height, width, height};
      if (free(r)) return r;
    }
  }
  return FitInside({available.Right() - width, available.Bottom() - height, width, height},
                   available);
}

}  // namespace nv
