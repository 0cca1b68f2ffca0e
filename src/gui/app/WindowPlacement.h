#pragma once
// Where the program's windows open on the screen, as plain rectangles so that the rules can
// be checked against any screen: every window wholly inside the screen's available area,
// and the small analysis windows (salt, numbers) beside the main window rather than over
// its menu, meal grid or the dialogs it centres on itself.

#include <vector>

namespace nv {

struct ScreenRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }   // one past the last column
  int Bottom() const { return Top + Height; }  // one past the last row
  bool Intersects(const ScreenRect& other) const;
  bool Contains(const ScreenRect& other) const;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The window cut to the available area's size, then moved the least so that it lies wholly
// inside the area.
ScreenRect FitInside(ScreenRect window, const ScreenRect& available);

// Where a window of the given size opens beside the main window: to its right when the
// screen has room there, else to its left, else below it; on a side, at the main window's
// top or just below a window already open there (those in taken). When no side has room,
// against the screen's right edge (else its left), as low as it goes: over the main
// window's right side, never over keepClear (its menu and meal grid) nor over the middle,
// where its dialogs open. Only when even that fails, the screen's lower right corner.
ScreenRect PlaceBeside(const ScreenRect& main, int width, int height, const ScreenRect& available,
                       const std::vector<ScreenRect>& taken = {},
                       const std::vector<ScreenRect>& keepClear = {});

// Where every other window opens: beside the main window at its top where the screen has
// room (on its right, else its left), else centred on it; never over its menu bar, which
// ends at menuBottom (the window is cut to the room below it when it is too tall there, as
// long as half the screen is left), and always inside the screen.
ScreenRect PlaceNear(const ScreenRect& main, int width, int height, const ScreenRect& available,
                     int menuBottom);

// The middle of the main window, where its message boxes and input dialogs open (larger
// dialogs are kept clear otherwise: the windows on top step down while one is open).
inline constexpr int kDialogZoneWidth = 380;
inline constexpr int kDialogZoneHeight = 160;
ScreenRect DialogZone(const ScreenRect& main);

// The gap between the main window and a window beside it, in pixels.
inline constexpr int kWindowGap = 8;

}  // namespace nv
