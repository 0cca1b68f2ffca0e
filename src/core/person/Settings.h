#pragma once
// The settings window: the meals' shares of the daily requirement and the ideal energy
// distribution (nutrival.para, changed behind the built-in password), and the price lock
// (prisPassword.txt, switched by "JA" and "NEJ" behind their passwords).

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/person/Records.h"

namespace nv {
class Dialogs;
class PersonRecords;

constexpr int kSettingsCells = 10;
constexpr int kMealShareCells = 4;

// The settings as typed: the ten cells in file order (meal grid rows 1..4, then energy grid
// rows 1..6: protein, fat, carbohydrate, monounsaturated, polyunsaturated, saturated).
using SettingsCells = std::array<std::string, kSettingsCells>;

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

// The settings at start: default cells, then nutrival.para of the working directory
// (silently skipped when it cannot be read; a line that is no share from 0 to 100 is named
// in a message and its default used); the settings in use from them and the price lock from
// prisPassword.txt. The cells are what the settings window shows.
struct LoadedSettings {
  SettingsCells Cells;
  TCalcSettings Settings;
};
LoadedSettings LoadSettings(Dialogs& ui, const std::filesystem::path& workingDir);

// True for a cell that is a share from 0 to 100 (an empty cell is none, 0).
bool IsSettingsShare(std::string_view cell);

// The settings in use from typed cells (the price lock kept from current).
TCalcSettings SettingsFromCells(const SettingsCells& cells, const TCalcSettings& current);

// The label under the price buttons after "JA" or "NEJ", and at start while prices may be
// changed.
std::string PriceStatusText(bool locked);
extern const std::string kPriceStatusAtStart;  // "Priser kan ändras."

// "Verkställ": the settings from the cells become the person's, then nutrival.para is
// rewritten. False when a cell is no share from 0 to 100 (the message names it and nothing
// changes), or when the file could not be written (the message has been shown and the new
// settings are in use all the same).
bool ApplySettings(Dialogs& ui, PersonRecords& person, const std::filesystem::path& workingDir,
                   const SettingsCells& cells);

// "JA" (the user's password) unlocks prices; "NEJ" (the built-in password) locks them, and
// prisPassword.txt says so. True when the password matched.
bool UnlockPrices(Dialogs& ui, PersonRecords& person, const std::filesystem::path& workingDir,
                  const std::string& password);
bool LockPrices(Dialogs& ui, PersonRecords& person, const std::filesystem::path& workingDir);

}  // namespace nv
