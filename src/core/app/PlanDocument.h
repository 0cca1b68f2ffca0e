#pragma once
// The calculation being edited: the plan with its editing position, the clipboards, the
// undo history, its file, title and unsaved mark. The title and the mark are changed only
// through SetTitle and SetModified, which tell the model events, so no command can change
// them and leave the window title stale.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/app/EditHistory.h"
#include "core/app/ModelEvents.h"
#include "core/plan/DietPlan.h"

namespace nv {

class PlanDocument {
 public:
  explicit PlanDocument(ModelEvents& events);
  PlanDocument(const PlanDocument&) = delete;
  PlanDocument& operator=(const PlanDocument&) = delete;

  TDietPlan Plan{};
  EditPosition Pos{};
  PlanMeal MealClipboard = EmptyMeal();
  std::optional<std::array<PlanMeal, kMeals>> DayClipboard;  // "Kopiera dag", once used
  bool UnitHintPending = true;
  bool PriceWriteThrough = true;
  std::vector<std::string> UnitChoices;  // the units offered while the choice is open
  // The calculation's file (.dkal): set by a load and a save, empty after a new calculation.
  std::filesystem::path CalcFile;
  EditHistory History;
  // Where unsaved work is kept against a crash; empty: nowhere (tests, the command-line tool).
  std::filesystem::path RecoveryFile;

  // The unsaved mark (Pos.Modified), set or cleared by a command: the title shows it, and
  // the events hear of every change. ShowModified leaves the history out of it.
  void SetModified(bool modified);
  void ShowModified(bool modified);

  // The main window's title; shown with a leading "*" while there are unsaved changes.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  std::string ShownTitle() const;

 private:
  ModelEvents& events_;
  std::string title_;
};

}  // namespace nv
