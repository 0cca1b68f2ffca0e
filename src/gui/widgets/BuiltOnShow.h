#pragma once
// A window whose widgets are made the first time it is shown or first needed, so that
// creating the hidden windows at start-up stays cheap. Every such window is one of the
// program's secondary windows, and Esc closes it as it closes a dialog.

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace nv {

class BuiltOnShow : public QWidget {
 public:
  using QWidget::QWidget;

  void setVisible(bool visible) override {
    if (visible) EnsureBuilt();
    QWidget::setVisible(visible);
  }

 protected:
  // Reaches the window when the widget with the focus has no use for the key.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }

  void EnsureBuilt() {
    if (built_) return;
    built_ = true;
    Build();
  }
  bool IsBuilt() const { return built_; }
  // Centres the window on the screen at its first show; later shows keep where the user put it.
  void CentreOnFirstShow() {
    if (centred_) return;
    centred_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      move(screen->availableGeometry().center() - rect().center());
    }
  }
  // Makes the window's widgets; called once.
  virtual void Build() = 0;

 private:
  bool built_ = false;
  bool centred_ = false;
};

}  // namespace nv
