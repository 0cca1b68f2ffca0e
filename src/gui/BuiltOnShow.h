#pragma once
// A window whose widgets are made the first time it is shown or first needed, so that
// creating the hidden windows at start-up stays cheap.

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
  void EnsureBuilt() {
    if (built_) return;
    built_ = true;
    Build();
  }
  bool IsBuilt() const { return built_; }
  // Makes the window's widgets; called once.
  virtual void Build() = 0;

 private:
  bool built_ = false;
};

}  // namespace nv
