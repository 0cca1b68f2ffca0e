/*
 * Carries out the document's commands on the plan. Each command that changes something first
 * checks its target, then opens a Step on the sink and names the change with Will before it
 * writes. The undo history therefore takes the state as it was, and the views hear of it once,
 * when the Step ends. Row edits go through Edit, which names the cell and its meal. Whole meals,
 * days and the plan go through SetMeal, SetDay and SetPlan, and the clipboard and clearing
 * commands reuse these. The Restore methods write without a step, for the undo history itself.
 */
#include "core/plan/PlanDocument.h"

#include "core/catalogue/SaneValues.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

namespace {

// The amount buttons and typed amounts change a row that holds a code; an empty row's
// code "0" counts, only a row without any code text does not.
bool HoldsCode(const TMealRow& row) {
  return !row.Code.empty();
}

// A target the row commands may act on: inside the seven days and four meals, and on a row that
// IsFoodRow accepts.
bool InPlan(const PlanCell& c) {
  return c.Day >= 0 && c.Day < kDays && c.Meal >= 0 && c.Meal < kMeals && IsFoodRow(c.Row);
}

// The one bound shared by typed and increased amounts. On failure the message goes back to the
// caller and nothing is written.
Status CheckGrams(double grams) {
  if (!InRange(grams, kMaxRowGrams))
    return Failure("Mängden måste ligga mellan 0 och 100 000 g."_w);
  return {};
}

}  // namespace

PlanDocument::PlanDocument(ChangeSink& sink) : sink_(sink), mealClipboard_(EmptyMeal()) {
  ClearPlan(plan_);
}

const TMealRow& PlanDocument::Row(const PlanCell& c) const {
  return plan_.Row(c.Day, c.Meal, c.Row);
}

void PlanDocument::SelectDay(int day) {
  if (day < 0 || day >= kDays) return;
  // A day out of range opens no step. The change names only Focus, so no meal is taken for undo
  // and ChangesTotals stays false.
  Step step(sink_);
  Change focus;
  focus.Focus = true;
  step.Will(focus);
  day_ = day;
}

void PlanDocument::SelectMeal(int meal) {
  if (meal < 0 || meal >= kMeals) return;
  Step step(sink_);
  Change focus;
  focus.Focus = true;
  step.Will(focus);
  meal_ = meal;
}

TMealRow& PlanDocument::Edit(Step& step, const PlanCell& cell) {
  // Will has to come before the caller writes through the returned reference, so that the sink
  // takes the cell's meal as it stood. The step belongs to the caller, so the write is part of it.
  step.Will(Change::AtCell(cell));
  return plan_.Row(cell.Day, cell.Meal, cell.Row);
}

Status PlanDocument::SetCount(const PlanCell& cell, double count) {
  if (!InPlan(cell) || !HoldsCode(Row(cell))) return {};
  const double unitGrams = Row(cell).UnitGrams;
  // A unit of 0.01 g or less gives 0 g whatever the count. Example: 2.5 of a 40 g unit is 100 g;
  // the bounds check and the step then come from SetGrams.
  const double grams = unitGrams > 0.01 ? count * unitGrams : 0.0;
  return SetGrams(cell, grams);
}

Status PlanDocument::SetGrams(const PlanCell& cell, double grams) {
  if (!InPlan(cell) || !HoldsCode(Row(cell))) return {};
  if (auto ok = CheckGrams(grams); !ok) return ok;
  Step step(sink_);
  Edit(step, cell).Grams = static_cast<float>(grams);
  return {};
}

Status PlanDocument::SetPrice(const PlanCell& cell, double pricePerKg) {
  if (!InPlan(cell) || !HoldsCode(Row(cell))) return {};
  if (!InRange(pricePerKg, kMaxPricePerKg)) {
    return Failure("Priset måste ligga mellan 0 och 1 000 000 kr/kg."_w);
  }
  Step step(sink_);
  Edit(step, cell).PricePerKg = static_cast<float>(pricePerKg);
  return {};
}

// Unlike the amount setters, this also acts on a row without a code. The amount becomes one unit:
// choosing "120 g/port" sets both UnitGrams and Grams to 120.
void PlanDocument::SetUnit(const PlanCell& cell, std::string_view unit, float grams) {
  if (!InPlan(cell)) return;
  Step step(sink_);
  TMealRow& row = Edit(step, cell);
  SetShort(row.Unit, unit, kUnitLength);
  row.UnitGrams = grams;
  row.Grams = grams;
}

Status PlanDocument::Increase(const PlanCell& cell) {
  if (!InPlan(cell) || !HoldsCode(Row(cell))) return {};
  const TMealRow& now = Row(cell);
  // Example: 150 g of a 40 g unit becomes 154 g.
  const double grams = static_cast<double>(now.Grams) + 0.1 * now.UnitGrams;
  // The bounds of a typed amount: past them a saved calculation would not read back.
  if (Status ok = CheckGrams(grams); !ok) return ok;
  Step step(sink_);
  Edit(step, cell).Grams = static_cast<float>(grams);
  return {};
}

