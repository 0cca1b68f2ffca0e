#include "core/app/PlanCommands.h"

#include "core/app/Session.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

const std::string kReplaceDayQuestion = "Dagen innehåller livsmedel. Vill du ersätta dem?"_w;
const std::string kClearDayQuestion = "Vill du ta bort alla livsmedel denna dag?"_w;

namespace {

const std::string kReadOnlyColumn = "Du kan inte ändra i denna kolumn"_w;

CellEntry Refused(std::string message) {
  return {true, std::move(message)};
}

// The typed text without blanks at either end: what goes into the food table.
std::string_view TrimmedText(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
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

}  // namespace

CellEntry EnterInCell(Session& s, const PlanCell& cell, int col, std::string_view text) {
  const bool price = col == 4;
  if ((col != 1 && col != 3 && !price) || (price && s.Person.Settings().PricesLocked)) {
    return {false, kReadOnlyColumn};
  }
  // A row without any code text takes nothing, whatever was typed.
  if (!IsFoodRow(cell.Row) || s.Doc.Row(cell).Code.empty()) return {};
  const auto number = ParseTypedNumber(text);
  if (!number) return Refused("'"_w + std::string(text) + "' är inte ett tal."_w);
  Step step(s.History);
  Status taken = col == 1   ? s.Doc.SetCount(cell, *number)
                 : col == 3 ? s.Doc.SetGrams(cell, *number)
                            : s.Doc.SetPrice(cell, *number);
  if (!taken) return Refused(taken.error());
  if (price && s.Doc.PriceWriteThrough &&
      !WritePriceThrough(s.Ref, s.Doc.Row(cell).Code, TrimmedText(text))) {
    s.Doc.PriceWriteThrough = false;
    return {false, "Priserna ändras endast temporärt."_w};
  }
  return {};
}

Result<PlanCell> AddFood(Session& s, std::string_view code, int row, bool insert) {
  if (row != 0 && !IsFoodRow(row)) return Failure(std::string());
  if (!s.Ref.Foods || !s.Ref.Foods->FindKey(code)) {
    return Failure("Livsmedel med nr " + std::string(code) + " finns ej.");
  }
  return s.Doc.AddFood(s.Doc.Day(), s.Doc.Meal(), row, insert, code, *s.Ref.Foods);
}

void SearchFoodsByName(Session& s) {
  const auto typed =
      s.Ui.InputText("Skriv ett ord att söka på (t.ex. soppa)"_wv, "Sökord+ENTER"_wv);
  if (typed) s.Finder.SearchByName(*typed);
}

void IncreaseAmount(Session& s, const PlanCell& cell) {
  if (Status ok = s.Doc.Increase(cell); !ok) s.Ui.Message(ok.error());
}

void DecreaseAmount(Session& s, const PlanCell& cell) {
  if (s.Doc.Decrease(cell)) return;
  if (s.Ui.Ask("Vill du ta bort denna rad?"_wv, Buttons::YesNo, Answer::No) == Answer::Yes) {
    s.Doc.RemoveRow(cell);
  }
}

void CopyMeal(Session& s) {
  s.Doc.CopyMeal(s.Doc.Day(), s.Doc.Meal());
  s.Ui.Message("Måltiden är nu lagrad och kan klistras in i en annan måltid."_wv);
}

void CopyDay(Session& s) {
  s.Doc.CopyDay(s.Doc.Day());
  s.Ui.Message("Dagen är nu lagrad och kan klistras in i en annan dag."_wv);
}

bool PasteDay(Session& s) {
  if (!s.Doc.HasCopiedDay()) {
    s.Ui.Message("Ingen dag är kopierad ännu."_wv);
    return false;
  }
  if (DayHoldsFood(s.Doc.Plan(), s.Doc.Day()) &&
      s.Ui.Ask(kReplaceDayQuestion, Buttons::YesNo, Answer::No) != Answer::Yes) {
    return false;
  }
  s.Doc.PasteDay(s.Doc.Day());
  return true;
}

bool ClearDay(Session& s) {
  const int day = s.Doc.Day();
  if (!DayHoldsFood(s.Doc.Plan(), day)) return false;
  if (s.Ui.Ask(kClearDayQuestion, Buttons::YesNo, Answer::No) != Answer::Yes) return false;
  s.Doc.ClearDay(day);
  return true;
}

}  // namespace nv
