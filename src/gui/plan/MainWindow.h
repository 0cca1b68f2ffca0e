#pragma once
// The main window: meal grid, food finder, charts and the main menu; every other window is
// opened from it, and closing it ends the program after asking about an unsaved calculation.
// It turns its widgets' events into the core's commands on the grid's current cell, and
// repaints each of its views when the session's change notice says that what it shows
// changed.

#include <QMainWindow>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/ChartViews.h"
#include "core/analysis/DayGlance.h"
#include "core/app/Session.h"
#include "core/plan/MealEditing.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;

namespace nv {

class Shell;
class ChartArea;
class DayGlanceLine;
class FoodListBox;
class FoodPicture;
class FoodSearchField;
class MainMenu;
class MealGrid;
class MealGridModel;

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
  QLabel* unitHint() const { return unitHint_; }
  QTimer* unitHintTimer() const { return unitHintTimer_; }
  ChartArea* chartArea() const { return chartArea_; }
  DayGlanceLine* glance() const { return glance_; }
  QToolButton* mealButton(int meal) const { return mealButtons_[meal]; }
  MealGridModel* gridModel() const { return gridModel_; }

  // The plan's current cell: the grid's current row in the current meal.
  PlanCell CurrentCell() const;
  // Puts the grid's current cell at a row and column (after a load, a restored copy).
  void GoTo(int row, int col);
  // Hands a cell that is being edited over to the plan before another command runs; false
  // when its text was refused (the cell is open again and the command should not run).
  bool CommitCellEdit();
  // Adds the food selected in the food list, at row (0: the first empty row), moving the
  // rows below down when insert is set; the cursor and the keyboard go to its count.
  void AddSelectedFood(int row, bool insert);
  // "Ångra" and "Gör om": the cursor goes to the row the step acted on.
  void UndoStep();
  void RedoStep();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A calculation (.dkal) dragged from a file manager opens as "Hämta beräkning" would.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* BuildMealSide();
  QWidget* BuildFinderSide();
  QWidget* BuildMiddleRow();
  QWidget* BuildBottom();
  void ConnectGrid();
  void ShowUnitChoicesAt(int row, const QPoint& gridPos);
  void ChooseUnit(int index);
  void FilterByGroup(std::string_view word);
  void ShowUnitHint();
  void PlaceUnitHint();
  // What the change notice says changed, view by view.
  void Follow(const Change& change);
  void ShowFoodList();
  void ShowPriceAndGlance();
  void ShowDaySelector();
  void ShowMealButtons();
  void FollowMove(const std::optional<Change>& moved);

  Shell& shell_;
  Session& s_;
  Session::Subscription changes_;
  MealGridModel* gridModel_ = nullptr;
  std::vector<UnitChoice> unitChoices_;  // the unit list's items while it is shown
  PlanCell unitCell_;                    // the row the unit list is for
  bool unitHintPending_ = true;          // the hint shows once, at the first food added
  // What the small views show, so that an unchanged one is left alone.
  std::string priceText_;
  DayGlance glanceShown_;
  DaySelectorView daysShown_;
  MealButtonsView buttonsShown_;
  bool shownOnce_ = false;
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
