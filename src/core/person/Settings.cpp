#include "core/person/Settings.h"

#include <filesystem>

#include "core/app/FileMessages.h"
#include "core/app/PasswordPrompt.h"
#include "core/app/RecalculateAndRefresh.h"
#include "core/app/Session.h"
#include "core/catalogue/SaneValues.h"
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

// ApplySettings steps 1 and 2: the settings in use from the cells.
void SettingsFromCells(PersonRecords& person) {
  const auto& t = person.TypedSettings.Texts;
  TCalcSettings& c = person.Settings;
  // A share is a percentage: anything else counts as none, so that no requirement built
  // from it overflows.
  auto percent = [&](int i) { return static_cast<float>(SaneOrZero(ParseNumber(t[i]), 100.0)); };
  for (int i = 0; i < kMealShareCells; ++i) {
    c.MealShare[i] = static_cast<float>(static_cast<double>(percent(i)) / 100.0);
  }
  c.IdealProteinPct = percent(4);
  c.IdealFatPct = percent(5);
  c.IdealCarbohydratePct = percent(6);
  c.IdealMonounsaturatedPct = percent(7);
  c.IdealPolyunsaturatedPct = percent(8);
  c.IdealSaturatedPct = percent(9);
}

// Reads the cells from nutrival.para; false when the file could not be opened or read
// (the cells then hold what was read before the failure).
bool ReadSettingsFile(const std::filesystem::path& file, SettingsCells& cells) {
  LineReader in(file);
  if (!in.IsOpen()) return false;
  for (std::string& cell : cells.Texts) {
    std::string line = in.Next();
    if (in.Failed()) return false;
    cell = std::move(line);
  }
  return true;
}

void SetPriceLock(PersonRecords& person, bool locked) {
  person.Settings.PricesLocked = locked;
  person.TypedSettings.PriceStatus = locked ? "Priser kan ej ändras"_w : "Priser kan ändras"_w;
}

bool WritePriceFile(Session& s, std::string_view line) {
  if (!SaveLines(s.File(kPriceFile), {std::string(line)})) {
    s.Ui.Message(SaveFailedMessage(CannotWriteMessage(kPriceFile), s.File(kPriceFile)));
    return false;
  }
  return true;
}

}  // namespace

const SettingsGridLabels& SettingsLabels() {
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

void LoadSettings(Session& s) {
  SettingsCells& w = s.Person.TypedSettings;
  w.Texts = SettingsLabels().Defaults;
  w.PriceStatus = "Priser kan ändras."_w;
  if (ReadSettingsFile(s.File(kSettingsFile), w)) {
    SettingsFromCells(s.Person);
    Recalculate(s);
  }

  s.Person.Settings.PricesLocked = false;
  std::error_code ec;
  if (!std::filesystem::exists(s.File(kPriceFile), ec)) return;
  LineReader in(s.File(kPriceFile));
  const std::string first = in.Next();
  if (!in.IsOpen() || in.Failed()) {
    s.Ui.Message(CannotReadMessage(kPriceFile));
    return;
  }
  if (first == kLockedLine) SetPriceLock(s.Person, true);
}

bool UnlockSettings(Session& s) {
  if (AskPassword(s, kDefaultPassword) != PasswordResult::Right) return false;
  s.Person.TypedSettings.Unlocked = true;
  return true;
}

bool SetSettingsCell(PersonRecords& person, int cell, std::string_view text) {
  SettingsCells& w = person.TypedSettings;
  if (!w.Unlocked || cell < 0 || cell >= kSettingsCells) return false;
  w.Texts[static_cast<std::size_t>(cell)] = std::string(text);
  return true;
}

bool ApplySettings(Session& s) {
  if (!s.Person.TypedSettings.Unlocked) return false;
  SettingsFromCells(s.Person);
  Recalculate(s);
  const auto& t = s.Person.TypedSettings.Texts;
  if (!SaveLines(s.File(kSettingsFile), std::vector<std::string>(t.begin(), t.end()))) {
    s.Ui.Message(SaveFailedMessage(CannotWriteMessage(kSettingsFile), s.File(kSettingsFile)));
    return false;
  }
  return true;
}

bool UnlockPrices(Session& s) {
  if (AskPassword(s, s.EditPassword) != PasswordResult::Right) return false;
  SetPriceLock(s.Person, false);
  std::error_code ec;
  // The file is rewritten only when there is one; none is created.
  if (std::filesystem::exists(s.File(kPriceFile), ec)) WritePriceFile(s, kUnlockedLine);
  return true;
}

bool LockPrices(Session& s) {
  if (AskPassword(s, kDefaultPassword) != PasswordResult::Right) return false;
  SetPriceLock(s.Person, true);
  WritePriceFile(s, kLockedLine);
  return true;
}

}  // namespace nv
