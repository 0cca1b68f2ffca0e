#pragma once
// A pair of small up and down arrows, as beside the bar chart to page it, with the page
// shown above them ("1/3").

#include <QWidget>

class QLabel;
class QToolButton;

namespace nv {

class SpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit SpinButton(const char* objectName, QWidget* parent = nullptr);
  QToolButton* downButton() const { return down_; }
  void SetEnabled(bool up, bool down);
  void SetPageText(const QString& text);
  QLabel* pageLabel() const { return page_; }

 signals:
  void upClicked();
  void downClicked();

 private:
  QLabel* page_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace nv
