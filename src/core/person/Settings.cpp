/*
 * Loads, checks, applies and saves the calculation settings, which nutrival.para keeps as text
 * cells, and the price lock, which prisPassword.txt keeps as one line. LoadSettings starts from
 * the default cells, replaces each unreadable share with its default and converts the cells into
 * TCalcSettings with SettingsFromCells. ApplySettings checks the typed cells with FirstBadCell,
 * hands the converted settings to PersonRecords and rewrites the file. The lock is read at load
 * time and changed only after a right password. SetPriceLock routes that change through
 * SetSettings, so it is announced like any other.
 */
#include "core/person/Settings.h"

#include <filesystem>

#include "core/catalogue/SaneValues.h"
#include "core/person/PersonRecords.h"
#include "core/ports/Dialogs.h"
#include "core/ports/Password.h"
#include "core/text/FileMessages.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

namespace {

constexpr std::string_view kSettingsFile = "nutrival.para";
constexpr std::string_view kPriceFile = "prisPassword.txt";
constexpr std::string_view kLockedLine = "password=ja";
constexpr std::string_view kUnlockedLine = "password=nej";

// Reads the cells from nutrival.para; false when the file could not be opened or read
// (the cells then hold what was read before the failure).
bool ReadSettingsFile(const std::filesystem::path& file, SettingsCells& cells) {
  LineReader in(file);
  if (!in.IsOpen()) return false;
  for (std::string& cell : cells) {
    std::string line = in.Next();
    // The failure is checked before storing, so the failing cell keeps the text it had.
    if (in.Failed()) return false;
    cell = std::move(line);
  }
  return true;
}

// Copies the current settings and changes only the lock, so the other values pass through
// SetSettings unchanged.
void SetPriceLock(PersonRecords& person, bool locked) {
  TCalcSettings settings = person.Settings();
  settings.PricesLocked = locked;
  person.SetSettings(settings);
}

bool WritePriceFile(Dialogs& ui, const std::filesystem::path& workingDir, std::string_view line) {
  const std::filesystem::path file = workingDir / kPriceFile;
  if (!SaveLines(file, {std::string(line)})) {
    ui.Message(SaveFailedMessage(CannotWriteMessage(kPriceFile), file));
    return false;
  }
  return true;
}

// "<row>: skriv ett tal mellan 0 och 100." for the first cell that is no share, "" when all are.
std::string FirstBadCell(const SettingsCells& cells) {
  for (int i = 0; i < kSettingsCells; ++i) {
    if (!IsSettingsShare(cells[i])) {
      // Only the first bad cell is named. For example, a Lunch cell of "abc" gives "Lunch: skriv
      // ett tal mellan 0 och 100."
      return SettingsLabels().RowNames[i] + ": skriv ett tal mellan 0 och 100.";
    }
  }
  return {};
}

}  // namespace

const SettingsGridLabels& SettingsLabels() {
  // Row names and defaults follow the cell order: four meal shares, then protein, fat,
  // carbohydrate, monounsaturated, polyunsaturated and saturated fat. This is the order in which
  // SettingsFromCells reads them.
  static const SettingsGridLabels labels = {
      {"Frukost"_w, "Lunch"_w, "Middag"_w, "Mellanmål"_w, "Protein"_w, "Fett"_w, "Kolhydrat"_w,
       "Enkelomättat fett"_w, "Fleromättat fett"_w, "Mättat fett"_w},
      {"25", "30", "30", "15", "15", "30", "55", "12.5", "7.5", "10"},
      "% av dagbehovet",
      "Ideal energi%",
      {"Önskad fördelning av näringsintag"_w, "för dagens måltider i %."_w},
      {"", "Ideal energifördelning i %"_w},
      "Vill du att det ska gå att ändra priser?"_w,
  };
  return labels;
}

bool IsSettingsShare(std::string_view cell) {
  const std::optional<float> value = ParseTypedNumber(cell);
  return value && InRange(*value, 100.0);
}

