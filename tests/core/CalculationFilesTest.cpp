/*
 * Tests saving and loading calculations: a plan file (.dkal) of food codes and amount lines, a
 * norm file (.norm) and an activity list (.akt), which are written and read together. CalcFixture
 * writes a small food table, starts a session and drives it the way the windows do. Plan edits are
 * single undoable steps, dialog answers and file choices are queued beforehand, and the dialogs
 * opened are recorded for inspection. Most tests write a file by hand with Header and
 * EndBlocksFrom, load it, and compare rows, messages and load status; others save, reload and
 * compare the Describe text. Both the format that starts with "100" and the headerless
 * first-generation format are covered.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <functional>

#include "FailingSaveIo.h"
#include "Fixture.h"
#include "core/app/CalculationCommands.h"
#include "core/app/PersonCommands.h"
#include "core/catalogue/TableSchema.h"
#include "core/files/CalculationFiles.h"
#include "core/person/Activities.h"
#include "core/person/ActivityFile.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;
namespace {

// Three foods: milk, with unit dl of 103 g, price "12,5" and alternative units glas and msk;
// bread, with 1000 kJ per 100 g; and potatoes, with 330 kJ per 100 g. The pairs in braces give a
// nutrient number and its value per 100 g.
const std::vector<test::FoodRow> kFoods = {
    {"101",
     "Mjölk"_w,
     "Mejeri",
     "Mjölk,ost"_w,
     "dl",
     "103",
     "12,5",
     {{15, 270}, {16, 64}, {19, 3.4}},
     {{"glas", "206"}, {"msk", "15"}}},
    {"102", "Bröd"_w, "Bröd"_w, "Bröd,spannmål"_w, "skiva", "30", "40", {{15, 1000}, {19, 9}}, {}},
    {"103", "Potatis", "Potatis", "Potatis,rotfrukter", "port", "150", "10", {{15, 330}}, {}},
};

// Plan files separate their lines with CR LF.
std::string Lines(const std::vector<std::string>& lines) {
  return JoinCrLf(lines);
}

// The header of a plan file and the end lines of the blocks after the first n.
std::vector<std::string> Header(const std::string& date = "2020-01-31") {
  // Twelve lines: "100", which marks the current format, a date, a text and nine "reserv" lines,
  // so the first food entry is at line index 12.
  std::vector<std::string> h = {"100", date, "flera maltider"};
  h.insert(h.end(), 9, "reserv");
  return h;
}
void EndBlocksFrom(std::vector<std::string>& lines, int first) {
  // Each of the 28 blocks, 7 days of 4 meals, ends with "*day/meal". Block b is day b / 4 and meal
  // b % 4, so b = 13 writes "*3/1". Passing first > 0 leaves the earlier end lines to the caller.
  for (int b = first; b < 28; ++b) {
    lines.push_back("*" + std::to_string(b / 4) + "/" + std::to_string(b % 4));
  }
}

struct CalcFixture : test::Fixture {
  // The main food table always holds kFoods; the optional nvbase2005 table holds one more food,
  // 900, that only it has. The session is started at once, and a failed start throws, so no test
  // runs on a half-built session.
  explicit CalcFixture(bool withOld = true) {
    WriteFoods(kFoods);
    if (withOld)
      WriteFoods({{"900", "Gammal ost", "Ost", "Mjölk,ost"_w, "skiva", "10", "90", {}, {}}},
                 "nvbase2005");
    if (auto started = Start(); !started) throw std::runtime_error(started.error());
  }
  // The plan changed by hand: one undoable step.
  void EditPlan(const std::function<void(TDietPlan&)>& edit) {
    TDietPlan plan = s().Doc.Plan();
    edit(plan);
    s().Doc.SetPlan(plan);
  }
  // A food of the table in a row, with what else the test gives the row.
  void Put(int d, int m, int r, const std::string& code, float grams,
           const std::function<void(TMealRow&)>& more = {}) {
    EditPlan([&](TDietPlan& plan) {
      TMealRow& row = plan.Row(d, m, r);
      EXPECT_TRUE(s().Ref.Foods->FindKey(code));
      FillRowFromFood(row, code, *s().Ref.Foods);
      row.Grams = grams;
      if (more) more(row);
    });
  }
  // The activity list as the activities window leaves it.
  void SetActivities(const std::function<void(TActivityList&)>& edit) {
    TActivityList list = s().Person.Activities();
    edit(list);
    ApplyActivities(s(), list);
  }
  // The path is queued as the answer to the save dialog before SaveCalculation opens that dialog.
  void Save(const std::string& name) {
    dialogs.files.push_back(dir / name);
    SaveCalculation(s());
  }
  // Loads the given file directly, without the open dialog; any question about unsaved work is
  // still answered from the queued answers.
  LoadStatus Load(const std::string& name) { return LoadCalculationFile(s(), dir / name); }
};

// Everything a saved calculation stores and a load gives back.
std::string Describe(const Session& s) {
  // Each non-empty row becomes one line with day/meal/row, code, name, grams, unit, unit grams,
  // price, spare text and protein per 100 g. The norm kind, person text, requirement values and
  // activity lines follow, so two sessions with equal text hold the same saved calculation.
  std::string out;
  for (int d = 0; d < kDays; ++d)
    for (int m = 0; m < kMeals; ++m)
      for (int r = 0; r < kRows; ++r) {
        const TMealRow& row = s.Doc.Row({d, m, r});
        if (IsEmptyRow(row)) continue;
        out += std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(r) + " " +
               row.Code + " " + row.Name + " " + FloatText(row.Grams) + " " + row.Unit + " " +
               FloatText(row.UnitGrams) + " " + FloatText(row.PricePerKg) + " " + row.Spare + " " +
               FloatText(row.Per100g[Slot(19)]) + "\n";
      }
  const TCurrentNorm& norm = s.Person.Norm();
  out += norm.NormKind + "|" + norm.PersonText + "|";
  for (float v : norm.Requirement) out += FloatText(v) + ",";
  for (const auto& line : ActivityListLines(s.Person.Activities())) out += line + ";";
  return out;
}

}  // namespace

TEST(CalculationFiles, EmptyPlanWritesHeaderAndEndLinesOnly) {
  CalcFixture f;
  Session& s = f.s();
  // A relative work directory: the save dialog is expected to open in it inside the fixture's
  // directory.
  s.WorkDir = "arbete";
  // Unsaved work that leaves the plan empty.
  f.Put(0, 0, 1, "101", 100.0f);
  s.Doc.RemoveRow({0, 0, 1});
  ASSERT_TRUE(s.Modified());
  // The name "tom.txt" is saved as tom.dkal, with tom.norm and tom.akt beside it.
  f.Save("tom.txt");
  EXPECT_EQ(f.dialogs.fileTitles.back(), "Spara beräkning"_w);
  EXPECT_EQ(f.dialogs.fileFilters.back(), "dkal|*.dkal");
  EXPECT_EQ(f.dialogs.fileDirs.back(), f.dir / "arbete");

  // The fixture's today is written as the date; an empty plan is only the twelve header lines and
  // the 28 end lines.
  std::vector<std::string> expected = Header("2026-12-12");
  EndBlocksFrom(expected, 0);
  EXPECT_EQ(test::ReadFile(f.dir / "tom.dkal"), Lines(expected));
  auto norm = ReadAllLines(f.dir / "tom.norm");
  ASSERT_TRUE(norm);
  // 63 lines: ten "reserv" lines, the norm kind, the person text and then 51 requirement values,
  // written with three decimals.
  ASSERT_EQ(norm->size(), 63u);
  EXPECT_EQ((*norm)[9], "reserv");
  EXPECT_EQ((*norm)[10], "standardnorm");
  EXPECT_EQ((*norm)[11], "Norm: Kvinna 15-18 år"_w);
  EXPECT_EQ((*norm)[12], "9200.000");
  EXPECT_EQ((*norm)[13], "2199.000");
  EXPECT_EQ(ReadAllLines(f.dir / "tom.akt")->size(), 120u);
  // The window title is the file path, three blanks and the norm's person text.
  EXPECT_EQ(s.Doc.Title(),
            FromUtf8((f.dir / "tom.dkal").u8string()) + "   Norm: Kvinna 15-18 år"_w);
  EXPECT_EQ(s.Doc.File(), f.dir / "tom.dkal");
  EXPECT_FALSE(s.Modified());
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(CalculationFiles, AmountLinesAndTheirRounding) {
  CalcFixture f;
  Session& s = f.s();
  // Row 1 of the first meal gets 300 g of potatoes in their 150 g unit.
  f.Put(0, 0, 1, "103", 300.0f);
  // 49.95 g in units of 33.3 g is written as "50/33": amounts are rounded to whole numbers.
  f.Put(0, 0, 2, "101", 49.95f, [](TMealRow& odd) {
    odd.UnitGrams = 33.3f;
    odd.Unit = "glas";
  });
  // Row 0 is saved like the others.
  f.Put(3, 2, 0, "102", 60.0f, [](TMealRow& row) { row.Spare = "ab&c"; });
  const auto lines = PlanFileLines(s.Doc.Plan(), s.Today());
  // An entry is a code line and an amount line of the form grams/unit grams@unit; the first meal's
  // block ends with "*0/0".
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.begin() + 17),
            (std::vector<std::string>{"103", "300/150@port", "101", "50/33@glas", "*0/0"}));
  // The entry for row 0 of day 3, meal 2 follows the end line of the block before it, "*3/1", and
  // its spare text follows an "&".
  const auto it = std::find(lines.begin(), lines.end(), "*3/1");
  ASSERT_NE(it, lines.end());
  EXPECT_EQ(std::vector<std::string>(it + 1, it + 4),
            (std::vector<std::string>{"102", "60/30@skiva&ab&c", "*3/2"}));
  // Twelve header lines, 28 end lines and two lines for each of the three foods.
  EXPECT_EQ(lines.size(), 12u + 28u + 6u);
}

TEST(CalculationFiles, ReadingAmountLines) {
  // Each amount line is read into grams, unit grams, unit and spare text. A missing unit takes the
  // food's "dl" and empty unit grams take the food's 103, text that is not a number reads as 0, a
  // comma is a decimal point, and the spare text keeps at most five characters. In "3/4&x@y" the
  // "&" comes before "@", so all that follows it is spare text.
  struct Case {
    const char* line;
    float grams, unitGrams;
    const char* unit;
    const char* spare;
  } cases[] = {
      {"300/150@port", 300, 150, "port", ""},
      {"250", 250, 103, "dl", ""},  // only grams: the food table's unit
      {"100/50@st&abcdefg", 100, 50, "st", "abcde"},
      {"80/0@", 80, 0, "dl", ""},
      {"5,5/20@glas", 5.5f, 20, "glas", ""},
      {"7/@tsk", 7, 103, "tsk", ""},
      {"9/12", 9, 12, "dl", ""},
      {"abc/x@kopp", 0, 0, "kopp", ""},
      {"3/4&x@y", 3, 0, "dl", "x@y"},  // unit grams "4&x" are no number
  };
  CalcFixture f;
  std::vector<std::string> file = Header();
  for (const auto& c : cases) {
    file.push_back("101");
    file.push_back(c.line);
  }
  EndBlocksFrom(file, 0);
  test::WriteFile(f.dir / "mangd.dkal", Lines(file));
  ASSERT_EQ(f.Load("mangd.dkal"), LoadStatus::Loaded);
  // In this format the first entry of a meal goes to row 1, so the cases land in rows 1, 2 and so
  // on.
  int r = 1;
  for (const auto& c : cases) {
    const TMealRow& row = f.s().Doc.Row({0, 0, r++});
    EXPECT_EQ(row.Code, "101") << c.line;
    EXPECT_EQ(row.Name, "Mjölk"_w);
    EXPECT_EQ(row.Grams, c.grams) << c.line;
    EXPECT_EQ(row.UnitGrams, c.unitGrams) << c.line;
    EXPECT_EQ(row.Unit, c.unit) << c.line;
    EXPECT_EQ(row.Spare, c.spare) << c.line;
    // For every case, the price and the alternative units come from the food table, not from the
    // file.
    EXPECT_EQ(row.PricePerKg, 12.5f);
    EXPECT_EQ(row.AltUnit[1].Name, "msk");
  }
  // 300 g of a 150 g unit is two units; the spare text is written again.
  EXPECT_EQ(f.s().Doc.Row({0, 0, 1}).Grams / f.s().Doc.Row({0, 0, 1}).UnitGrams, 2.0f);
  // Writing the plan again gives back the five-letter spare text; the third entry's amount line is
  // at index 12 + 2 × 2 + 1 = 17.
  const auto lines = PlanFileLines(f.s().Doc.Plan(), f.s().Today());
  EXPECT_EQ(lines[12 + 2 * 2 + 1], "100/50@st&abcde");
  EXPECT_TRUE(f.dialogs.messages.empty());
  // A loaded file's title also carries the date from the file's header after the person text.
  EXPECT_EQ(f.s().Doc.Title(), FromUtf8((f.dir / "mangd.dkal").u8string()) +
                                   "   Norm: Kvinna 15-18 år  /2020-01-31"_w);
}

TEST(CalculationFiles, CalculationLoadsBackIdentically) {
  CalcFixture a;
  Session& s = a.s();
  a.Put(0, 0, 1, "101", 200.0f, [](TMealRow& row) { row.Spare = "x1"; });
  a.Put(0, 0, 2, "102", 45.0f);
  a.Put(2, 3, 1, "103", 300.0f);
  a.Put(6, 3, 1, "102", 30.0f, [](TMealRow& row) { row.Unit = "skiva"; });
  // Age, weight and one activity row make an activity norm, which the calculation saves in its
  // .norm and .akt.
  a.SetActivities([](TActivityList& list) {
    list.AgeText = "34";
    list.WeightText = "66";
    list.Rows[1] = {"Cykla", "", "45", "", "4.0", "", ""};
  });
  ASSERT_EQ(s.Person.Norm().NormKind, "aktivnorm");
  // Prices and nutrients come from the table again, so only what the file keeps is
  // compared after the table changes below.
  a.Save("hel.dkal");
  const std::string saved = Describe(s);

  CalcFixture b;
  // Session b starts with a different age, so its list is unsaved work when the load begins.
  b.SetActivities([](TActivityList& list) { list.AgeText = "70"; });
  // All three files are copied, because a calculation is read from its .dkal, .norm and .akt
  // together.
  for (const char* ext : {".dkal", ".norm", ".akt"}) {
    std::filesystem::copy_file(a.dir / ("hel" + std::string(ext)),
                               b.dir / ("hel" + std::string(ext)));
  }
  b.dialogs.answers = {Answer::No};  // the other person's list is unsaved work
  b.notices.Clear();
  ASSERT_EQ(b.Load("hel.dkal"), LoadStatus::Loaded);
  EXPECT_EQ(Describe(b.s()), saved);
  EXPECT_EQ(b.s().Person.Activities().Rows[1].KcalPerMinute,
            s.Person.Activities().Rows[1].KcalPerMinute);
  EXPECT_FALSE(b.s().Modified());
  EXPECT_TRUE(b.dialogs.messages.empty());
  // Plan, norm, activities and title came in one step: one notice, the totals made once.
  ASSERT_EQ(b.notices.changes.size(), 1u);
  const Change& loaded = b.notices.changes[0];
  EXPECT_TRUE(loaded.MealChanged(0, 0) && loaded.MealChanged(6, 3));
  EXPECT_TRUE(loaded.Norm && loaded.Activities && loaded.Title);
  EXPECT_EQ(b.notices.Recalculations(), 1);
}

TEST(CalculationFiles, StandardNormFileMakesTheStandardNormCurrent) {
  CalcFixture f;
  Session& s = f.s();
  std::vector<std::string> norm(10, "reserv");
  norm.push_back("standardnorm");
  norm.push_back(std::string(90, 'N'));  // cut to 80
  // Value i is written "i,5", so the last one, index 50, reads as 50.5: a decimal comma is
  // accepted here.
  for (int i = 0; i < 51; ++i) norm.push_back(std::to_string(i) + ",5");
  test::WriteFile(f.dir / "std.norm", Lines(norm));
  // An .akt holding an age of 99, which would show if the file were read.
  test::WriteFile(f.dir / "std.akt", "99\r\n99\r\n1\r\n");
  std::vector<std::string> plan = Header();
  EndBlocksFrom(plan, 0);
  test::WriteFile(f.dir / "std.dkal", Lines(plan));

  f.SetActivities([](TActivityList&) {});  // the activity norm is current before the load
  // Marking the history saved keeps the load from asking about unsaved work.
  s.History.MarkSaved();
  ASSERT_EQ(f.Load("std.dkal"), LoadStatus::Loaded);
  EXPECT_EQ(s.Person.Norm().NormKind, "standardnorm");
  EXPECT_EQ(s.Person.Norm().NormName, std::string(80, 'N'));
  EXPECT_EQ(s.Person.Norm().PersonText, std::string(80, 'N'));
  EXPECT_EQ(s.Person.Norm().Requirement[50], 50.5f);
  // The .akt is only read for an activity norm.
  EXPECT_EQ(s.Person.Activities().AgeText, "15");

  // A truncated .norm reads empty lines past its end: the values become 0, silently.
  test::WriteFile(f.dir / "std.norm", Lines({"reserv", "reserv"}));
  TCurrentNorm activity = s.Person.Norm();
  activity.NormKind = "aktivnorm";
  s.Person.SetNorm(activity);
  s.History.MarkSaved();
  ASSERT_EQ(f.Load("std.dkal"), LoadStatus::Loaded);
  EXPECT_EQ(s.Person.Norm().NormKind, "aktivnorm");
  EXPECT_EQ(s.Person.Norm().Requirement[0], 0.0f);
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(CalculationFiles, TheActivityListIsTheCalculationsOwnOrEmpty) {
  CalcFixture f;
  Session& s = f.s();
  std::vector<std::string> norm(10, "reserv");
  norm.push_back("aktivnorm");
  norm.push_back("Man 30 \xE5r, 80 kg.");
  for (int i = 0; i < 51; ++i) norm.push_back("7.5");
  test::WriteFile(f.dir / "akt.norm", Lines(norm));
  std::vector<std::string> plan = Header();
  EndBlocksFrom(plan, 0);
  test::WriteFile(f.dir / "akt.dkal", Lines(plan));

  // Another person's list is on the screen; the calculation's .akt is missing.
  f.SetActivities([](TActivityList& list) {
    list.AgeText = "70";
    list.Rows[1] = {"Cykla", "", "45", "", "4.0", "", ""};
  });
  // No declines to save the other person's list before the load.
  f.dialogs.answers = {Answer::No};
  ASSERT_EQ(f.Load("akt.dkal"), LoadStatus::Loaded);
  // Without the .akt the load goes on and names the missing file. The list returns to its starting
  // state, while the requirement stored in the .norm is kept.
  EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"Kan ej \xF6ppna aktivitetslistan " +
                                                         FromUtf8((f.dir / "akt.akt").u8string())});
  EXPECT_EQ(s.Person.Activities().AgeText, "15");
  EXPECT_TRUE(s.Person.Activities().Rows[1].ActivityName.empty());
  EXPECT_EQ(s.Person.Norm().Requirement[3], 7.5f);  // the stored requirement stays

  // Blanks around the numbers of a hand-edited .akt are no part of them.
  f.dialogs.messages.clear();
  // Each number is trimmed before it is read, so " 45 " becomes minutes 45 and "1 " sex 1.
  test::WriteFile(f.dir / "akt.akt", " 30 \r\n80 \r\n1 \r\nCykla\r\n 45 \r\n4.0 \r\n");
  ASSERT_EQ(f.Load("akt.dkal"), LoadStatus::Loaded);
  EXPECT_TRUE(f.dialogs.messages.empty());
  EXPECT_EQ(s.Person.Activities().Sex, 1);
  EXPECT_EQ(s.Person.Activities().AgeText, "30");
  EXPECT_EQ(s.Person.Activities().Rows[1].Minutes, "45");
  EXPECT_EQ(s.Person.Norm().PersonText.substr(0, 16), "Man 30 \xE5r, 80 kg");

  // An unreadable one (a sex that is no number) is named too.
  test::WriteFile(f.dir / "akt.akt", "30\r\n80\r\nman\r\n");
  ASSERT_EQ(f.Load("akt.dkal"), LoadStatus::Loaded);
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.Person.Activities().AgeText, "15");
  EXPECT_EQ(s.Person.Norm().Requirement[3], 7.5f);
  // A person no one can be (no age, no weight) gives no requirement: the stored one is
  // used and the file is named with what is wrong.
  f.dialogs.messages.clear();
  test::WriteFile(f.dir / "akt.akt", "\r\n\r\n0\r\n");
  ASSERT_EQ(f.Load("akt.dkal"), LoadStatus::Loaded);
  EXPECT_EQ(f.dialogs.messages,
            std::vector<std::string>{FromUtf8((f.dir / "akt.akt").u8string()) +
                                     ": \xC5ldern ska vara mellan 0,5 och 110 \xE5r. Den sparade "
                                     "normen anv\xE4nds."});
  EXPECT_EQ(s.Person.Norm().Requirement[3], 7.5f);
  EXPECT_EQ(s.Person.Norm().PersonText, "Man 30 \xE5r, 80 kg.");
  // Unlike the unreadable file, this list is kept as read, with its empty age.
  EXPECT_EQ(s.Person.Activities().AgeText, "");
}

TEST(CalculationFiles, SaveWritesTheCalculationsOwnFileWithoutADialog) {
  CalcFixture f;
  Session& s = f.s();
  f.Put(0, 0, 1, "101", 200.0f);
  // Without a file yet, "Spara" asks as "Spara beräkning" does.
  f.dialogs.files = {f.dir / "egen.dkal"};
  ASSERT_TRUE(SaveToCurrentFile(s));
  // The dialog opens in the work directory.
  EXPECT_EQ(f.dialogs.fileDirs.back(), f.s().WorkDirPath());
  EXPECT_EQ(s.Doc.File(), f.dir / "egen.dkal");

  f.Put(0, 0, 2, "102", 60.0f);
  ASSERT_TRUE(s.Modified());
  const std::size_t dialogs = f.dialogs.fileTitles.size();
  // Now bound to egen.dkal, the save writes that file without a dialog and clears the modified
  // state.
  ASSERT_TRUE(SaveToCurrentFile(s));
  EXPECT_EQ(f.dialogs.fileTitles.size(), dialogs);  // no dialog
  EXPECT_FALSE(s.Modified());
  EXPECT_EQ(s.Doc.Title(),
            FromUtf8((f.dir / "egen.dkal").u8string()) + "   " + s.Person.Norm().PersonText);
  // Clearing row 1 makes the session modified; the No answer discards that change before the load,
  // and the reload brings both rows back.
  f.EditPlan([](TDietPlan& plan) { ClearRow(plan.Row(0, 0, 1)); });
  f.dialogs.answers = {Answer::No};
  ASSERT_EQ(f.Load("egen.dkal"), LoadStatus::Loaded);
  EXPECT_EQ(s.Doc.Row({0, 0, 1}).Code, "101");
  EXPECT_EQ(s.Doc.Row({0, 0, 2}).Code, "102");

  // "Spara beräkning" offers the calculation's file.
  f.dialogs.files = {std::nullopt};
  // A cancelled dialog, given as nullopt, makes the save return false; the dialog had opened on
  // the calculation's own file.
  EXPECT_FALSE(SaveCalculation(s));
  EXPECT_EQ(f.dialogs.fileDirs.back(), f.dir / "egen.dkal");
}

TEST(CalculationFiles, FirstGenerationFile) {
  CalcFixture f;
  std::vector<std::string> rows;
  // Every row of 7 days, 4 meals and 30 rows, row 0 included, is a code line and a grams line,
  // 1680 lines in all; "0" entries are empty rows.
  for (int d = 0; d < 7; ++d)
    for (int m = 0; m < 4; ++m)
      for (int r = 0; r < 30; ++r) {
        std::string code = "0", grams = "0";
        if (d == 0 && m == 0 && r == 0) code = "101", grams = "150";
        if (d == 0 && m == 0 && r == 2) code = "900", grams = "20";  // only in nvbase2005
        if (d == 1 && m == 0 && r == 3) code = "123", grams = "5";
        if (d == 6 && m == 3 && r == 29) code = "103", grams = "75,5";
        rows.push_back(code);
        rows.push_back(grams);
      }
  ASSERT_EQ(rows.size(), 1680u);
  test::WriteFile(f.dir / "gammal.dkal", Lines(rows));
  // Without a leading "100" the file is read in the first-generation format.
  ASSERT_EQ(f.Load("gammal.dkal"), LoadStatus::LoadedFirstGeneration);
  const Session& s = f.s();
  EXPECT_EQ(s.Doc.Row({0, 0, 0}).Code, "101");
  EXPECT_EQ(s.Doc.Row({0, 0, 0}).Grams, 150.0f);
  // Unit grams come from the food table: 103 for milk.
  EXPECT_EQ(s.Doc.Row({0, 0, 0}).UnitGrams, 103.0f);
  EXPECT_TRUE(IsEmptyRow(s.Doc.Row({0, 0, 2})));
  EXPECT_EQ(s.Doc.Row({6, 3, 29}).Grams, 75.5f);
  // Positions in the messages count from 1, so day 0, meal 0, row 2 is "dag=1 maltid=1 rad=3";
  // food 900 is reported as missing.
  EXPECT_EQ(f.dialogs.messages,
            (std::vector<std::string>{"dag=1 maltid=1 rad=3 Livsmedel med nr 900 finns ej.",
                                      "dag=2 maltid=1 rad=4 Livsmedel med nr 123 finns ej."}));
  EXPECT_EQ(s.Doc.Title(),
            FromUtf8((f.dir / "gammal.dkal").u8string()) + "   Norm: Kvinna 15-18 år"_w);
  EXPECT_EQ(s.Doc.File(), f.dir / "gammal.dkal");
  EXPECT_FALSE(s.Modified());
  // Row 0 counts for nothing in the analysis.
  EXPECT_FLOAT_EQ(s.Analysis.Totals().DaySum[6][Slot(15)], static_cast<float>(75.5 * 3.3));
  EXPECT_EQ(s.Analysis.Totals().DaySum[0][Slot(15)], 0.0f);

  // A file full of unknown codes: twenty messages, then the rest in one.
  std::string unknown;
  // 25 unknown entries, far short of a full plan, still load in the first-generation format.
  for (int i = 0; i < 25; ++i) unknown += "77\r\n1\r\n";
  test::WriteFile(f.dir / "okand.dkal", unknown);
  f.dialogs.messages.clear();
  ASSERT_EQ(f.Load("okand.dkal"), LoadStatus::LoadedFirstGeneration);
  // The first 20 unknown codes, rows 1 to 20 of the first meal, get a message each; the other 5
  // share one message.
  ASSERT_EQ(f.dialogs.messages.size(), 21u);
  EXPECT_EQ(f.dialogs.messages[19], "dag=1 maltid=1 rad=20 Livsmedel med nr 77 finns ej.");
  EXPECT_EQ(f.dialogs.messages[20], "Ytterligare 5 livsmedel finns ej.");
}

TEST(CalculationFiles, CancelKeepsThePlanAndDeletedFoodsLeaveEmptyRows) {
  CalcFixture f;
  Session& s = f.s();
  f.Put(0, 1, 1, "101", 100.0f);
  f.Put(0, 1, 2, "102", 30.0f);
  f.Put(0, 1, 3, "103", 150.0f);
  f.Save("tre.dkal");

  // An unsaved change of grams, which the cancelled load must leave in place.
  ASSERT_TRUE(s.Doc.SetGrams({0, 1, 1}, 999.0));
  f.dialogs.files.push_back(f.dir / "tre.dkal");
  // The path answers the open dialog and Cancel answers the question about saving first.
  f.dialogs.answers.push_back(Answer::Cancel);
  EXPECT_EQ(LoadCalculation(s), LoadStatus::Cancelled);
  EXPECT_EQ(f.dialogs.questions.back(), "Vill du spara pågående beräkning innan ny startas?"_w);
  EXPECT_EQ(f.dialogs.defaults.back(), Answer::Yes);  // Enter saves the work
  EXPECT_EQ(f.dialogs.fileTitles.back(), "Öppna beräkning"_w);
  EXPECT_EQ(f.dialogs.fileFilters.back(), "nutrival|*.dkal");
  EXPECT_EQ(s.Doc.Row({0, 1, 1}).Grams, 999.0f);
  EXPECT_TRUE(s.Modified());

  // The bread disappears from the food table.
  CalcFixture g(false);
  // Written before Start runs again, so the session reads the table without bread.
  g.WriteFoods({kFoods[0], kFoods[2]});
  ASSERT_TRUE(g.Start());
  std::filesystem::copy_file(f.dir / "tre.dkal", g.dir / "tre.dkal");
  ASSERT_EQ(g.Load("tre.dkal"), LoadStatus::Loaded);
  EXPECT_EQ(g.s().Doc.Row({0, 1, 1}).Code, "101");
  // A code missing from the table leaves its row empty, and in this format it gets no message,
  // unlike in the first-generation format.
  EXPECT_TRUE(IsEmptyRow(g.s().Doc.Row({0, 1, 2})));
  EXPECT_EQ(g.s().Doc.Row({0, 1, 3}).Code, "103");
  EXPECT_TRUE(g.dialogs.messages.empty());
}

TEST(CalculationFiles, MealWithMoreThan29Entries) {
  CalcFixture f;
  std::vector<std::string> file = Header();
  // Entry i carries i grams, so the grams show which entry a row got: rows 1 to 29 take entries 1
  // to 29. Of the overflow, 30, 32 and 33 are lost, while 31 is "0".
  for (int i = 1; i <= 33; ++i) {
    file.push_back(i == 31 ? "0" : "102");  // a "0" entry is no lost food
    file.push_back(std::to_string(i));
  }
  // The first meal's end line comes after the overflow, so reading resumes with the next meal.
  file.push_back("*0/0");
  file.push_back("103");
  file.push_back("150");
  EndBlocksFrom(file, 1);
  test::WriteFile(f.dir / "lang.dkal", Lines(file));
  ASSERT_EQ(f.Load("lang.dkal"), LoadStatus::Loaded);
  const Session& s = f.s();
  EXPECT_EQ(s.Doc.Row({0, 0, 29}).Grams, 29.0f);
  EXPECT_EQ(s.Doc.Row({0, 1, 1}).Code, "103");  // the next meal is untouched
  EXPECT_TRUE(IsEmptyRow(s.Doc.Row({0, 1, 0})));
  // Row 0 of the meal stays empty.
  EXPECT_TRUE(IsEmptyRow(s.Doc.Row({0, 0, 0})));
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0],
            "En måltid rymmer 29 livsmedel. 3 livsmedel lästes inte in (Dag1 Frukost)."_w);
}

TEST(CalculationFiles, DamagedFilesLoadWhatTheyHold) {
  // Each damaged file must load and fill this many rows. A header cut short gives nothing, a
  // missing last amount line still places its food, control and high bytes do not stop the
  // reading, and a file without "100" is read in the first-generation format.
  struct Case {
    std::string content;
    LoadStatus status;
    int foods;  // rows filled in the whole plan
  } cases[] = {
      {"", LoadStatus::LoadedFirstGeneration, 0},  // no "100": read as a first-generation file
      {"100\r\n2020\r\nflera", LoadStatus::Loaded, 0},
      // The last entry's amount line is missing: it reads as empty, 0 grams.
      {Lines(Header()) + "101\r\n200/103@dl\r\n102", LoadStatus::Loaded, 2},
      {"100\n" + std::string(3000, '\n') + "101\n5\n", LoadStatus::Loaded, 0},
      {Lines(Header("\x80\x81")) + "101\r\n1/2@3&4\r\n" + std::string("\0\xFF\r\x01*\r", 6) +
           std::string(1 << 16, '\x01'),
       LoadStatus::Loaded, 1},
      {"101\r\n5\r\n*\r\n", LoadStatus::LoadedFirstGeneration, 1},  // cut short
  };
  // Each case loads into a fresh fixture, so no rows are left over from the case before, and the
  // rows are counted over the whole plan.
  for (const auto& c : cases) {
    CalcFixture f;
    test::WriteFile(f.dir / "trasig.dkal", c.content);
    EXPECT_EQ(f.Load("trasig.dkal"), c.status);
    int foods = 0;
    for (const auto& day : f.s().Doc.Plan().Days)
      for (const auto& meal : day)
        for (const auto& row : meal) foods += IsEmptyRow(row) ? 0 : 1;
    EXPECT_EQ(foods, c.foods) << c.content.substr(0, 40);
  }

  CalcFixture f;
  f.Put(0, 0, 1, "101", 1.0f);
  // No declines to save the added row before each load.
  f.dialogs.answers = {Answer::No};
  for (const char* name : {"saknas.dkal", "mapp.dkal"}) {
    // A directory with a plan's name cannot be opened as a file.
    std::filesystem::create_directory(f.dir / "mapp.dkal");
    // A missing file and a directory both fail with the same message.
    EXPECT_EQ(f.Load(name), LoadStatus::Failed);
    EXPECT_EQ(f.dialogs.messages.back(), "Kan ej öppna beräkningen"_w);
  }
}

TEST(CalculationFiles, RowsWithAmountsNoRowCanHoldAreSkippedWithOneMessage) {
  CalcFixture f;
  std::vector<std::string> lines = Header();
  // Grams of 3e38, a negative amount and unit grams of 1e9 are amounts no row may hold; only the
  // bread's 100 g is accepted.
  for (const char* entry :
       {"101", "3e38/103@dl", "102", "100/30@skiva", "103", "-5/150@port", "101", "1/1e9@dl"}) {
    lines.push_back(entry);
  }
  EndBlocksFrom(lines, 0);
  test::WriteFile(f.dir / "orimlig.dkal", Lines(lines));
  EXPECT_EQ(f.Load("orimlig.dkal"), LoadStatus::Loaded);
  EXPECT_EQ(f.dialogs.messages,
            std::vector<std::string>{
                (f.dir / "orimlig.dkal").string() +
                ": raderna 14, 18, 20 har orimliga v\xE4rden och l\xE4stes inte in."});
  // The sane row keeps its place; the others are left empty as an unknown food would be.
  EXPECT_TRUE(IsEmptyRow(f.s().Doc.Row({0, 0, 1})));
  EXPECT_EQ(f.s().Doc.Row({0, 0, 2}).Code, "102");
  EXPECT_TRUE(IsEmptyRow(f.s().Doc.Row({0, 0, 3})));
  EXPECT_TRUE(IsEmptyRow(f.s().Doc.Row({0, 0, 4})));
  // Only the bread counts: 100 g at 1000 kJ per 100 g gives 1000 kJ for day 0.
  EXPECT_EQ(f.s().Analysis.Totals().DaySum[0][Slot(15)], 1000.0f);

  // The first-generation format: the same rule for its gram lines.
  CalcFixture old;
  std::string content;
  for (int i = 0; i < 840; ++i) {
    content += i == 0 ? "101\r\n1e30\r\n" : i == 1 ? "102\r\n50\r\n" : "0\r\n0\r\n";
  }
  test::WriteFile(old.dir / "gammal.dkal", content);
  EXPECT_EQ(old.Load("gammal.dkal"), LoadStatus::LoadedFirstGeneration);
  EXPECT_EQ(old.dialogs.messages,
            std::vector<std::string>{(old.dir / "gammal.dkal").string() +
                                     ": rad 2 har orimliga v\xE4rden och l\xE4stes inte in."});
  EXPECT_TRUE(IsEmptyRow(old.s().Doc.Row({0, 0, 0})));
  // The bread keeps row 1 with its 50 g.
  EXPECT_EQ(old.s().Doc.Row({0, 0, 1}).Grams, 50.0f);
}

// An activity calculation saved before the norms table changed keeps the requirement it was
// saved with unless the user takes today's; the question names what would change.
TEST(CalculationFiles, AnActivityCalculationKeepsItsMeaningAfterTheNormsChange) {
  CalcFixture f;
  Session& s = f.s();
  TableStore& norms = *s.Ref.Norms;
  const std::string vitaminC = NutrientFieldNames()[Slot(nutrient::VitaminC)];
  // Adds norm row 3 with 75 mg of vitamin C; the activity list below, sex 1 aged 30, takes its
  // vitamin C requirement from this row, as the assert after it shows.
  ASSERT_TRUE(norms.Append() && norms.SetText("Nr", "3") && norms.SetText("Norm", "Man 19-30") &&
              norms.SetText(vitaminC, "75") && norms.Post());
  f.SetActivities([](TActivityList& list) {
    list.AgeText = "30";
    list.WeightText = "80";
    list.Sex = 1;
    list.Rows[1] = {"Cykla", "", "45", "", "4.0", "", ""};
  });
  ASSERT_EQ(s.Person.Norm().Requirement[Slot(nutrient::VitaminC)], 75.0f);
  f.Save("akt.dkal");

  // Unchanged table: nothing to ask.
  ASSERT_EQ(f.Load("akt.dkal"), LoadStatus::Loaded);
  EXPECT_TRUE(f.dialogs.questions.empty());

  // Raising the table's value to 110 makes the saved 75 differ from today's table.
  ASSERT_TRUE(norms.FindKey("3") && norms.Edit() && norms.SetText(vitaminC, "110") && norms.Post());
  struct Case {
    std::vector<Answer> answers;
    float vitaminC;
  } cases[] = {{{}, 75.0f}, {{Answer::No}, 75.0f}, {{Answer::Yes}, 110.0f}};
  for (const Case& c : cases) {
    f.dialogs.questions.clear();
    f.dialogs.answers.assign(c.answers.begin(), c.answers.end());
    ASSERT_EQ(f.Load("akt.dkal"), LoadStatus::Loaded);
    ASSERT_EQ(f.dialogs.questions.size(), 1u);
    EXPECT_EQ(f.dialogs.defaults.back(), Answer::No);  // Enter keeps what was saved
    // The question names the nutrient by its number, 28, with the saved value, today's value and
    // the unit.
    EXPECT_NE(f.dialogs.questions[0].find("\n\nN28: sparat 75, i dag 110 mg\n\nVill du anv"),
              std::string::npos)
        << f.dialogs.questions[0];
    EXPECT_EQ(s.Person.Norm().Requirement[Slot(nutrient::VitaminC)], c.vitaminC);
    EXPECT_EQ(s.Person.Norm().NormKind, kActivityNorm);
    EXPECT_EQ(s.Person.Activities().AgeText, "30");
    // Either answer leaves the calculation unmodified.
    EXPECT_FALSE(s.Modified());
  }
}

// Which values are upper limits is saved with the requirement and read back; a .norm from
// before (all "reserv") reads with every value a need.
TEST(CalculationFiles, TheLimitsOfTheRequirementAreKept) {
  CalcFixture f;
  Session& s = f.s();
  TCurrentNorm norm = s.Person.Norm();
  // Sodium and saturated fat become upper limits.
  norm.Limit[Slot(nutrient::Sodium)] = true;
  norm.Limit[Slot(nutrient::Saturated)] = true;
  s.Person.SetNorm(norm);
  f.Save("grans.dkal");
  auto lines = ReadAllLines(f.dir / "grans.norm");
  ASSERT_TRUE(lines);
  // The first .norm line, which the older files keep as "reserv", lists after "högst" the numbers
  // of the nutrients that are limits: 38 and 41.
  EXPECT_EQ((*lines)[0], "högst 38 41"_w);
  EXPECT_EQ((*lines)[1], "reserv");

  // An empty norm makes the session differ from the file, so the load asks first, and No is the
  // answer.
  s.Person.SetNorm(TCurrentNorm{});
  f.dialogs.answers = {Answer::No};  // not saved: the load asks first
  ASSERT_EQ(f.Load("grans.dkal"), LoadStatus::Loaded);
  EXPECT_EQ(s.Person.Norm().Limit, norm.Limit);

  (*lines)[0] = "reserv";
  // With the first line back to "reserv", no value is a limit, while the requirements read as
  // before.
  test::WriteFile(f.dir / "grans.norm", Lines(*lines));
  ASSERT_EQ(f.Load("grans.dkal"), LoadStatus::Loaded);
  EXPECT_EQ(s.Person.Norm().Limit, TCurrentNorm{}.Limit);
  EXPECT_EQ(s.Person.Norm().Requirement, norm.Requirement);
}

TEST(CalculationFiles, RequirementsNoPersonHasReadAsNone) {
  CalcFixture f;
  // The .norm rows count from 1: ten "reserv" lines, the kind on row 11 and the person text on row
  // 12, so kJ and kcal are rows 13 and 14.
  std::vector<std::string> norm(10, "reserv");
  norm.push_back("standardnorm");
  norm.push_back("Norm: Orimlig");
  norm.push_back("3e38");   // kJ
  norm.push_back("-2000");  // kcal
  norm.push_back("55.5");
  for (int i = 3; i < 51; ++i) norm.push_back("1");
  test::WriteFile(f.dir / "orimlig.norm", Lines(norm));
  std::vector<std::string> plan = Header();
  plan.push_back("101");
  plan.push_back("200/103@dl");
  EndBlocksFrom(plan, 0);
  test::WriteFile(f.dir / "orimlig.dkal", Lines(plan));
  const std::string stored = test::ReadFile(f.dir / "orimlig.norm");
  // The rejected values make the load LoadedUnbound: plan and norm are used, but the session is
  // not tied to the file.
  EXPECT_EQ(f.Load("orimlig.dkal"), LoadStatus::LoadedUnbound);
  EXPECT_EQ(
      f.dialogs.messages,
      std::vector<std::string>{(f.dir / "orimlig.norm").string() +
                               ": raderna 13, 14 har orimliga värden och lästes inte in. "
                               "Spara frågar efter ett namn, så att filen inte skrivs över."_w});
  // The rejected values read as 0, while the third value, 55.5, is kept.
  EXPECT_EQ(f.s().Person.Norm().Requirement[0], 0.0f);
  EXPECT_EQ(f.s().Person.Norm().Requirement[1], 0.0f);
  EXPECT_EQ(f.s().Person.Norm().Requirement[2], 55.5f);
  // Percentages of a requirement of 0 must still be finite numbers.
  for (float v : f.s().Analysis.Totals().DayPercent[0]) EXPECT_TRUE(std::isfinite(v));
  // The plan is there, but "Spara" does not write the unread values over the file as none.
  EXPECT_EQ(f.s().Doc.Row({0, 0, kFirstFoodRow}).Grams, 200.0f);
  EXPECT_TRUE(f.s().Doc.File().empty());
  // With no file bound, SaveToCurrentFile opens the save dialog; no path is queued, so nothing is
  // written and the stored .norm is unchanged.
  SaveToCurrentFile(f.s());
  EXPECT_EQ(f.dialogs.fileTitles.size(), 1u);  // it asked for a name; none was given
  EXPECT_EQ(test::ReadFile(f.dir / "orimlig.norm"), stored);
}

TEST(CalculationFiles, AReadOnlyCalculationIsNotOverwrittenAndNamed) {
  namespace fs = std::filesystem;
  CalcFixture f;
  f.Put(0, 0, 1, "101", 200.0f);
  f.Save("vecka.dkal");
  // Makes the plan file read-only for everyone.
  fs::permissions(f.dir / "vecka.dkal", fs::perms(0444));
  const std::string before = test::ReadFile(f.dir / "vecka.dkal");
  f.Put(0, 0, 2, "102", 30.0f);
  f.dialogs.messages.clear();
  // This save must neither write the file nor change its permissions, and the change stays
  // unsaved.
  f.Save("vecka.dkal");
  EXPECT_EQ(f.dialogs.messages,
            std::vector<std::string>{"Kan ej spara beräkningen\n"_w +
                                     (f.dir / "vecka.dkal").string() + " är skrivskyddad."_w});
  EXPECT_EQ(test::ReadFile(f.dir / "vecka.dkal"), before);
  EXPECT_EQ(fs::status(f.dir / "vecka.dkal").permissions(), fs::perms(0444));
  EXPECT_TRUE(f.s().Modified());
}

TEST(CalculationFiles, FailedSavesAndDeletes) {
  CalcFixture f;
  Session& s = f.s();
  f.Put(0, 0, 1, "102", 30.0f);
  // A directory named upptagen.dkal blocks writing the plan; the name "upptagen" gets the .dkal
  // extension.
  std::filesystem::create_directory(f.dir / "upptagen.dkal");
  f.Save("upptagen");
  EXPECT_EQ(f.dialogs.messages, (std::vector<std::string>{"Kan ej spara beräkningen"_w}));
  EXPECT_TRUE(s.Modified());
  EXPECT_TRUE(s.Doc.File().empty());
  // The norm and activity files are still written beside it, yet the session is not bound to a
  // file and stays modified.
  EXPECT_TRUE(std::filesystem::is_regular_file(f.dir / "upptagen.norm"));
  EXPECT_TRUE(std::filesystem::is_regular_file(f.dir / "upptagen.akt"));

  // Directories block the .norm and .akt of b while its plan is written; the plan decides the
  // modified state, so the session counts as saved.
  std::filesystem::create_directory(f.dir / "b.norm");
  std::filesystem::create_directory(f.dir / "b.akt");
  f.Save("b");
  // The first message is the one left over from the save before.
  EXPECT_EQ(std::vector<std::string>(f.dialogs.messages.begin() + 1, f.dialogs.messages.end()),
            (std::vector<std::string>{"Kan ej spara aktuell norm", "Kan ej spara aktiviteterna."}));
  EXPECT_FALSE(s.Modified());

  // A full disk: the saved plan stays as it was and the change stays unsaved.
  const std::string saved = test::ReadFile(f.dir / "b.dkal");
  f.Put(0, 0, 1, "101", 20.0f);
  f.dialogs.messages.clear();
  {
    // While full exists, the write step fails with ENOSPC: plan, norm and activities each report a
    // failure, and b.dkal keeps its earlier content.
    const test::FailingSaveIo full(test::FailingSaveIo::Step::Write, ENOSPC);
    f.Save("b");
  }
  EXPECT_EQ(f.dialogs.messages,
            (std::vector<std::string>{"Kan ej spara beräkningen"_w, "Kan ej spara aktuell norm",
                                      "Kan ej spara aktiviteterna."}));
  EXPECT_EQ(test::ReadFile(f.dir / "b.dkal"), saved);
  EXPECT_TRUE(s.Modified());

  f.Save("c.dkal");
  f.dialogs.messages.clear();
  // "Avbryt" on the question deletes nothing, and the dialog opens again.
  f.dialogs.files = {f.dir / "c.dkal"};
  // Cancel on the delete question removes nothing and opens the file dialog again; no file is
  // queued the second time, so the dialog opens twice in all.
  f.dialogs.answers = {Answer::Cancel};
  const std::size_t opened = f.dialogs.fileTitles.size();
  DeleteCalculations(f.dialogs, s.WorkDirPath());
  EXPECT_EQ(f.dialogs.fileTitles.size(), opened + 2);
  EXPECT_EQ(f.dialogs.acceptLabels.back(), "Radera");
  // The question names the .dkal and the .akt and says that the .norm stays.
  EXPECT_EQ(f.dialogs.questions,
            (std::vector<std::string>{"Radera c.dkal och c.akt? c.norm är kvar."_w}));
  EXPECT_EQ(f.dialogs.actions, (std::vector<std::string>{"Radera"}));
  EXPECT_TRUE(f.dialogs.messages.empty());
  for (const char* ext : {".dkal", ".akt", ".norm"}) {
    EXPECT_TRUE(std::filesystem::exists(f.dir / (std::string("c") + ext))) << ext;
  }

  f.dialogs.questions.clear();
  // Two files are chosen in turn, each with its own question; the question for saknas.dkal names
  // only the plan, and that plan is still reported as removed.
  f.dialogs.files = {f.dir / "c.dkal", f.dir / "saknas.dkal"};
  f.dialogs.answers = {Answer::Yes, Answer::Yes};
  DeleteCalculations(f.dialogs, s.WorkDirPath());
  EXPECT_EQ(f.dialogs.fileTitles.back(), "Välj beräkning som du vill radera."_w);
  EXPECT_EQ(f.dialogs.questions[1], "Radera saknas.dkal?");
  EXPECT_FALSE(std::filesystem::exists(f.dir / "c.dkal"));
  EXPECT_FALSE(std::filesystem::exists(f.dir / "c.akt"));
  EXPECT_TRUE(std::filesystem::exists(f.dir / "c.norm"));
  EXPECT_EQ(f.dialogs.messages, (std::vector<std::string>{
                                    FromUtf8((f.dir / "c.dkal").u8string()) + " borttagen",
                                    FromUtf8((f.dir / "saknas.dkal").u8string()) + " borttagen"}));

  // A plan that cannot be deleted is named with the reason; its activity list stays.
  std::filesystem::create_directories(f.dir / "kvar.dkal" / "inne");
  test::WriteFile(f.dir / "kvar.akt", "15\r\n");
  f.dialogs.messages.clear();
  f.dialogs.files = {f.dir / "kvar.dkal"};
  f.dialogs.answers = {Answer::Yes};
  DeleteCalculations(f.dialogs, s.WorkDirPath());
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  const std::string expected = "Kan ej radera " + FromUtf8((f.dir / "kvar.dkal").u8string()) + ": ";
  // The message starts with the path, followed by a reason from the system whose text is not
  // checked.
  EXPECT_EQ(f.dialogs.messages[0].substr(0, expected.size()), expected);
  EXPECT_GT(f.dialogs.messages[0].size(), expected.size());
  // The .akt is kept when the plan cannot be deleted.
  EXPECT_TRUE(std::filesystem::exists(f.dir / "kvar.akt"));
}

}  // namespace nv
