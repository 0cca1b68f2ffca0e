#pragma once
// What changed in the session, for whoever shows it. Recalculate ends with the eight
// refresh steps, in their fixed order; the other events say which part of the document
// changed. The GUI repaints from the core's view models; the default ignores them
// (headless runs).

#include <string_view>

namespace nv {

class ModelEvents {
 public:
  virtual ~ModelEvents() = default;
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
  // The food list holds other foods (a group, a search, a new table).
  virtual void FoodListChanged() {}
  // The person's activities or the activity norm changed.
  virtual void ActivitiesChanged() {}
};

}  // namespace nv