bool PlanDocument::Decrease(const PlanCell& cell) {
  if (!InPlan(cell) || !HoldsCode(Row(cell))) return true;
  const TMealRow& now = Row(cell);
  const double tenth = 0.1 * static_cast<double>(now.UnitGrams);
  // Example: with a 40 g unit the tenth is 4 g, so 10 g becomes 6 g. At 4 g or less this returns
  // false, so the amount never reaches zero here.
  if (tenth >= static_cast<double>(now.Grams)) return false;
  Step step(sink_);
  TMealRow& row = Edit(step, cell);
  row.Grams = static_cast<float>(static_cast<double>(row.Grams) - tenth);
  return true;
}

void PlanDocument::RemoveRow(const PlanCell& cell) {
  if (!InPlan(cell)) return;
  Step step(sink_);
  // Named before the removal, so the undo history keeps the meal with the row still in it.
  step.Will(Change::AtCell(cell));
  nv::RemoveRow(plan_, cell.Day, cell.Meal, cell.Row);
}

PlanCell PlanDocument::AddFood(int day, int meal, int row, bool insert, std::string_view code,
                               const RecordView& food) {
  // Row 0 asks for the first empty row. InPlan then checks the result, and a cell outside the plan
  // comes back unchanged with no step opened.
  const PlanCell cell{day, meal, row == 0 ? FirstEmptyRow(plan_, day, meal) : row};
  if (!InPlan(cell)) return cell;
  Step step(sink_);
  step.Will(Change::AtCell(cell));
  // The meal was named before the insert, so undo gets it back as it was before the rows moved
  // down.
  if (insert) InsertRowAt(plan_, day, meal, cell.Row);
  TMealRow& target = plan_.Row(day, meal, cell.Row);
  FillRowFromFood(target, code, food);
  // The amount starts as one unit of the food, whose grams FillRowFromFood has just set.
  target.Grams = target.UnitGrams;
  return cell;
}

void PlanDocument::CopyMeal(int day, int meal) {
  // Copies only to the clipboard: no step, so nothing to undo or repaint.
  mealClipboard_ = plan_.Meal(day, meal);
}

void PlanDocument::PasteMeal(int day, int meal) {
  SetMeal(day, meal, mealClipboard_);
}

void PlanDocument::CopyDay(int day) {
  dayClipboard_ = plan_.Days[day];
}

void PlanDocument::PasteDay(int day) {
  // Before any CopyDay this does nothing, whereas PasteMeal before any copy pastes the EmptyMeal
  // the constructor stored.
  if (dayClipboard_) SetDay(day, *dayClipboard_);
}

void PlanDocument::ClearDay(int day) {
  // The clearing is done on a copy and written back through SetDay, so clearing the whole day is
  // one undoable step.
  PlanDay emptied = plan_.Days[day];
  for (PlanMeal& meal : emptied) {
    for (TMealRow& row : meal) ClearRow(row);
  }
  SetDay(day, emptied);
}

void PlanDocument::SetMeal(int day, int meal, const PlanMeal& rows) {
  if (day < 0 || day >= kDays || meal < 0 || meal >= kMeals) return;
  Step step(sink_);
  step.Will(Change::OfMeal(day, meal));
  plan_.Meal(day, meal) = rows;
}

void PlanDocument::SetDay(int day, const PlanDay& meals) {
  if (day < 0 || day >= kDays) return;
  Step step(sink_);
  step.Will(Change::OfDay(day));
  plan_.Days[day] = meals;
}

void PlanDocument::SetPlan(const TDietPlan& plan) {
  Step step(sink_);
  step.Will(Change::OfPlan());
  plan_ = plan;
}

void PlanDocument::SetTitle(std::string title) {
  // The same title again opens no step, so the views hear nothing and the undo history gets no
  // entry.
  if (title == title_) return;
  Step step(sink_);
  Change c;
  c.Title = true;
  step.Will(c);
  title_ = std::move(title);
}

void PlanDocument::SetFile(std::filesystem::path file) {
  if (file == file_) return;
  Step step(sink_);
  Change c;
  c.Title = true;
  step.Will(c);
  file_ = std::move(file);
}

void PlanDocument::RestorePosition(int day, int meal) {
  // Each value is checked on its own: one out of range keeps the current day or meal, while the
  // other one is still applied.
  if (day >= 0 && day < kDays) day_ = day;
  if (meal >= 0 && meal < kMeals) meal_ = meal;
}

void PlanDocument::RestoreTitleAndFile(std::string title, std::filesystem::path file) {
  title_ = std::move(title);
  file_ = std::move(file);
}

bool DayHoldsFood(const TDietPlan& plan, int day) {
  // Looks only at rows kFirstFoodRow..kLastFoodRow of each meal, and stops at the first row that
  // IsEmptyRow rejects.
  for (int m = 0; m < kMeals; ++m) {
    for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
      if (!IsEmptyRow(plan.Row(day, m, r))) return true;
    }
  }
  return false;
}

}  // namespace nv
