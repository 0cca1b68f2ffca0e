#pragma once
// The main window: meal grid, food finder, charts and the main menu; every other window is
// opened from it, and closing it ends the program after asking about an unsaved calculation.

#include <QMainWindow>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;

namespace nv {

class Session;
class FoodPicture;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(Session& session, QWidget* parent = nullptr);

  // Widgets other parts of the shell fill.
  QTableWidget* grid() const { return grid_; }
  QListWidget* foodList() const { return foodList_; }
  QComboBox* daySelector() const { return daySelector_; }
  QComboBox* groupChoice() const { return groupChoice_; }
  QLineEdit* priceBox() const { return priceBox_; }
  QListWidget* unitList() const { return unitList_; }
  QLabel* unitHint() const { return unitHint_; }
  QWidget* chartArea() const { return chartArea_; }
  QToolButton* mealButton(int meal) const { return mealButtons_[meal]; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu();
  QWidget* BuildTopLeft();
  QWidget* BuildTopRight();
  QWidget* BuildMiddleRow();
  QWidget* BuildBottom();

  Session& s_;
  QToolButton* mealButtons_[4] = {};
  QComboBox* daySelector_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLineEdit* priceBox_ = nullptr;
  QListWidget* foodList_ = nullptr;
  QComboBox* groupChoice_ = nullptr;
  QListWidget* unitList_ = nullptr;
  QLabel* unitHint_ = nullptr;
  QTimer* unitHintTimer_ = nullptr;
  QWidget* chartArea_ = nullptr;
  FoodPicture* picture_ = nullptr;
};

}  // namespace nv
