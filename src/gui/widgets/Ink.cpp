/*
 * Stores a widget's ink and its text and background roles as dynamic properties and shades the
 * text role from them, so the ink reads on whatever background the palette gives. One shared event
 * filter re-applies the shading on each palette change, which lets the ink follow a new
 * application palette. Apply does nothing while the ink property is unset, so only SetInk arms it;
 * ClearInk removes the property and the filter and gives the widget a default palette. SetPaper
 * sets both colours once, with no filter.
 */
#include "gui/widgets/Ink.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace nv {

namespace {

constexpr const char* kInk = "nvInk";
constexpr const char* kInkText = "nvInkText";
constexpr const char* kInkBackground = "nvInkBackground";

void Apply(QWidget* w) {
  const QColor ink = w->property(kInk).value<QColor>();
  // No ink property (never set, or emptied by ClearInk) means there is nothing to shade.
  if (!ink.isValid()) return;
  const auto text = static_cast<QPalette::ColorRole>(w->property(kInkText).toInt());
  const auto background = static_cast<QPalette::ColorRole>(w->property(kInkBackground).toInt());
  QPalette p = w->palette();
  bool changed = false;
  // Active and inactive windows; a disabled text keeps the palette's resting colour.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    // Each group's ink is shaded against that group's own background, so active and inactive
    // windows can differ.
    const QColor shade = Legible(ink, p.color(group, background));
    if (p.color(group, text) != shade) {
      p.setColor(group, text, shade);
      changed = true;
    }
  }
  // Setting the palette sends another change, which then finds nothing to do.
  if (changed) w->setPalette(p);
}

// Shades the inks again when a widget's palette changes.
class InkKeeper : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The cast relies on the keeper being installed only on widgets, as SetInk does; returning
    // false lets the event go on to the widget.
    if (event->type() == QEvent::PaletteChange) Apply(static_cast<QWidget*>(watched));
    return false;
  }
};

InkKeeper* Keeper() {
  // One keeper for the whole application, made on first use and parented to qApp.
  static InkKeeper* keeper = new InkKeeper(qApp);
  return keeper;
}

}  // namespace

void SetInk(QWidget* w, const QColor& ink) {
  SetInk(w, ink, w->foregroundRole(), w->backgroundRole());
}

void SetInk(QWidget* w, const QColor& ink, QPalette::ColorRole text,
            QPalette::ColorRole background) {
  w->setProperty(kInkText, static_cast<int>(text));
  w->setProperty(kInkBackground, static_cast<int>(background));
  w->setProperty(kInk, ink);
  // Removing before installing keeps a repeated SetInk from adding the keeper a second time.
  w->removeEventFilter(Keeper());
  w->installEventFilter(Keeper());
  Apply(w);
}

void ClearInk(QWidget* w) {
  if (!w->property(kInk).isValid()) return;
  w->setProperty(kInk, QVariant());
  w->removeEventFilter(Keeper());
  w->setPalette(QPalette());
}

void SetPaper(QWidget* w, const QColor& paper, const QColor& ink, QPalette::ColorRole text,
              QPalette::ColorRole background) {
  // The background is set for every group, the text only for active and inactive, as in Apply.
  QPalette p = w->palette();
  p.setColor(background, paper);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, text, Legible(ink, paper));
  }
  w->setPalette(p);
}

}  // namespace nv
