#pragma once
// The main window: meal grid, food finder, charts and the main menu; every other window is
// opened from it, and closing it ends the program after asking about an unsaved calculation.
// It turns its widgets' events into the core's commands and paints the core's views.

#include <QMainWindow>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;

namespace nv {

class Session;
class Shell;
class ChartArea;
class DayGlanceLine;
class FoodListBox;
class FoodPicture;
class FoodSearchField;
class MainMenu;
class MealGrid;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Shell& shell, QWidget* parent = nullptr);

  MealGrid* grid() const { return grid_; }
  FoodListBox* foodList() const { return foodList_; }
  FoodSearchField* searchField() const { return searchField_; }
  QComboBox* daySelector() const { return daySelector_; }
  QComboBox* groupChoice() const { return groupChoice_; }
  QLineEdit* priceBox() const { return priceBox_; }
  QListWidget* unitList() const { return unitList_; }
  QLabel* unitHint() const { return unitHint_; }
  QTimer* unitHintTimer() const { return unitHintTimer_; }
  ChartArea* chartArea() const { return chartArea_; }
  DayGlanceLine* glance() const { return glance_; }
  QToolButton* mealButton(int meal) const { return mealButtons_[meal]; }

  // The refresh steps of the main window.
  void RefreshMealGrid();
  void RefreshChartTitle();
  void RefreshCharts();
  void RefreshDaySelector();
  void RefreshMealButtons();

  // What the core asks of the widgets.
  void ShowFoodList();
  void FocusFoodList();
  void HideUnitList();
  void ShowUnitHint();
  void SetGridCurrentCell(int row, int col);
  void FocusGrid();
  // Hands a cell that is being edited over to the plan before another command runs; false
  // when its text was refused (the cell is open again and the command should not run).
  bool CommitCellEdit();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* BuildMealSide();
  QWidget* BuildFinderSide();
  QWidget* BuildMiddleRow();
  QWidget* BuildBottom();
  void ConnectGrid();
  void ConnectCharts();
  void ShowUnitChoicesAt(int row, const QPoint& gridPos);
  void PlaceUnitHint();

  Shell& shell_;
  Session& s_;
  QWidget* client_ = nullptr;  // the window's content, inside a scroll area
  MainMenu* menu_ = nullptr;
  QToolButton* mealButtons_[4] = {};
  QButtonGroup* mealGroup_ = nullptr;
  QComboBox* daySelector_ = nullptr;
  MealGrid* grid_ = nullptr;
  QLineEdit* priceBox_ = nullptr;
  FoodListBox* foodList_ = nullptr;
  FoodSearchField* searchField_ = nullptr;
  QLabel* hits_ = nullptr;
  QComboBox* groupChoice_ = nullptr;
  QListWidget* unitList_ = nullptr;
  QLabel* unitHint_ = nullptr;
  QTimer* unitHintTimer_ = nullptr;
  ChartArea* chartArea_ = nullptr;
  DayGlanceLine* glance_ = nullptr;
  FoodPicture* picture_ = nullptr;
};

}  // namespace nv
