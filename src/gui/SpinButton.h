#pragma once
// A pair of small up and down arrows, as beside the bar chart to page it.

#include <QWidget>

class QToolButton;

namespace nv {

class SpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit SpinButton(const char* objectName, QWidget* parent = nullptr);
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
  void SetEnabled(bool up, bool down);

 signals:
  void upClicked();
  void downClicked();

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace nv
