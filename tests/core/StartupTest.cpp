/*
 * Checks how a session starts from a working directory. test::Fixture prepares a temporary
 * directory with food tables, norms and text files, and either Fixture::Start or OpenSession reads
 * them into a Session. The tests show three kinds of file: files the start requires, whose absence
 * ends it with a message naming them; files a user can do without, each of which only raises a
 * dialog message; and the start values left in the session. The steps run in a fixed order, so a
 * failing table stops the start before anything read after it, and those later files raise no
 * messages.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"
#include "core/catalogue/FoodExtras.h"

namespace nv {

TEST(Startup, WorkingFilesAndStartValues) {
  test::Fixture f;
  // WorkDir is the first line of initdir.txt without its CRLF ending. With only that line present,
  // DatabaseDir stays empty.
  test::WriteFile(f.dir / "initdir.txt", "/home/anna/kost\r\n");
  // Only the first line of losenord.txt becomes the edit password. The second line is ignored.
  test::WriteFile(f.dir / "losenord.txt",
                  "hemlig\xE5"
                  "9\r\nsecond line\r\n");
  // The food tables live in the working directory because DatabaseDir is empty.
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  EXPECT_EQ(s.WorkDir, "/home/anna/kost");
  EXPECT_EQ(s.DatabaseDir, "");
  // The password is upper-cased, and bytes above ASCII are left as they are.
  EXPECT_EQ(s.EditPassword,
            "HEMLIG\xE5"
            "9");
  // The document starts on day 0 with the first meal, and the analysis covers one meal.
  EXPECT_EQ(s.Doc.Day(), 0);
  EXPECT_EQ(s.Doc.MealName(), "Frukost");
  EXPECT_EQ(s.Analysis.Scope(), TAnalysisScope::scMeal);
  // The norm row chosen at start gives its name to PersonText, and PersonText also becomes the
  // document title.
  EXPECT_EQ(s.Person.Norm().NormKind, "standardnorm");
  EXPECT_EQ(s.Person.Norm().NormName, "Kvinna 15-18 \xE5r");
  EXPECT_EQ(s.Person.Norm().PersonText, "Norm: Kvinna 15-18 \xE5r");
  EXPECT_EQ(s.Doc.Title(), "Norm: Kvinna 15-18 \xE5r");
  EXPECT_EQ(s.Person.Norm().Requirement[0], 9200.0f);
  // A nutrient the norm row gives no value for reads as 0.
  EXPECT_EQ(s.Person.Norm().Requirement[4], 0.0f);
  // What the start set up is where the history begins: nothing to undo, nothing unsaved.
  EXPECT_FALSE(s.Modified());
  EXPECT_FALSE(s.History.CanUndo());
  // Nothing has been modified, so the shown title is the document title itself.
  EXPECT_EQ(s.ShownTitle(), s.Doc.Title());
  // A clean start asks the user no questions.
  EXPECT_TRUE(f.dialogs.questions.empty());
}

TEST(Startup, PasswordFileRules) {
  struct Case {
    const char* content;
    const char* expected;
  } cases[] = {
      {"a\r\n", "VALNOTR"},
      {"", "VALNOTR"},
      {"abc\r\n", "ABC"},
      {"\xE5\xE4\xF6x1", "\xE5\xE4\xF6X1"},
  };
  for (const auto& c : cases) {
    test::Fixture f;
    test::WriteFile(f.dir / "losenord.txt", c.content);
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(f.s().EditPassword, c.expected) << c.content;
  }
  // Without losenord.txt and initdir.txt, the default password applies and both directories are
  // ".".
  test::Fixture none;
  ASSERT_TRUE(none.Start());
  EXPECT_EQ(none.s().EditPassword, "VALNOTR");
  EXPECT_EQ(none.s().WorkDir, ".");
  EXPECT_EQ(none.s().DatabaseDir, ".");
  // Matching ignores case but does not trim, so a trailing space fails.
  EXPECT_TRUE(PasswordMatches("valnotr", "VALNOTR"));
  EXPECT_FALSE(PasswordMatches("valnotr ", "VALNOTR"));
}

TEST(Startup, MissingTablesOrCatalogueEndWithAMessage) {
  {
    test::Fixture f;
    f.WriteFoods({});
    // The second line of initdir.txt sends the table lookup to another directory, where nvbase2005
    // is not found. The message names that table.
    test::WriteFile(f.dir / "initdir.txt", ".\r\nelsewhere\r\n");
    auto started = f.Start();
    ASSERT_FALSE(started);
    EXPECT_NE(started.error().find("nvbase2005"), std::string::npos);
  }
  {
    test::Fixture f;
    // A catalogue line the parser cannot read stops the start with the catalogue's name.
    test::WriteFile(f.dir / "nvnamn.txt", "ab x,1\r\n");
    auto started = f.Start();
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error(), "Fel i namnfilen nvnamn.txt");
  }
}

TEST(Startup, ADamagedTableStopsTheStartNamingIt) {
  for (const std::string table : {"nvbase100", "nvbase2005", "normer", "nvextra"}) {
    test::Fixture f;
    f.WriteFoods({{"1", "Mat", "G", "", "st", "100", "", {{15, 100}}, {}}});
    f.WriteFoods({{"2", "Gammal", "G", "", "st", "100", "", {}, {}}}, "nvbase2005");
    f.WriteNorms({{12, "Kvinna", {{15, 9000}}}});
    std::vector<RowTexts> extras;
    // 400 rows make nvextra large enough to pass the size check, just as the other tables must.
    for (int code = 1; code <= 400; ++code) {
      extras.push_back({std::to_string(code), "1.5", "2", "", "0.25", "", "130", ""});
    }
    ASSERT_TRUE(TableStore::Create(f.dir.path(), ExtrasTableDef(), extras));
    const auto file = f.dir / (table + ".db");
    std::string bytes = test::ReadFile(file);
    // Every table file must reach past its first 4096 bytes, so the overwrite stays inside the
    // file and the leading 4096 bytes are untouched.
    ASSERT_GE(bytes.size(), 2u * 4096) << table;
    bytes.replace(4096, 4096, std::string(4096, '\x5A'));  // the table's first page
    test::WriteFile(file, bytes);
    const auto started = f.Start();
    ASSERT_FALSE(started) << table;
    const std::string& e = started.error();
    // rfind with position 0 checks that the message starts with the table name and its file path.
    EXPECT_EQ(e.rfind("Tabellen " + table + " (" + file.string() + ") \xE4r skadad", 0), 0u) << e;
  }
}

// nvextra is opened with the food tables when there is one; without it the start goes on
// with every extra value unknown.
TEST(Startup, TheExtraValuesAreOpenedWhenThereAreAny) {
  for (const bool present : {false, true}) {
    test::Fixture f;
    if (present) {
      ASSERT_TRUE(TableStore::Create(f.dir.path(), ExtrasTableDef(),
                                     {{"1", "", "", "", "0.5", "", "", "fish_seafood"}}));
    }
    ASSERT_TRUE(f.Start()) << present;
    // Ref.Extras is set only when nvextra exists.
    ASSERT_EQ(static_cast<bool>(f.s().Ref.Extras), present);
    if (present) EXPECT_EQ(ReadExtras(*f.s().Ref.Extras).at("1").guidelineGroup, "fish_seafood");
  }
}

TEST(Startup, FailureMessageNamesTheFileAndTheWorkingDirectory) {
  test::Fixture f;
  std::filesystem::remove(f.dir / "nvnamn.txt");
  f.WriteFoods({});
  f.WriteFoods({}, "nvbase2005");
  f.WriteNorms({{12, "A", {}}});
  // Fixture::Start writes a catalogue when none is there: start by hand instead.
  const auto started = OpenSession(f.dialogs, f.dir.path());
  ASSERT_FALSE(started);
  // StartupFailureMessage puts the failure first and adds a line naming the working directory.
  const std::string m = StartupFailureMessage(f.dir.path(), started.error());
  EXPECT_EQ(m.rfind("Kan inte \xF6ppna namnfilen nvnamn.txt", 0), 0u) << m;
  EXPECT_NE(m.find("Arbetskatalog: " + f.dir.path().string() + "\n"), std::string::npos) << m;
}

TEST(Startup, TheSessionStartsFromWhatTheWorkingDirectoryHolds) {
  test::Fixture f;
  f.WriteFoods({{"1", "Morot", "", "Gr\xF6nsaker", "st", "50", "", {}, {}},
                {"2", "Mj\xF6lk", "", "Mj\xF6lk", "dl", "100", "", {}, {}}});
  // nvval.txt lists selected nutrient indexes one per line, and the order in the file does not
  // matter.
  test::WriteFile(f.dir / "nvval.txt", "20\r\n19\r\n");
  test::WriteFile(f.dir / "info.txt", "@1 \xC4t mer frukt.\r\n");
  // nutrival.para holds ten settings. They are kept as typed in SettingsTexts and parsed into
  // Settings: the second line, 30, becomes MealShare[1] = 0.3 (percent over 100), and the seventh,
  // 55, becomes IdealCarbohydratePct.
  test::WriteFile(f.dir / "nutrival.para",
                  "20\r\n30\r\n30\r\n20\r\n15\r\n30\r\n55\r\n10\r\n5\r\n10\r\n");
  // password=ja locks the prices.
  test::WriteFile(f.dir / "prisPassword.txt", "password=ja\r\n");
  ASSERT_TRUE(f.Start());
  const Session& s = f.s();
  // The food list, and the vegetables shown in it.
  EXPECT_EQ(s.Ref.FoodList.size(), 2u);
  EXPECT_EQ(s.Finder.Shown().Items, std::vector<std::string>{"Morot"});
  // The nutrient selection, the activity catalogue and the advice texts.
  EXPECT_TRUE(s.Person.Selection().Selected[19]);
  EXPECT_TRUE(s.Person.Selection().Selected[20]);
  EXPECT_EQ(s.Person.Selection().SelectedCount, 2);
  EXPECT_EQ(s.Person.ActivityCatalogue[1][0], "Sova");
  EXPECT_EQ(s.Ref.AdviceLines, std::vector<std::string>{"@1 \xC4t mer frukt."});
  // The settings as typed and as used, with the price lock.
  EXPECT_EQ(s.Person.SettingsTexts[1], "30");
  EXPECT_FLOAT_EQ(s.Person.Settings().MealShare[1], 0.3f);
  EXPECT_EQ(s.Person.Settings().IdealCarbohydratePct, 55.0f);
  EXPECT_TRUE(s.Person.Settings().PricesLocked);
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(Startup, FilesAUserCanDoWithoutAreNamedAndTheStartGoesOn) {
  test::Fixture f;
  f.WriteFoods({});
  f.WriteFoods({}, "nvbase2005");
  f.WriteNorms({{12, "A", {}}});
  test::WriteFile(f.dir / "nvnamn.txt", test::FixtureCatalogue());
  // No nvval.txt, aktiv.txt or info.txt: Fixture::Start would write them.
  const auto started = OpenSession(f.dialogs, f.dir.path());
  ASSERT_TRUE(started) << started.error();
  const auto& m = f.dialogs.messages;
  // Three messages are expected, one for each missing optional file, checked below.
  ASSERT_EQ(m.size(), 3u);
  for (const char* file : {"nvval.txt", "aktiv.txt", "info.txt"}) {
    EXPECT_EQ(std::count_if(
                  m.begin(), m.end(),
                  [&](const std::string& text) { return text.find(file) != std::string::npos; }),
              1)
        << file;
  }
  // With no nvval.txt, nothing is selected. The only norm row, "A", is taken even though it is not
  // Nr 12.
  EXPECT_EQ((*started)->Person.Selection().SelectedCount, 0);
  EXPECT_EQ((*started)->Person.Norm().NormName, "A");
}

TEST(Startup, AFailingTableEndsTheSequenceBeforeTheStepsThatFollowIt) {
  // The norms table is unreadable; the files read after it are missing as well.
  test::Fixture f;
  f.WriteFoods({});
  f.WriteFoods({}, "nvbase2005");
  test::WriteFile(f.dir / "nvnamn.txt", test::FixtureCatalogue());
  // Three pages of filler bytes are not a readable database.
  test::WriteFile(f.dir / "normer.db", std::string(3 * 4096, '\x5A'));
  const auto started = OpenSession(f.dialogs, f.dir.path());
  ASSERT_FALSE(started);
  EXPECT_NE(started.error().find("normer"), std::string::npos) << started.error();
  // Nothing after the norms ran: no word of the missing selection, activities or advice.
  EXPECT_TRUE(f.dialogs.messages.empty());

  // A broken catalogue comes before the norms: it is the one named.
  test::WriteFile(f.dir / "nvnamn.txt", "ab x,1\r\n");
  const auto again = OpenSession(f.dialogs, f.dir.path());
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error(), "Fel i namnfilen nvnamn.txt");
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(Startup, NormsWithoutRow12TakeTheFirstAndAnEmptyTableGivesZeros) {
  {
    test::Fixture f;
    // With no Nr 12, the lowest key is taken: Nr 1 "A", although it was written second.
    f.WriteNorms({{3, "B", {{15, 3}}}, {1, "A", {{15, 1}}}});
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(f.s().Person.Norm().NormName, "A");
    EXPECT_EQ(f.s().Person.Norm().Requirement[0], 1.0f);
    EXPECT_EQ(f.s().Doc.Title(), "Norm: A");
  }
  {
    test::Fixture f;
    // An empty norms table gives an empty name and an all-zero requirement instead of a failed
    // start.
    f.WriteNorms({});
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(f.s().Person.Norm().NormName, "");
    EXPECT_EQ(f.s().Person.Norm().PersonText, "Norm: ");
    for (float v : f.s().Person.Norm().Requirement) EXPECT_EQ(v, 0.0f);
  }
}

}  // namespace nv
