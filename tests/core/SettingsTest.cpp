/*
 * Tests the calculation settings and the price lock. Ten setting cells are read from nutrival.para
 * at start, applied and rewritten by ApplySettings, and checked against 0..100. Cells 0-3 are the
 * meal shares and 4-9 the ideal percentages for protein, fat, carbohydrate, monounsaturated,
 * polyunsaturated and saturated fat. The lock lives in prisPassword.txt, and UnlockPrices,
 * LockPrices and AskPassword each ask for a password through the dialog stub. SettingsTest::Start
 * starts the session and clears start-up messages, so each test sees only its own dialogs.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/person/Settings.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  test::Fixture f;
  Session& s() { return f.s(); }
  // A fatal assertion here returns only from Start, not from the test that calls it.
  void Start() {
    ASSERT_TRUE(f.Start());
    f.dialogs.messages.clear();
  }
};

TEST_F(SettingsTest, WithoutAFileTheDefaultsStay) {
  Start();
  EXPECT_EQ(s().Person.SettingsTexts, SettingsLabels().Defaults);
  // Cell 7 keeps the default text with a dot.
  EXPECT_EQ(s().Person.SettingsTexts[7], "12.5");
  // Shares are typed as percentages and stored as fractions: 25 becomes 0.25.
  EXPECT_EQ(s().Person.Settings().MealShare, (std::array<float, 4>{0.25f, 0.30f, 0.30f, 0.15f}));
  EXPECT_EQ(s().Person.Settings().IdealMonounsaturatedPct, 12.5f);
  EXPECT_FALSE(s().Person.Settings().PricesLocked);
  EXPECT_EQ(kPriceStatusAtStart, "Priser kan ändras."_w);
  // The defaults equal a value-initialised TCalcSettings.
  EXPECT_EQ(s().Person.Settings(), TCalcSettings{});
}

TEST_F(SettingsTest, TheFileFillsTheCellsInItsOrder) {
  // Ten CRLF lines in cell order. Cell 7 uses a decimal comma; "11,5" is read as 11.5, while the
  // cell keeps the text as typed.
  test::WriteFile(f.dir / "nutrival.para",
                  "20\r\n35\r\n30\r\n15\r\n18\r\n32\r\n50\r\n11,5\r\n8\r\n9\r\n");
  Start();
  const TCalcSettings& c = s().Person.Settings();
  EXPECT_FLOAT_EQ(c.MealShare[0], 0.20f);
  EXPECT_FLOAT_EQ(c.MealShare[1], 0.35f);
  EXPECT_EQ(c.IdealProteinPct, 18.0f);
  EXPECT_EQ(c.IdealFatPct, 32.0f);
  EXPECT_EQ(c.IdealCarbohydratePct, 50.0f);
  EXPECT_EQ(c.IdealMonounsaturatedPct, 11.5f);
  EXPECT_EQ(c.IdealPolyunsaturatedPct, 8.0f);
  EXPECT_EQ(c.IdealSaturatedPct, 9.0f);
  EXPECT_EQ(s().Person.SettingsTexts[7], "11,5");
  // The start takes what LoadSettings reads, cells as typed and the settings from them.
  const LoadedSettings loaded = LoadSettings(f.dialogs, f.dir.path());
  EXPECT_EQ(loaded.Cells, s().Person.SettingsTexts);
  EXPECT_EQ(loaded.Settings, c);
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST_F(SettingsTest, AShortFileGivesEmptyCellsAndZeros) {
  // Four lines, the last without CRLF. Cells 4-9 are missing, so they become empty texts and zero
  // values rather than defaults. The "0" gives share 0.
  test::WriteFile(f.dir / "nutrival.para", "25\r\n30\r\n30\r\n0");
  Start();
  EXPECT_EQ(s().Person.Settings().MealShare[3], 0.0f);
  EXPECT_EQ(s().Person.Settings().IdealProteinPct, 0.0f);
  EXPECT_EQ(s().Person.Settings().IdealSaturatedPct, 0.0f);
  EXPECT_EQ(s().Person.SettingsTexts[4], "");
}

TEST_F(SettingsTest, ThePriceLockFile) {
  // Only the exact text "password=ja", with or without CRLF, locks. Other case, a trailing space,
  // "nej" or an empty file leave prices unlocked.
  struct Case {
    const char* content;
    bool locked;
  } cases[] = {
      {"password=ja\r\n", true},   {"password=ja", true},       {"Password=ja\r\n", false},
      {"password=ja \r\n", false}, {"password=nej\r\n", false}, {"", false},
  };
  for (const auto& c : cases) {
    // A fresh fixture per case, so no directory or lock state carries over.
    test::Fixture fresh;
    test::WriteFile(fresh.dir / "prisPassword.txt", c.content);
    ASSERT_TRUE(fresh.Start());
    EXPECT_EQ(fresh.s().Person.Settings().PricesLocked, c.locked) << c.content;
  }
  test::Fixture unreadable;
  // A directory under the file's name makes the read fail. The start still succeeds, reports the
  // file once and stays unlocked.
  std::filesystem::create_directory(unreadable.dir / "prisPassword.txt");
  ASSERT_TRUE(unreadable.Start());
  EXPECT_EQ(unreadable.dialogs.messages,
            std::vector<std::string>{"Kan inte läsa filen prisPassword.txt."_w});
  EXPECT_FALSE(unreadable.s().Person.Settings().PricesLocked);
}

TEST_F(SettingsTest, WhichPasswordEachButtonNeeds) {
  // "JA" needs the edit password of losenord.txt; "Ändra" and "NEJ" the built-in one.
  const auto unlockPrices = [](Session& s) {
    return UnlockPrices(s.Ui, s.Person, s.Dir, s.EditPassword);
  };
  const auto lockPrices = [](Session& s) { return LockPrices(s.Ui, s.Person, s.Dir); };
  const auto change = [](Session& s) {
    return AskPassword(s.Ui, kDefaultPassword) == PasswordResult::Right;
  };
  struct Case {
    bool (*command)(Session&);
    const char* typed;
    bool accepted;
  } cases[] = {
      {unlockPrices, "hemlig", true}, {unlockPrices, "valnotr", false},
      {lockPrices, "valnotr", true},  {lockPrices, "hemlig", false},
      {change, "valnotr", true},      {change, "hemlig", false},
  };
  for (const auto& c : cases) {
    test::Fixture fresh;
    test::WriteFile(fresh.dir / "losenord.txt", "hemlig\r\n");
    ASSERT_TRUE(fresh.Start());
    // One queued answer for the single prompt. All three commands show the same prompt text.
    fresh.dialogs.inputs = {std::string(c.typed)};
    EXPECT_EQ(c.command(fresh.s()), c.accepted) << c.typed;
    EXPECT_EQ(fresh.dialogs.prompts, std::vector<std::string>{"Ange VALNOTR lösenord"_w});
    // A wrong password gives exactly one message. A right one gives none.
    EXPECT_EQ(fresh.dialogs.messages, c.accepted ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"Fel lösenord!"_w});
  }
}

TEST_F(SettingsTest, LockingAndUnlockingPrices) {
  Start();
  // "JA" without a file unlocks for this run and creates nothing.
  f.dialogs.inputs = {std::string("valnotr")};
  ASSERT_TRUE(UnlockPrices(s().Ui, s().Person, s().Dir, s().EditPassword));
  // The status for the unlocked state, without the trailing period of kPriceStatusAtStart.
  EXPECT_EQ(PriceStatusText(false), "Priser kan ändras"_w);
  EXPECT_FALSE(std::filesystem::exists(f.dir / "prisPassword.txt"));

  f.dialogs.inputs = {std::string("valnotr")};
  f.notices.Clear();
  ASSERT_TRUE(LockPrices(s().Ui, s().Person, s().Dir));
  EXPECT_TRUE(s().Person.Settings().PricesLocked);
  EXPECT_EQ(PriceStatusText(true), "Priser kan ej ändras"_w);
  // Locking writes exactly the form the start accepts as locked.
  EXPECT_EQ(test::ReadFile(f.dir / "prisPassword.txt"), "password=ja\r\n");
  // The views hear of the lock; the totals do not depend on it.
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_TRUE(f.notices.changes[0].Settings);
  EXPECT_EQ(f.notices.Recalculations(), 0);
  EXPECT_FALSE(s().History.CanUndo());

  // The next run starts locked.
  test::Fixture next;
  test::WriteFile(next.dir / "prisPassword.txt", test::ReadFile(f.dir / "prisPassword.txt"));
  ASSERT_TRUE(next.Start());
  EXPECT_TRUE(next.s().Person.Settings().PricesLocked);

  // The upper-case form is accepted as well. Unlocking now rewrites the file to "password=nej"
  // instead of leaving it.
  f.dialogs.inputs = {std::string("VALNOTR")};
  ASSERT_TRUE(UnlockPrices(s().Ui, s().Person, s().Dir, s().EditPassword));
  EXPECT_FALSE(s().Person.Settings().PricesLocked);
  EXPECT_EQ(test::ReadFile(f.dir / "prisPassword.txt"), "password=nej\r\n");

  // A cancelled dialog changes nothing.
  EXPECT_FALSE(LockPrices(s().Ui, s().Person, s().Dir));
  EXPECT_FALSE(s().Person.Settings().PricesLocked);
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST_F(SettingsTest, ApplyingTheCellsRewritesTheFile) {
  Start();
  // An empty cell 9 is not refused: it gives a saturated-fat ideal of 0.
  SettingsCells cells = s().Person.SettingsTexts;
  cells[0] = "40";
  cells[9] = "";
  f.notices.Clear();
  EXPECT_TRUE(ApplySettings(s().Ui, s().Person, s().Dir, cells));
  EXPECT_FLOAT_EQ(s().Person.Settings().MealShare[0], 0.40f);
  EXPECT_EQ(s().Person.Settings().IdealSaturatedPct, 0.0f);
  EXPECT_EQ(s().Person.SettingsTexts, cells);
  // One notice of the settings; the totals are made from the plan and the norm only.
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_TRUE(f.notices.changes[0].Settings);
  EXPECT_EQ(f.notices.Recalculations(), 0);
  // All ten cells are rewritten with CRLF, the empty last cell as a bare CRLF. The unchanged cells
  // show the defaults: shares 30, 30 and 15; ideals 15, 30, 55, 12.5 and 7.5.
  EXPECT_EQ(test::ReadFile(f.dir / "nutrival.para"),
            "40\r\n30\r\n30\r\n15\r\n15\r\n30\r\n55\r\n12.5\r\n7.5\r\n\r\n");

  // A write error is reported; the new settings are in use all the same.
  std::filesystem::remove(f.dir / "nutrival.para");
  // A directory in place of the file makes the write fail. ApplySettings returns false, yet the
  // new cells and settings stay in use (share 10 becomes 0.10).
  std::filesystem::create_directory(f.dir / "nutrival.para");
  cells[1] = "10";
  EXPECT_FALSE(ApplySettings(s().Ui, s().Person, s().Dir, cells));
  EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"Kan inte spara filen nutrival.para."});
  EXPECT_FLOAT_EQ(s().Person.Settings().MealShare[1], 0.10f);
  EXPECT_EQ(s().Person.SettingsTexts[1], "10");
}

// A share outside 0..100 or no number at all is refused where typed and named where read;
// it never becomes a share of 0.
TEST_F(SettingsTest, NoShareOutside0To100) {
  struct Case {
    int cell;
    std::string text;
    std::string row;
    std::string fallback;
  };
  // Each case holds the cell index, the refused text, the row name shown in messages, and the
  // default that loading puts in its place. "1e9" is out of range and "x" is not a number.
  const std::vector<Case> cases = {{0, "120", "Frukost", "25"},
                                   {5, "-1", "Fett", "30"},
                                   {9, "x", "Mättat fett"_w, "10"},
                                   {3, "1e9", "Mellanmål"_w, "15"}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    f.dialogs.messages.clear();
    const TCalcSettings before = s().Person.Settings();
    SettingsCells cells = s().Person.SettingsTexts;
    cells[c.cell] = c.text;
    EXPECT_FALSE(ApplySettings(s().Ui, s().Person, s().Dir, cells));
    EXPECT_EQ(f.dialogs.messages,
              std::vector<std::string>{c.row + ": skriv ett tal mellan 0 och 100."});
    // A refused apply changes neither the settings nor the cells and writes no file.
    EXPECT_EQ(s().Person.Settings(), before);
    EXPECT_EQ(s().Person.SettingsTexts, SettingsLabels().Defaults);
    EXPECT_FALSE(std::filesystem::exists(f.dir / "nutrival.para"));

    std::string file;
    // The same refused cells, written as a file, test the load path. The message names the file,
    // row, text and fallback, and the loaded cells and settings equal the defaults.
    for (const std::string& cell : cells) file += cell + "\r\n";
    test::WriteFile(f.dir / "nutrival.para", file);
    f.dialogs.messages.clear();
    const LoadedSettings loaded = LoadSettings(f.dialogs, f.dir.path());
    EXPECT_EQ(f.dialogs.messages,
              std::vector<std::string>{"nutrival.para: " + c.row + " \"" + c.text +
                                       "\" är inget tal mellan 0 och 100; "_w + c.fallback +
                                       " används."_w});
    EXPECT_EQ(loaded.Cells, SettingsLabels().Defaults);
    EXPECT_EQ(loaded.Settings, TCalcSettings{});
    // Removed so the next case's check that no file exists still holds.
    std::filesystem::remove(f.dir / "nutrival.para");
  }
}

}  // namespace
}  // namespace nv
