#pragma once
// The meal grid's commands that need more than the plan document: typing into a cell
// (the price lock, the food table that takes a typed price), adding a food from the food
// table, and the commands that ask first or tell what they did. Each is one step.

#include <optional>
#include <string>
#include <string_view>

#include "core/ports/Change.h"
#include "core/text/Result.h"

namespace nv {
class Session;

// What became of a typed cell: taken or refused, and the message to show about it (empty:
// none). A refused text is typed again: the cell opens with it.
struct CellEntry {
  bool Refused = false;
  std::string Message;
};

// Text typed into column col (0..4) of a plan row, handed over by Enter or by leaving the
// cell: "Antal" (1) takes a count, "Gram" (3) grams, "kr/kg" (4) a price, which also goes
// into the food table unless prices are locked. A text that is not a number, or a value
// outside what a row can hold, is refused with the message naming it and changes nothing.
// The other columns take nothing ("Du kan inte ändra i denna kolumn").
CellEntry EnterInCell(Session& session, const PlanCell& cell, int col, std::string_view text);

// The food with this code from the food table into the current meal: at row (1..29), or
// the first empty row when row is 0, the rows below moved down first when insert is set
// (a drop). The cell it went into; the message when the table has no such food.
Result<PlanCell> AddFood(Session& session, std::string_view code, int row, bool insert);

// "Sök livsmedel på namn": asks for a word ("Skriv ett ord att söka på (t.ex. soppa)") and
// lists the foods whose names hold it. Cancel or an empty word changes nothing.
void SearchFoodsByName(Session& session);

// "Öka": a tenth of the unit more; past the bounds of a typed amount, their message.
void IncreaseAmount(Session& session, const PlanCell& cell);

// "Minska": a tenth of the unit less; when that would reach 0, asks whether to remove the
// row ("Vill du ta bort denna rad?") and removes it on Yes.
void DecreaseAmount(Session& session, const PlanCell& cell);

// "Kopiera denna måltid" and "Kopiera dag" keep the current meal or day and say so.
void CopyMeal(Session& session);
void CopyDay(Session& session);
// "Klistra in dag": the copied day into the current day, asking first when the day holds
// food. False when nothing was copied yet or the user said no.
bool PasteDay(Session& session);
// "Töm dag": empties every meal of the current day after asking. False when the day holds
// no food or the user said no.
bool ClearDay(Session& session);

// The questions before a paste replaces food, and before a day is emptied.
extern const std::string kReplaceDayQuestion;  // "Dagen innehåller livsmedel. ..."
extern const std::string kClearDayQuestion;

}  // namespace nv
