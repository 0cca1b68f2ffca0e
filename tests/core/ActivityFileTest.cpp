/*
 * Tests reading and writing a person's activity list as an .akt file and the catalogue of
 * activities as aktiv.txt. Each test starts a fixture session, types or writes a list, answers the
 * file dialogs through the fixture's queued files and inputs, and then checks the list, the norm
 * and the messages shown. As the save test reads it back, an .akt file holds age, weight and sex
 * lines, then name, minutes and factor for each row, each line ended by CR LF. The catalogue tests
 * check the password that unlocks editing and that a save writes all 600 lines, whatever the file
 * held.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/app/PersonCommands.h"
#include "core/person/ActivityCatalogue.h"
#include "core/person/ActivityFile.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;
namespace {

// The person's list with rows 1..count typed in, applied as the window applies it.
void SetRows(Session& s, int count, const std::string& age = "15", const std::string& weight = "55",
             int sex = 0) {
  // Starts from the person's current list, so any row past count keeps what it had before.
  TActivityList list = s.Person.Activities();
  list.AgeText = age;
  list.WeightText = weight;
  list.Sex = sex;
  for (int r = 1; r <= count; ++r) {
    list.Rows[r].ActivityName = "Aktivitet " + std::to_string(r);
    list.Rows[r].Minutes = std::to_string(10 * r);
    // Factors are typed with a decimal comma: row 2 gets "2,5", row 5 gets "5,5".
    list.Rows[r].BmrFactor = std::to_string(r) + ",5";
  }
  ApplyActivities(s, std::move(list));
}

// Rows in file form: name "Rad r", minutes r, factor 2. For example, Triples(1) is "Rad
// 1\r\n1\r\n2\r\n".
std::string Triples(int count) {
  std::string s;
  for (int r = 1; r <= count; ++r) {
    s += "Rad " + std::to_string(r) + "\r\n" + std::to_string(r) + "\r\n2\r\n";
  }
  return s;
}

}  // namespace

TEST(ActivityFile, SavedListLoadsBackInAnotherSession) {
  test::Fixture a;
  ASSERT_TRUE(a.Start());
  Session& s = a.s();
  // The save dialog is expected to open in this directory.
  s.WorkDir = (a.dir / "mina").string();
  SetRows(s, 5, "42", "71,5", 1);
  a.dialogs.files.push_back(a.dir / "dag.txt");  // the extension becomes .akt
  SaveActivityList(s);
  EXPECT_EQ(a.dialogs.fileTitles.back(), "Spara aktivitetslista");
  EXPECT_EQ(a.dialogs.fileFilters.back(), "aktivitet|*.akt");
  EXPECT_EQ(a.dialogs.fileDirs.back(), a.dir / "mina");
  const std::string bytes = test::ReadFile(a.dir / "dag.akt");
  // 3 header lines plus 39 rows of 3 lines make 120 line ends, so the empty rows are written too.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 120);
  EXPECT_EQ(bytes.substr(0, 30), "42\r\n71,5\r\n1\r\nAktivitet 1\r\n10\r\n");

  // A separate session, so only the file's content can carry the list across.
  test::Fixture b;
  ASSERT_TRUE(b.Start());
  b.dialogs.files.push_back(a.dir / "dag.akt");
  LoadActivityList(b.s());
  EXPECT_EQ(b.dialogs.fileTitles.back(), "Hämta aktivitetslista"_w);
  EXPECT_EQ(b.dialogs.fileFilters.back(), "Aktiviteter|*.akt");
  const TActivityList& loaded = b.s().Person.Activities();
  EXPECT_EQ(ActivityListLines(loaded), ActivityListLines(s.Person.Activities()));
  // Row 5's factor 5,5 gives (5.5 − 1) times the basal metabolism per minute. The value is
  // computed from the loaded texts, not read from the file.
  EXPECT_EQ(loaded.Rows[5].KcalPerMinute,
            Fixed((5.5 - 1) * loaded.BmrPerMinute, 0, 2));  // recomputed
  EXPECT_EQ(b.s().Person.Norm().NormKind, "aktivnorm");
  EXPECT_TRUE(b.dialogs.messages.empty());
}

TEST(ActivityFile, ThreeAfterFiveShowsOnlyThreeInBothViews) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  SetRows(s, 5);
  // Row 5 has kJ texts before the load, so finding them empty afterwards shows that the load
  // cleared them.
  ASSERT_FALSE(s.Person.Activities().Rows[5].KjPerMinute.empty());
  test::WriteFile(f.dir / "tre.akt", "15\r\n55\r\n0\r\n" + Triples(3));
  f.dialogs.files.push_back(f.dir / "tre.akt");
  LoadActivityList(s);
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(s.Person.Activities().Rows[r].ActivityName, "Rad " + std::to_string(r));
  // Joining the six texts lets one comparison catch any text left behind in rows 4 to the last.
  for (int r = 4; r <= kActivityRows; ++r) {
    const ActivityRow& row = s.Person.Activities().Rows[r];
    EXPECT_EQ(row.ActivityName + row.Minutes + row.KcalPerMinute + row.ActivityKcal +
                  row.KjPerMinute + row.ActivityKj,
              "")
        << r;
  }
}

TEST(ActivityFile, AListOfAnImpossiblePersonLeavesTheNormAndSaysWhy) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  const TCurrentNorm before = f.s().Person.Norm();
  // A weight of 0 is outside 2 to 400 kg.
  test::WriteFile(f.dir / "tom.akt", "15\r\n0\r\n0\r\n" + Triples(2));
  f.dialogs.files.push_back(f.dir / "tom.akt");
  LoadActivityList(f.s());
  EXPECT_EQ(f.dialogs.messages,
            std::vector<std::string>{PathText(f.dir / "tom.akt") +
                                     ": Vikten ska vara mellan 2 och 400 kg. Normen \xE4ndras "
                                     "inte."});
  EXPECT_EQ(f.s().Person.Norm(), before);
  EXPECT_EQ(f.s().Person.Activities().Rows[2].ActivityName, "Rad 2");  // the list is shown
}

TEST(ActivityFile, HandMadeFiles) {
  struct Case {
    std::string content;
    int sex;               // expected
    std::string lastName;  // of row 39
    std::string row2Factor;
  } cases[] = {
      // 41 triples: rows past 39 are ignored.
      {"20\r\n60\r\n1\r\n" + Triples(41), 1, "Rad 39", "2"},
      // A sex above 1 is a man, below 0 neither (a woman); a short last triple.
      {"20\r\n60\r\n5\r\nA-rad\r\n10\r\n1.5\r\nB-rad\r\n20", 1, "", ""},
      {"20\r\n60\r\n-3\nA-rad\n10\n1.5\n", -1, "", ""},
  };
  for (const auto& c : cases) {
    test::Fixture f;
    ASSERT_TRUE(f.Start());
    test::WriteFile(f.dir / "x.akt", c.content);
    f.dialogs.files.push_back(f.dir / "x.akt");
    LoadActivityList(f.s());
    const TActivityList& list = f.s().Person.Activities();
    // None of these files gives a message, and each one switches the norm to the activity norm.
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(list.AgeText, "20");
    EXPECT_EQ(list.Sex, c.sex);
    EXPECT_EQ(list.Rows[39].ActivityName, c.lastName);
    EXPECT_EQ(list.Rows[2].BmrFactor, c.row2Factor);
    EXPECT_EQ(f.s().Person.Norm().NormKind, "aktivnorm");
  }
}

TEST(ActivityFile, ReadErrors) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  SetRows(s, 2);

  // A file that cannot be opened leaves the list as it was.
  f.dialogs.files.push_back(f.dir / "saknas.akt");
  LoadActivityList(s);
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  // The row typed before is still there, so a file that cannot be opened changes nothing.
  EXPECT_EQ(f.dialogs.messages[0], "Kan ej öppna aktivitetslistan"_w);
  EXPECT_EQ(s.Person.Activities().Rows[2].ActivityName, "Aktivitet 2");

  // A sex line that is not a whole number: what was read stays (the list was emptied
  // first), no final recomputation.
  test::WriteFile(f.dir / "fel.akt", "33\r\n80\r\nman\r\n" + Triples(2));
  f.dialogs.files.push_back(f.dir / "fel.akt");
  // Choosing a standard norm first means that finding "aktivnorm" afterwards shows that the age
  // and weight lines recomputed.
  ASSERT_TRUE(ChooseStandardNorm(s, 12));
  LoadActivityList(s);
  EXPECT_EQ(f.dialogs.messages.size(), 2u);
  EXPECT_EQ(s.Person.Activities().AgeText, "33");
  EXPECT_EQ(s.Person.Activities().WeightText, "80");
  EXPECT_EQ(s.Person.Activities().Rows[1].ActivityName, "");
  EXPECT_EQ(s.Person.Activities().Rows[2].ActivityName, "");
  // Changing the age and the weight recomputed, as typing does.
  EXPECT_EQ(s.Person.Norm().NormKind, "aktivnorm");
  // The sex line failed, so the person stays a woman (sex 0) of 33 years and 80 kg: 8.7 × 80 + 829
  // = 1525 kcal.
  EXPECT_FLOAT_EQ(s.Person.Activities().BmrKcal, static_cast<float>(8.7 * 80 + 829));
  // The rows were emptied before the failure, so the activity total is 0.
  EXPECT_EQ(s.Person.Activities().ActivityText, "0");

  // The same person in a broken file: the rows are emptied all the same, the norm stays.
  SetRows(s, 2, "33", "80");
  ASSERT_TRUE(ChooseStandardNorm(s, 12));
  f.dialogs.files.push_back(f.dir / "fel.akt");
  LoadActivityList(s);
  EXPECT_EQ(f.dialogs.messages.size(), 3u);
  EXPECT_EQ(s.Person.Activities().Rows[1].ActivityName, "");
  EXPECT_EQ(s.Person.Norm().NormKind, "standardnorm");
}

TEST(ActivityCatalogue, ShortFileFillsSixHundredCellsAndSavesThemAll) {
  test::Fixture f;
  // 10 lines fill five name and factor pairs, indexes 0 to 4; index 5 and later stay empty, up to
  // the last cell [299][1].
  ASSERT_TRUE(f.Start());  // the fixture's aktiv.txt has 10 lines
  Session& s = f.s();
  EXPECT_EQ(s.Person.ActivityCatalogue[0][0], "Aktivitet");
  EXPECT_EQ(s.Person.ActivityCatalogue[4][1], "1.5");
  EXPECT_EQ(s.Person.ActivityCatalogue[5][0], "");
  EXPECT_EQ(s.Person.ActivityCatalogue[299][1], "");

  // Only the built-in password unlocks, not the edit password.
  test::WriteFile(f.dir / "losenord.txt", "hemligt\r\n");
  // Starting again reloads the working directory, now with an edit password file.
  ASSERT_TRUE(f.Start());
  Session& t = f.s();
  // The first prompt is cancelled, which returns false with no message; the edit password is
  // refused with a message; the built-in password typed in lower case unlocks.
  f.dialogs.inputs = {std::nullopt, "hemligt", "valnotr"};
  EXPECT_FALSE(UnlockActivityCatalogue(t.Ui, t.Person));
  EXPECT_TRUE(f.dialogs.messages.empty());
  EXPECT_FALSE(UnlockActivityCatalogue(t.Ui, t.Person));
  EXPECT_EQ(f.dialogs.messages.back(), "Fel lösenord!"_w);
  EXPECT_FALSE(t.Person.ActivityCatalogueEditable);
  EXPECT_TRUE(UnlockActivityCatalogue(t.Ui, t.Person));
  EXPECT_TRUE(t.Person.ActivityCatalogueEditable);
  EXPECT_EQ(f.dialogs.prompts.back(), "Ange VALNOTR lösenord"_w);

  t.Person.ActivityCatalogue[3][1] = "9";  // "Gå" keeps a factor but is no activity
  t.Person.ActivityCatalogue[10] = {"Simma", "7.0"};
  ASSERT_TRUE(SaveActivityCatalogue(t.Ui, t.Dir, t.Person.ActivityCatalogue));
  EXPECT_EQ(f.dialogs.messages.back(), "Aktivitetslistan sparad");
  auto lines = ReadAllLines(f.dir / "aktiv.txt");
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 600u);
  EXPECT_EQ((*lines)[4], "Cykla");
  // Index 3 is written as two empty lines even though a factor was set.
  EXPECT_EQ((*lines)[6], "");
  EXPECT_EQ((*lines)[7], "");
  EXPECT_EQ((*lines)[20], "Simma");
  EXPECT_EQ((*lines)[21], "7.0");
}

TEST(ActivityCatalogue, MissingFileAndFailedSave) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  // Without the file, the load reports the missing file by name and leaves an empty catalogue, so
  // there are no choices to offer.
  std::filesystem::remove(f.dir / "aktiv.txt");
  LoadActivityCatalogue(s.Ui, s.Dir, s.Person.ActivityCatalogue);
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_NE(f.dialogs.messages[0].find("aktiv.txt"), std::string::npos);
  EXPECT_EQ(s.Person.ActivityCatalogue[1][0], "");
  EXPECT_TRUE(ActivityChoices(s.Person.ActivityCatalogue).empty());

  // A directory at the file's path makes the save fail with a message.
  std::filesystem::create_directory(f.dir / "aktiv.txt");
  s.Person.ActivityCatalogue[1] = {"Simma", "7.0"};
  EXPECT_FALSE(SaveActivityCatalogue(s.Ui, s.Dir, s.Person.ActivityCatalogue));
  ASSERT_EQ(f.dialogs.messages.size(), 2u);
  EXPECT_NE(f.dialogs.messages[1].find("Kan ej spara"), std::string::npos);
}

}  // namespace nv
