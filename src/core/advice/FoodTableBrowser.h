#pragma once
// The food table browser: the whole food table nvbase100 in a grid over the session's open
// table, in code or name order, read-only until the edit password is given. Edits reach
// the table at once but the meal planning only after a restart, which the window says.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/GuidelineGroups.h"
#include "core/catalogue/ReferenceData.h"
#include "core/catalogue/TableGrid.h"

namespace nv {
class Dialogs;

// The 65 columns of nvbase100: code, name, portion, unit, groups, price, the nutrients (all
// but "Folat _mcg_" in "0.##") and the four alternative units; then nvextra's guideline
// group and extra values (companion columns, empty where unknown).
const std::vector<TableGridColumn>& FoodTableColumns();

enum class FoodTableOrder { Opened, Number, Alphabetical };

// The window's state.
struct FoodTableBrowser {
  FoodTableOrder Order = FoodTableOrder::Opened;  // neither order button pressed
  bool Unlocked = false;                          // the grid is editable
  bool PriceListVisible = true;                   // "Skriv prislista"
  bool InstructionVisible = false;                // the three-line instruction
};

// "Nummerordning" or "Alfabetisk ordning": the order and the price list button. Returns
// the name of the index to order by ("" for the primary index).
std::string ChooseFoodTableOrder(FoodTableBrowser& browser, FoodTableOrder order);

// "Ändra i livsmedelstabellen.": the edit password makes the grid editable for the rest of
// the run, shows the instruction and warns that changes cannot be undone.
bool UnlockFoodTable(Dialogs& ui, const std::string& password, FoodTableBrowser& browser);

// What a key pressed in the grid would do: move the cursor (arrows, pages, Home, End, Tab)
// or change the table.
enum class GridKey { Moves, Edits };

// A key pressed in the grid: true when it acts as usual. A key that would change the table
// while the grid is read-only shows the message that the button must be clicked first, and
// false; keys that only move always browse.
bool FoodTableKeyPress(Dialogs& ui, const FoodTableBrowser& browser, GridKey key);

// The guideline group column. A cell shows the label of the food's group: the user's choice
// kept in nvextra (a group's id or label), else the classification's for the food's name
// and agency group (empty without rules). While edited it shows the user's choice alone,
// empty for a food going by the rules.
std::string GuidelineGroupCellText(std::string_view stored, std::string_view name,
                                   std::string_view agencyGroup,
                                   const GuidelineClassification* rules, bool editing);
// A typed group, a group's label or id, as nvextra keeps it (the id); an empty text returns
// the food to the rules. Else "Okänd kostrådsgrupp: ..." naming the groups there are.
Result<std::string> GuidelineGroupInput(std::string_view typed);

// Makes nvextra ready for the browser's edits: opened into ref.Extras, made empty first in
// a directory that has none. Why not (Windows-1252) when it cannot be.
Status OpenExtrasForEditing(ReferenceData& ref, const std::filesystem::path& dbDir);

// Window texts (Windows-1252).
const std::array<std::string, 3>& FoodTableInstruction();
extern const std::string kGuidelineGroupField;       // "Kostradsgrupp", of nvextra
extern const std::string kFoodTableCaption;          // "Näring per 100 gram"
extern const std::string kFoodTableNumberOrder;      // "Nummerordning"
extern const std::string kFoodTableAlphabetical;     // "Alfabetisk ordning"
extern const std::string kFoodTableUnlockButton;     // "Ändra i livsmedelstabellen."
extern const std::string kFoodTablePriceListButton;  // "Skriv prislista"

}  // namespace nv
