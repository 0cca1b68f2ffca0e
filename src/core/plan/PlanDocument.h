#pragma once
// The calculation being edited: the plan, the current day and meal (where a food goes and
// what the analysis shows), the clipboards, the title and the calculation's file. What the
// user does to it is an operation with an explicit target, each run as one step of the
// session: undoable, recalculated once and told to the views once.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/RecordView.h"
#include "core/plan/DietPlan.h"
#include "core/ports/Change.h"
#include "core/text/Result.h"

namespace nv {

using PlanDay = std::array<PlanMeal, kMeals>;

class PlanDocument {
 public:
  explicit PlanDocument(ChangeSink& sink);
  PlanDocument(const PlanDocument&) = delete;
  PlanDocument& operator=(const PlanDocument&) = delete;

  const TDietPlan& Plan() const { return plan_; }
  const TMealRow& Row(const PlanCell& cell) const;
  const PlanMeal& Meal(int day, int meal) const { return plan_.Meal(day, meal); }

  // The current day (0..6) and meal (0..3), and a row of the current meal.
  int Day() const { return day_; }
  int Meal() const { return meal_; }
  const std::string& MealName() const { return kMealNames[meal_]; }
  PlanCell CellAt(int row) const { return {day_, meal_, row}; }
  void SelectDay(int day);
  void SelectMeal(int meal);

  // The amounts of a row that holds a food code ("0" of an empty row counts; a row without
  // any code text is left alone). A value outside what a row can hold is refused with the
  // message saying so, and nothing changes.
  Status SetCount(const PlanCell& cell, double count);  // in the row's unit
  Status SetGrams(const PlanCell& cell, double grams);
  Status SetPrice(const PlanCell& cell, double pricePerKg);
  // A unit of the unit list: the row's unit, its grams and the amount of one such unit.
  void SetUnit(const PlanCell& cell, std::string_view unit, float grams);
  // "Öka": a tenth of the unit more, refused past the bounds of a typed amount. "Minska": a
  // tenth less; false (and nothing changed) when that would reach 0, which removes the row
  // instead.
  Status Increase(const PlanCell& cell);
  bool Decrease(const PlanCell& cell);
  void RemoveRow(const PlanCell& cell);

  // A food of the food table into a meal with one unit as its amount: at row, or the first
  // empty row when row is 0; the rows below move down first when insert is set (a drop).
  // The row it went into.
  PlanCell AddFood(int day, int meal, int row, bool insert, std::string_view code,
                   const RecordView& food);

  // "Kopiera denna måltid" / "Klistra in måltid", "Kopiera dag" / "Klistra in dag" and
  // "Töm dag". A paste before any copy pastes empty meals; HasCopiedDay tells.
  void CopyMeal(int day, int meal);
  void PasteMeal(int day, int meal);
  void CopyDay(int day);
  bool HasCopiedDay() const { return dayClipboard_.has_value(); }
  void PasteDay(int day);
  void ClearDay(int day);

  // Whole meals and the whole plan at once: a recipe, fitted portions, a file, a new
  // calculation.
  void SetMeal(int day, int meal, const PlanMeal& rows);
  void SetDay(int day, const PlanDay& meals);
  void SetPlan(const TDietPlan& plan);

  // The main window's title, and the calculation's file (.dkal; empty: none yet).
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  const std::filesystem::path& File() const { return file_; }
  void SetFile(std::filesystem::path file);
  // The calculation as it stands (or as the open step leaves it) is what its file holds:
  // a save, a load, a new calculation.
  void MarkSaved() { sink_.MarkSaved(); }

  // Whether a typed price still goes into the food table as well: after a failed write
  // prices change only in the plan for the rest of the run.
  bool PriceWriteThrough = true;

  // For the undo history only: state put back as it was, without a step or a notice.
  void RestoreRow(const PlanCell& cell, const TMealRow& row) {
    plan_.Row(cell.Day, cell.Meal, cell.Row) = row;
  }
  void RestorePosition(int day, int meal);
  void RestoreTitleAndFile(std::string title, std::filesystem::path file);

 private:
  // The row a command acts on, opened as one step.
  TMealRow& Edit(Step& step, const PlanCell& cell);

  ChangeSink& sink_;
  TDietPlan plan_{};
  int day_ = 0;
  int meal_ = 0;
  PlanMeal mealClipboard_;
  std::optional<PlanDay> dayClipboard_;
  std::string title_;
  std::filesystem::path file_;
};

// True when some meal of the day holds a food in rows 1..29.
bool DayHoldsFood(const TDietPlan& plan, int day);

}  // namespace nv
