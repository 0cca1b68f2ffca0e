/*
 * Test double for both ModelEvents and ViewIntents that appends the name of every call to calls
 * and the cell of each SetGridCurrentCell to gridCells. Tests ask what happened through Saw and
 * Recalculations and reset both lists with Clear between steps.
 */
#pragma once
// Model events and view intents, recorded in the order they came.

#include <string>
#include <vector>

#include "core/app/ModelEvents.h"
#include "core/app/ViewIntents.h"

namespace nv::test {

class RecordingSink : public ModelEvents, public ViewIntents {
 public:
  std::vector<std::string> calls;
  std::vector<std::pair<int, int>> gridCells;

  void RefreshMealGrid() override { calls.push_back("RefreshMealGrid"); }
  void RefreshChartTitle() override { calls.push_back("RefreshChartTitle"); }
  void RefreshCharts() override { calls.push_back("RefreshCharts"); }
  void RefreshEnergyChart() override { calls.push_back("RefreshEnergyChart"); }
  void RefreshSaltWindow() override { calls.push_back("RefreshSaltWindow"); }
  void RefreshDaySelector() override { calls.push_back("RefreshDaySelector"); }
  void RefreshMealButtons() override { calls.push_back("RefreshMealButtons"); }
  void RefreshNumbersWindow() override { calls.push_back("RefreshNumbersWindow"); }
  void HideUnitList() override { calls.push_back("HideUnitList"); }
  void ShowUnitHint() override { calls.push_back("ShowUnitHint"); }
  // gridCells holds only these calls, so its entries pair up by order with the SetGridCurrentCell
  // names in calls.
  void SetGridCurrentCell(int row, int col) override {
    calls.push_back("SetGridCurrentCell");
    gridCells.emplace_back(row, col);
  }
  void FocusGrid() override { calls.push_back("FocusGrid"); }

  // How many recalculations ran since the last Clear (each ends with the numbers window).
  int Recalculations() const {
    int n = 0;
    for (const auto& c : calls) n += c == "RefreshNumbersWindow" ? 1 : 0;
    return n;
  }
  bool Saw(const std::string& call) const {
    for (const auto& c : calls) {
      if (c == call) return true;
    }
    return false;
  }
  // Emptying both lists makes Saw and Recalculations look only at calls made after this point.
  void Clear() {
    calls.clear();
    gridCells.clear();
  }
};

}  // namespace nv::test
