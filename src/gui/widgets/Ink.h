#pragma once
// Texts in colours of the program's own that read on whatever palette the application has:
// an ink is shaded as little as needed to keep 4.5 : 1 against its background, and shaded
// anew when the palette changes (a dark desktop, a changed theme).

#include <QColor>
#include <QPalette>

#include "core/analysis/Colour.h"

class QWidget;

namespace nv {

inline QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}
inline Rgb ToRgb(const QColor& c) {
  const QColor rgb = c.toRgb();
  return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
          static_cast<std::uint8_t>(rgb.blue())};
}

// The ink as it reads on the background.
inline QColor Legible(const QColor& ink, const QColor& background) {
  return ToQColor(Legible(ToRgb(ink), ToRgb(background)));
}

// Draws the widget's text role in ink, shaded to read on its background role, now and after
// every change of its palette. The roles default to the widget's foreground and background.
void SetInk(QWidget* w, const QColor& ink);
void SetInk(QWidget* w, const QColor& ink, QPalette::ColorRole text,
            QPalette::ColorRole background);
// The widget's text takes its palette's own colour again (the widget has no other palette of
// its own).
void ClearInk(QWidget* w);

// A text on a background of the program's own: both fixed, so a palette's light text never
// lands on the light paper.
void SetPaper(QWidget* w, const QColor& paper, const QColor& ink, QPalette::ColorRole text,
              QPalette::ColorRole background);

}  // namespace nv
