#pragma once
// Where a command wants the user's attention next: the keyboard focus, the current cell of
// the plan, the unit choices and their hint. Kept apart from ModelEvents because nothing in
// the document changes; headless runs ignore them (the default does nothing).

namespace nv {

class ViewIntents {
 public:
  virtual ~ViewIntents() = default;
  virtual void FocusFoodList() {}                       // the food list takes the keyboard
  virtual void HideUnitList() {}                        // the unit choices go away
  virtual void ShowUnitHint() {}                        // the hint on choosing a unit, for a while
  virtual void SetGridCurrentCell(int row, int col) {}  // the plan's current cell on screen
  virtual void FocusGrid() {}                           // the plan takes the keyboard
};

}  // namespace nv
