/*
 * Applies the placement rules to live Qt windows through an event filter that Watch installs. A
 * window's first Show places it, from saved geometry or from PlaceBeside or PlaceNear. Hide and
 * RememberOpen save geometry into settings under a key built from the objectName. Modal blocking
 * toggles stay-on-top. A property marks a placed window, so placement happens once and only placed
 * windows are saved.
 */
#include "gui/app/WindowPlaces.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include "gui/app/WindowPlacement.h"

namespace nv {

namespace {

constexpr const char* kPlacedProperty = "nutrivalPlaced";

ScreenRect ToRect(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}
QRect ToQRect(const ScreenRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

// Windows with the same objectName share one settings key, so each watched window needs its own
// name.
QString Key(const QWidget* window) {
  return "fonster/" + window->objectName();
}

}  // namespace

WindowPlaces::WindowPlaces(QObject* parent) : QObject(parent) {}

void WindowPlaces::Watch(QWidget* window, bool beside) {
  if (!window) return;
  window->installEventFilter(this);
  // Held as QPointer, so a destroyed window reads as null and is skipped.
  watched_.emplace_back(window);
  if (beside) beside_.emplace_back(window);
}

void WindowPlaces::RememberOpen() {
  for (const auto& w : watched_) {
    if (w && w->isVisible()) Remember(w);
  }
}

QRect WindowPlaces::AvailableArea(const QWidget* window) {
  const QScreen* screen = window ? window->screen() : nullptr;
  // Falls back to the primary screen for a null window or one without a screen, and to an empty
  // rectangle when there is no screen at all.
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QWidget*>(watched);
  if (window && window->isWindow()) {
    // Shown the first time: the window takes its own place first (some centre themselves),
    // then is placed here, before it reaches the screen.
    if (event->type() == QEvent::Show && !window->property(kPlacedProperty).toBool()) {
      window->setProperty(kPlacedProperty, true);
      // The window handles the Show itself before it is placed, so its own positioning is
      // overridden. Returning true stops a second delivery.
      static_cast<QObject*>(window)->event(event);
      Place(window);
      return true;
    }
    // Blocked and unblocked events still go on to the window; StepDown only changes windows kept
    // on top.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
      StepDown(window, event->type() == QEvent::WindowBlocked);
    }
    if (event->type() == QEvent::Hide) {
      Remember(window);
    }
  }
  return QObject::eventFilter(watched, event);
}

QRect WindowPlaces::FrameOf(const QWidget* window) const {
  const QRect frame = window->frameGeometry();
  // Estimated only when frame and client geometry are equal, meaning no decoration yet, and a
  // different main window exists to copy from. Example: main frame 8 wider on each side, 30 taller
  // on top and 8 below: a client of 400 by 300 gets a frame of 416 by 338.
  if (frame != window->geometry() || !main_ || main_ == window) return frame;
  // Not yet on the screen, the window has no frame: it will get one like the main window's.
  const QRect mainFrame = main_->frameGeometry();
  const QRect mainClient = main_->geometry();
  return frame.adjusted(mainFrame.left() - mainClient.left(), mainFrame.top() - mainClient.top(),
                        mainFrame.right() - mainClient.right(),
                        mainFrame.bottom() - mainClient.bottom());
}

void WindowPlaces::MoveFrameTo(QWidget* window, const QRect& frame) const {
  const QRect now = FrameOf(window);
  const QRect client = window->geometry();
  // The client area, which a window manager places exactly also before the window has a
  // frame; a moved frame position lands a title bar's height off under some.
  window->setGeometry(frame.adjusted(client.left() - now.left(), client.top() - now.top(),
                                     client.right() - now.right(), client.bottom() - now.bottom()));
}

void WindowPlaces::Place(QWidget* window) {
  bool restored = false;
  if (settings_) {
    const QByteArray saved = settings_->value(Key(window)).toByteArray();
    // A saved value that restoreGeometry rejects counts as not restored, and the window is placed
    // as new.
    restored = !saved.isEmpty() && window->restoreGeometry(saved);
  }
  QRect frame = FrameOf(window);
  const bool beside =
      std::find(beside_.begin(), beside_.end(), QPointer<QWidget>(window)) != beside_.end();
  // Beside placement needs a visible main window; otherwise, and for a restored window, only the
  // final fit applies.
  if (!restored && beside && main_ && main_->isVisible()) {
    std::vector<ScreenRect> taken;
    for (const auto& other : beside_) {
      if (other && other != window && other->isVisible())
        taken.push_back(ToRect(other->frameGeometry()));
    }
    std::vector<ScreenRect> keep;
    for (const auto& part : keepClear_) {
      if (part && part->isVisible())
        keep.push_back(ToRect(QRect(part->mapToGlobal(QPoint(0, 0)), part->size())));
    }
    frame = ToQRect(PlaceBeside(ToRect(main_->frameGeometry()), frame.width(), frame.height(),
                                ToRect(AvailableArea(main_)), taken, keep));
  } else if (!restored && main_ && main_ != window && main_->isVisible()) {
    // Without a visible menu bar, menuBottom is the client top, so only the title bar is kept
    // clear.
    int menuBottom = main_->geometry().top();
    if (auto* mw = qobject_cast<QMainWindow*>(main_.data()); mw && mw->menuBar()->isVisible()) {
      menuBottom = mw->menuBar()->mapToGlobal(QPoint(0, mw->menuBar()->height())).y();
    }
    frame = ToQRect(PlaceNear(ToRect(main_->frameGeometry()), frame.width(), frame.height(),
                              ToRect(AvailableArea(main_)), menuBottom));
  }
  // Every path ends in this fit, which also pulls a restored geometry lying partly outside the
  // screen's available area back inside.
  const QRect fitted = ToQRect(FitInside(ToRect(frame), ToRect(AvailableArea(window))));
  // Moved only when the frame differs, so a window that already fits is left as it is.
  if (fitted != FrameOf(window)) MoveFrameTo(window, fitted);
}

void WindowPlaces::StepDown(QWidget* window, bool down) {
  if (!(window->windowFlags() & Qt::WindowStaysOnTopHint)) return;
  // On the native window only: the widget keeps its own flags and is not made anew.
  if (QWindow* native = window->windowHandle()) native->setFlag(Qt::WindowStaysOnTopHint, !down);
  if (down) {
    // Raising the active modal dialog after stepping down puts it above the window just lowered.
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->raise();
  }
}

void WindowPlaces::Remember(QWidget* window) {
  // Nothing is saved for a window never placed, so one hidden before its first show keeps its
  // earlier saved geometry.
  if (settings_ && window->property(kPlacedProperty).toBool()) {
    settings_->setValue(Key(window), window->saveGeometry());
  }
}

}  // namespace nv
