#pragma once
// The settings window: the meals' shares of the daily requirement and the ideal energy
// distribution (nutrival.para, changed behind the built-in password), and the price lock
// (prisPassword.txt, switched by "JA" and "NEJ" behind their passwords).

#include <array>
#include <string>
#include <string_view>

namespace nv {
class Session;
struct PersonRecords;

constexpr int kSettingsCells = 10;
constexpr int kMealShareCells = 4;

// The settings as typed: the ten cells in file order (meal grid rows 1..4, then energy grid
// rows 1..6: protein, fat, carbohydrate, monounsaturated, polyunsaturated, saturated), the
// grids' lock and the price status label.
struct SettingsCells {
  std::array<std::string, kSettingsCells> Texts{};
  bool Unlocked = false;  // grids editable and "Verkställ" shown
  std::string PriceStatus;
};

// What the window's grids show besides the cells: row names and column titles.
struct SettingsGridLabels {
  std::array<std::string, kSettingsCells> RowNames;  // "Frukost" .. "Mättat fett"
  std::array<std::string, kSettingsCells> Defaults;  // "25" .. "10"
  std::string MealTitle;                             // "% av dagbehovet"
  std::string EnergyTitle;                           // "Ideal energi%"
  std::array<std::string, 2> MealHeading;            // the blue texts above the grids
  std::array<std::string, 2> EnergyHeading;
  std::string PriceQuestion;  // "Vill du att det ska gå att ändra priser?"
};
const SettingsGridLabels& SettingsLabels();

// The window's creation: default cells, then nutrival.para (silently skipped when it
// cannot be read), the settings from the cells and a recalculation; then the price lock
// from prisPassword.txt.
void LoadSettings(Session& session);

// "Ändra": the built-in password unlocks the grids for the rest of the run.
bool UnlockSettings(Session& session);

// A typed cell (0..9 in file order) while the grids are unlocked; false otherwise.
bool SetSettingsCell(PersonRecords& person, int cell, std::string_view text);

// "Verkställ": the settings from the cells, a recalculation, then nutrival.para rewritten.
// Does nothing (false) while the grids are locked. False also when the file could not be
// written: the message has been shown and the new settings are in use all the same.
bool ApplySettings(Session& session);

// "JA" (EditPassword) unlocks prices; "NEJ" (the built-in password) locks them. True when
// the password matched.
bool UnlockPrices(Session& session);
bool LockPrices(Session& session);

}  // namespace nv