TCalcSettings SettingsFromCells(const SettingsCells& t, const TCalcSettings& current) {
  // Starting from current means fields the cells do not hold, such as PricesLocked, keep their
  // values.
  TCalcSettings c = current;
  // A share is a percentage: anything else counts as none, so that no requirement built
  // from it overflows.
  auto percent = [&](int i) { return static_cast<float>(SaneOrZero(ParseNumber(t[i]), 100.0)); };
  for (int i = 0; i < kMealShareCells; ++i) {
    // Meal shares are kept as fractions, so a cell of "25" becomes 0.25. The ideal energy shares
    // below stay percentages.
    c.MealShare[i] = static_cast<float>(static_cast<double>(percent(i)) / 100.0);
  }
  c.IdealProteinPct = percent(4);
  c.IdealFatPct = percent(5);
  c.IdealCarbohydratePct = percent(6);
  c.IdealMonounsaturatedPct = percent(7);
  c.IdealPolyunsaturatedPct = percent(8);
  c.IdealSaturatedPct = percent(9);
  return c;
}

std::string PriceStatusText(bool locked) {
  return locked ? "Priser kan ej ändras"_w : "Priser kan ändras"_w;
}

const std::string kPriceStatusAtStart = "Priser kan ändras."_w;

LoadedSettings LoadSettings(Dialogs& ui, const std::filesystem::path& workingDir) {
  LoadedSettings loaded;
  loaded.Cells = SettingsLabels().Defaults;
  // When the file cannot be opened or read, the settings keep their TCalcSettings defaults and the
  // cells are not checked.
  if (ReadSettingsFile(workingDir / kSettingsFile, loaded.Cells)) {
    // A damaged line would otherwise count as a share of 0 without a word.
    const SettingsGridLabels& labels = SettingsLabels();
    for (int i = 0; i < kSettingsCells; ++i) {
      if (IsSettingsShare(loaded.Cells[i])) continue;
      ui.Message(std::string(kSettingsFile) + ": " + labels.RowNames[i] + " \"" + loaded.Cells[i] +
                 "\" är inget tal mellan 0 och 100; "_w + labels.Defaults[i] + " används."_w);
      // The bad cell is replaced in Cells as well, so the grid shows the default that is actually
      // used.
      loaded.Cells[i] = labels.Defaults[i];
    }
    loaded.Settings = SettingsFromCells(loaded.Cells, loaded.Settings);
  }

  // Only the price file decides the lock. No file means unlocked, and the lock is set only when
  // the first line exactly equals kLockedLine.
  loaded.Settings.PricesLocked = false;
  const std::filesystem::path priceFile = workingDir / kPriceFile;
  std::error_code ec;
  // An error while checking whether the file exists counts as no file.
  if (!std::filesystem::exists(priceFile, ec)) return loaded;
  LineReader in(priceFile);
  const std::string first = in.Next();
  if (!in.IsOpen() || in.Failed()) {
    ui.Message(CannotReadMessage(kPriceFile));
    return loaded;
  }
  if (first == kLockedLine) loaded.Settings.PricesLocked = true;
  return loaded;
}

bool ApplySettings(Dialogs& ui, PersonRecords& person, const std::filesystem::path& workingDir,
                   const SettingsCells& cells) {
  if (const std::string bad = FirstBadCell(cells); !bad.empty()) {
    ui.Message(bad);
    return false;
  }
  person.SetSettings(SettingsFromCells(cells, person.Settings()));
  // The settings and texts are taken before the save, so they apply for this run even when writing
  // fails and false is returned.
  person.SettingsTexts = cells;
  const std::filesystem::path file = workingDir / kSettingsFile;
  if (!SaveLines(file, std::vector<std::string>(cells.begin(), cells.end()))) {
    ui.Message(SaveFailedMessage(CannotWriteMessage(kSettingsFile), file));
    return false;
  }
  return true;
}

bool UnlockPrices(Dialogs& ui, PersonRecords& person, const std::filesystem::path& workingDir,
                  const std::string& password) {
  if (AskPassword(ui, password) != PasswordResult::Right) return false;
  SetPriceLock(person, false);
  std::error_code ec;
  // The file is rewritten only when there is one; none is created.
  if (std::filesystem::exists(workingDir / kPriceFile, ec)) {
    // WritePriceFile reports a failed write itself; the unlock in memory stands either way.
    WritePriceFile(ui, workingDir, kUnlockedLine);
  }
  return true;
}

bool LockPrices(Dialogs& ui, PersonRecords& person, const std::filesystem::path& workingDir) {
  // Locking always asks for the built-in password, and it writes the file whether or not one
  // exists, unlike UnlockPrices.
  if (AskPassword(ui, kDefaultPassword) != PasswordResult::Right) return false;
  SetPriceLock(person, true);
  WritePriceFile(ui, workingDir, kLockedLine);
  return true;
}

}  // namespace nv
