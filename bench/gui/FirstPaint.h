#pragma once
// Ends a probe's event loop right after a window's first paint: the paint event of the
// window itself comes first, its children are painted in the same pass, and the posted
// quit runs after it.

#include <QApplication>
#include <QEvent>
#include <QTimer>

class QuitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return false;
  }

 private:
  bool seen_ = false;
};
