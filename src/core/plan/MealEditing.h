#pragma once
// The editing commands of the meal grid, on the session's plan: adding foods, typing counts,
// grams and prices, the unit list, "Öka", "Minska", "Ta bort rad", the day and meal, the
// meal clipboard and a new calculation. Each change ends with a recalculation.
//
// Before any cell has been selected or filled (CurrentRow 0) the grid shows row 1 as its
// current row, so the row commands and the Enter key act on row 1 then: the user acts on
// the row the grid marks.

#include <string>
#include <string_view>
#include <vector>

namespace nv {
class Session;
class PlanDocument;

// Asks to save unsaved changes (Yes saves, Cancel stops: false), then empties the plan,
// returns to the first day and meal and sets the title to the person text.
bool NewCalculation(Session& session);
// "Ny beräkning": NewCalculation, then a recalculation.
void NewCalculationCommand(Session& session);

// The row of the current meal the row commands act on: CurrentRow, or 1 while it is 0.
int EditRow(const PlanDocument& doc);

// A cell of the grid was selected (by mouse, keys or the program): row 0..29, column 0..4.
void SelectCell(PlanDocument& doc, int row, int col);
// A left click in the grid: recalculation; the unit list is hidden.
void GridLeftClick(Session& session);
// The Enter key in the grid's current cell, whose text is cellText; by CurrentCol. A typed
// count, gram amount or price that is not a number is refused with a message naming it and
// changes nothing: false, and the cell is to be opened again with the typed text.
bool GridEnter(Session& session, std::string_view cellText);
// An edited cell (row 1..29, column 0..4) was left another way than by Enter (Tab, a click
// elsewhere, another day or meal, closing): its text is applied as Enter applies it, and the
// current cell stays where the user went. False when the text was refused, with the edited
// cell current again.
bool LeaveEditedCell(Session& session, int row, int col, std::string_view cellText);

// Puts the food selected in the food list into the current meal: at row, or the first
// empty row when row is 0; moving the rows below down first when insert is set (a drop).
// The grid's cursor and the keyboard go to the new row's count.
void AddFood(Session& session, int row, bool insert);

// The unit list's top, in the main window, lies this far below the mouse's position
// within the grid.
constexpr int kUnitListOffset = 36;

// The right-click unit list of a grid row: its items (the food's name first, then each
// alternative unit, and tablespoon and teaspoon after a decilitre). Empty (and nothing
// shown) for the header row or outside the food rows.
std::vector<std::string> ShowUnitChoices(Session& session, int row);
// A click on item index of the unit list: any item but the first sets the current row's
// unit to it. The list is hidden in every case.
void ChooseUnit(Session& session, int index);

// "Öka", "Minska" (asks before removing when the step would reach 0) and "Ta bort rad".
void IncreaseAmount(Session& session);
void DecreaseAmount(Session& session);
void RemoveCurrentRow(Session& session);

// The day selector (day 0..6) and the meal buttons (meal 0..3).
void SelectDay(Session& session, int day);
void SelectMeal(Session& session, int meal);

// "Kopiera denna måltid" and "Klistra in måltid".
void CopyMeal(Session& session);
void PasteMeal(Session& session);

}  // namespace nv
