#pragma once
// What the core asks the views to do. Recalculate ends with the eight refresh steps, in
// their fixed order; commands also report a new window title. The GUI implements it by
// repainting from the core's view models; the default does nothing (headless runs).

#include <string_view>

namespace nv {

class RefreshSink {
 public:
  virtual ~RefreshSink() = default;
  // The refresh steps, called by Recalculate in this order.
  virtual void RefreshMealGrid() {}
  virtual void RefreshChartTitle() {}
  virtual void RefreshCharts() {}
  virtual void RefreshEnergyChart() {}
  virtual void RefreshSaltWindow() {}
  virtual void RefreshDaySelector() {}
  virtual void RefreshMealButtons() {}
  virtual void RefreshNumbersWindow() {}
  // The main window's title changed (Session::ShownTitle).
  virtual void TitleChanged(std::string_view title) {}
  // The calculation changed, was saved or went back: its recovery copy is due.
  virtual void CalculationChanged() {}

  // What commands ask of the widgets beyond the refresh steps.
  virtual void FoodListChanged() {}                     // ListBoxLivs was refilled
  virtual void FocusFoodList() {}                       // ListBoxLivs gets the keyboard focus
  virtual void HideUnitList() {}                        // ListBoxVikter is hidden
  virtual void ShowUnitHint() {}                        // MemoHogerklick shown, its timer runs
  virtual void SetGridCurrentCell(int row, int col) {}  // the meal grid's current cell
  virtual void FocusGrid() {}                           // the meal grid gets the keyboard focus
  virtual void ActivitiesChanged() {}                   // the activity window's content changed
};

}  // namespace nv
