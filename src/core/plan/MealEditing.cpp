#include "core/plan/MealEditing.h"

#include "core/app/EditStep.h"
#include "core/app/RecalculateAndRefresh.h"
#include "core/app/Session.h"
#include "core/catalogue/SaneValues.h"
#include "core/files/CalculationFiles.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

namespace {

constexpr int kFirstCol = 0;
constexpr int kLastCol = 4;

bool IsFoodRow(int row) {
  return row >= kFirstFoodRow && row <= kLastFoodRow;
}

// The Enter key and the amount buttons change a row that holds a code; an empty row's
// code "0" counts, only a row without any code text does not.
bool HoldsCode(const TMealRow& row) {
  return !row.Code.empty();
}

TMealRow& EditedRow(PlanDocument& doc) {
  return doc.Plan.Row(doc.Pos.CurrentDay, doc.Pos.CurrentMeal, EditRow(doc));
}

// Moves the grid's current cell, which selects it as a click would.
void MoveGridCell(Session& s, int row, int col) {
  SelectCell(s.Doc, row, col);
  s.View.SetGridCurrentCell(row, col);
}

// The price typed for a food also goes into nvbase100, exactly as typed. False when the
// write failed; a food no longer in the table is nothing to write.
bool WritePriceThrough(ReferenceData& ref, const std::string& code, std::string_view typed) {
  if (!ref.Foods) return false;
  TableStore& foods = *ref.Foods;
  if (!foods.FindKey(code)) return true;
  if (foods.Edit() && foods.SetText("kgpris", typed) && foods.Post()) return true;
  foods.Cancel();
  return false;
}

// A typed number, or nullopt after the message naming what was typed.
std::optional<float> TypedNumber(Dialogs& ui, std::string_view cellText) {
  auto n = ParseTypedNumber(cellText);
  if (!n) ui.Message("'"_w + std::string(cellText) + "' är inte ett tal."_w);
  return n;
}

// The typed text without blanks at either end: what goes into the food table.
std::string_view TrimmedText(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

bool EnterPrice(Session& s, std::string_view cellText) {
  if (s.Person.Settings.PricesLocked) {
    s.Ui.Message("Du kan inte ändra i denna kolumn"_wv);
    return true;
  }
  TMealRow& row = EditedRow(s.Doc);
  if (!HoldsCode(row)) return true;
  const auto price = TypedNumber(s.Ui, cellText);
  if (!price) return false;
  if (!InRange(*price, kMaxPricePerKg)) {
    s.Ui.Message("Priset måste ligga mellan 0 och 1 000 000 kr/kg."_w);
    return false;
  }
  EditStep step(s);
  step.WatchCurrentMeal();
  row.PricePerKg = *price;
  if (s.Doc.PriceWriteThrough && !WritePriceThrough(s.Ref, row.Code, TrimmedText(cellText))) {
    s.Ui.Message("Priserna ändras endast temporärt."_wv);
    s.Doc.PriceWriteThrough = false;
  }
  Recalculate(s);
  return true;
}

// A typed amount within what one row may hold; otherwise a message and the row unchanged,
// refused as text that is no number is.
bool TakeGrams(Dialogs& ui, TMealRow& row, double grams) {
  if (!InRange(grams, kMaxRowGrams)) {
    ui.Message("Mängden måste ligga mellan 0 och 100 000 g."_w);
    return false;
  }
  row.Grams = static_cast<float>(grams);
  return true;
}

// "120 g/port" -> 120 and "port": the grams before the first blank, the unit after "/".
void ParseUnitItem(const std::string& item, float& grams, std::string& unit) {
  const std::size_t blank = item.find(' ');
  grams = ParseNumber(std::string_view(item).substr(0, blank));
  const std::size_t slash = item.find('/');
  unit = slash == std::string::npos ? std::string() : item.substr(slash + 1);
}

std::string UnitItem(double grams, std::string_view unit) {
  return PadRight(Whole(grams), 3) + " g/" + std::string(unit);
}

}  // namespace

bool NewCalculation(Session& s) {
  EditStep step(s);
  step.WatchPlan().WatchDocument().LeavesSaved();
  if (s.Doc.Pos.Modified) {
    const Answer a =
        s.Ui.Ask("Vill du spara pågående beräkning innan ny startas?"_w, Buttons::YesNoCancel);
    if (a == Answer::Cancel) return false;
    // Work the user wanted saved is never thrown away: a cancelled or failed save stops.
    if (a == Answer::Yes && !SaveCalculation(s)) return false;
  }
  s.Doc.SetModified(false);
  s.Doc.CalcFile.clear();
  s.Doc.Pos.CurrentDay = 0;
  s.Doc.Pos.CurrentMeal = 0;
  s.Doc.Pos.CurrentMealName = kMealNames[0];
  ClearPlan(s.Doc.Plan);
  s.Doc.SetTitle(s.Person.Norm.PersonText);
  return true;
}

void NewCalculationCommand(Session& s) {
  NewCalculation(s);
  Recalculate(s);
}

int EditRow(const PlanDocument& doc) {
  return IsFoodRow(doc.Pos.CurrentRow) ? doc.Pos.CurrentRow : kFirstFoodRow;
}

void SelectCell(PlanDocument& doc, int row, int col) {
  if (!IsFoodRow(row) || col < kFirstCol || col > kLastCol) return;
  doc.Pos.CurrentRow = row;
  doc.Pos.CurrentCol = col;
}

void GridLeftClick(Session& s) {
  Recalculate(s);
  s.View.HideUnitList();
}

bool GridEnter(Session& s, std::string_view cellText) {
  switch (s.Doc.Pos.CurrentCol) {
    case 1: {
      TMealRow& row = EditedRow(s.Doc);
      if (HoldsCode(row)) {
        const auto n = TypedNumber(s.Ui, cellText);
        if (!n) return false;
        EditStep step(s);
        step.WatchCurrentMeal();
        const double unitGrams = row.UnitGrams;
        const double grams = unitGrams > 0.01 ? *n * unitGrams : 0.0;
        if (!TakeGrams(s.Ui, row, grams)) return false;
        s.Doc.SetModified(true);
      }
      Recalculate(s);
      return true;
    }
    case 3: {
      TMealRow& row = EditedRow(s.Doc);
      EditStep step(s);
      step.WatchCurrentMeal();
      if (HoldsCode(row)) {
        const auto grams = TypedNumber(s.Ui, cellText);
        if (!grams || !TakeGrams(s.Ui, row, *grams)) return false;
      }
      s.Doc.SetModified(true);
      Recalculate(s);
      return true;
    }
    case 4:
      return EnterPrice(s, cellText);
    default:
      s.Ui.Message("Du kan inte ändra i denna kolumn"_wv);
      Recalculate(s);
      return true;
  }
}

bool LeaveEditedCell(Session& s, int row, int col, std::string_view cellText) {
  if (!IsFoodRow(row) || col < kFirstCol || col > kLastCol) return true;
  const int toRow = s.Doc.Pos.CurrentRow, toCol = s.Doc.Pos.CurrentCol;
  s.Doc.Pos.CurrentRow = row;
  s.Doc.Pos.CurrentCol = col;
  if (!GridEnter(s, cellText)) return false;  // the edited cell stays current
  s.Doc.Pos.CurrentRow = toRow;
  s.Doc.Pos.CurrentCol = toCol;
  return true;
}

void AddFood(Session& s, int row, bool insert) {
  const ShownFoodList& box = s.Ref.FoodBox;
  if (box.Selected < 0 || static_cast<std::size_t>(box.Selected) >= box.Hidden.size()) return;
  if (row != 0 && !IsFoodRow(row)) return;
  EditStep step(s);
  step.WatchCurrentMeal();
  s.Doc.SetModified(true);
  if (s.Doc.UnitHintPending) {
    s.View.ShowUnitHint();
    s.Doc.UnitHintPending = false;
  }
  const int day = s.Doc.Pos.CurrentDay, meal = s.Doc.Pos.CurrentMeal;
  const int t = row == 0 ? FirstEmptyRow(s.Doc.Plan, day, meal) : row;
  s.Doc.Pos.CurrentRow = t;

  const std::string& hidden = box.Hidden[static_cast<std::size_t>(box.Selected)];
  const std::string code = hidden.substr(0, hidden.find(';'));
  // A food that is not found moves nothing: the rows are made room for only once it is.
  if (!s.Ref.Foods || !s.Ref.Foods->FindKey(code)) {
    s.Ui.Message("Livsmedel med nr " + code + " finns ej.");
    return;
  }
  if (insert) InsertRowAt(s.Doc.Plan, day, meal, t);
  TMealRow& target = s.Doc.Plan.Row(day, meal, t);
  FillRowFromFood(target, code, *s.Ref.Foods);
  target.Grams = target.UnitGrams;
  MoveGridCell(s, t, 1);
  // However the food came (OK, Enter, a double-click, the search field, a drop), the
  // keyboard goes to its count, ready for typing.
  s.View.FocusGrid();
  Recalculate(s);
}

std::vector<std::string> ShowUnitChoices(Session& s, int row) {
  s.Doc.UnitChoices.clear();
  if (!IsFoodRow(row)) {
    s.View.HideUnitList();
    return {};
  }
  MoveGridCell(s, row, s.Doc.Pos.CurrentCol);
  const TMealRow& r = s.Doc.Plan.Row(s.Doc.Pos.CurrentDay, s.Doc.Pos.CurrentMeal, row);
  std::vector<std::string>& items = s.Doc.UnitChoices;
  items.push_back(r.Name);
  for (const AltUnitEntry& alt : r.AltUnit) {
    const double grams = alt.Grams;
    if (grams <= 0.001) continue;
    items.push_back(UnitItem(grams, alt.Name));
    if (alt.Name == "dl") {
      items.push_back(UnitItem(grams / 6.6, "msk"));
      items.push_back(UnitItem(grams / 20.0, "tsk"));
    }
  }
  return items;
}

void ChooseUnit(Session& s, int index) {
  if (index > 0 && static_cast<std::size_t>(index) < s.Doc.UnitChoices.size()) {
    float grams = 0.0f;
    std::string unit;
    ParseUnitItem(s.Doc.UnitChoices[static_cast<std::size_t>(index)], grams, unit);
    const int r = EditRow(s.Doc);
    EditStep step(s);
    step.WatchCurrentMeal();
    TMealRow& row = s.Doc.Plan.Row(s.Doc.Pos.CurrentDay, s.Doc.Pos.CurrentMeal, r);
    SetShort(row.Unit, unit, kUnitLength);
    row.UnitGrams = grams;
    row.Grams = grams;
    Recalculate(s);
    MoveGridCell(s, r, 1);
    s.View.FocusGrid();
  }
  s.Doc.UnitChoices.clear();
  s.View.HideUnitList();
}

void IncreaseAmount(Session& s) {
  TMealRow& row = EditedRow(s.Doc);
  if (!HoldsCode(row)) return;
  EditStep step(s);
  step.WatchCurrentMeal();
  row.Grams = static_cast<float>(static_cast<double>(row.Grams) + 0.1 * row.UnitGrams);
  s.Doc.SetModified(true);
  Recalculate(s);
}

void DecreaseAmount(Session& s) {
  TMealRow& row = EditedRow(s.Doc);
  if (!HoldsCode(row)) return;
  const double step = 0.1 * static_cast<double>(row.UnitGrams);
  if (step >= static_cast<double>(row.Grams)) {
    if (s.Ui.Ask("Vill du ta bort denna rad?"_wv, Buttons::YesNo) == Answer::Yes) {
      RemoveCurrentRow(s);
    }
    return;
  }
  EditStep edit(s);
  edit.WatchCurrentMeal();
  row.Grams = static_cast<float>(static_cast<double>(row.Grams) - step);
  s.Doc.SetModified(true);
  Recalculate(s);
}

void RemoveCurrentRow(Session& s) {
  EditStep step(s);
  step.WatchCurrentMeal();
  RemoveRow(s.Doc.Plan, s.Doc.Pos.CurrentDay, s.Doc.Pos.CurrentMeal, EditRow(s.Doc));
  s.Doc.SetModified(true);
  Recalculate(s);
}

void SelectDay(Session& s, int day) {
  if (day < 0 || day >= kDays) return;
  s.Doc.Pos.CurrentDay = day;
  Recalculate(s);
  s.Events.RefreshMealGrid();
}

void SelectMeal(Session& s, int meal) {
  if (meal < 0 || meal >= kMeals) return;
  s.Doc.Pos.CurrentMeal = meal;
  s.Doc.Pos.CurrentMealName = kMealNames[meal];
  Recalculate(s);
  s.Events.RefreshMealGrid();
}

void CopyMeal(Session& s) {
  s.Doc.MealClipboard = s.Doc.Plan.Meal(s.Doc.Pos.CurrentDay, s.Doc.Pos.CurrentMeal);
  s.Ui.Message("Måltiden är nu lagrad och kan klistras in i en annan måltid."_wv);
}

void PasteMeal(Session& s) {
  EditStep step(s);
  step.WatchCurrentMeal();
  s.Doc.Plan.Meal(s.Doc.Pos.CurrentDay, s.Doc.Pos.CurrentMeal) = s.Doc.MealClipboard;
  Recalculate(s);
}

}  // namespace nv
