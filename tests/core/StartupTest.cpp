#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/app/WorkingFiles.h"

namespace nv {

TEST(Startup, WorkingFilesAndStartValues) {
  test::Fixture f;
  test::WriteFile(f.dir / "initdir.txt", "/home/anna/kost\r\n");
  test::WriteFile(f.dir / "losenord.txt",
                  "hemlig\xE5"
                  "9\r\nsecond line\r\n");
  // The food tables live in the working directory because DatabaseDir is empty.
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  EXPECT_EQ(s.WorkDir, "/home/anna/kost");
  EXPECT_EQ(s.DatabaseDir, "");
  EXPECT_EQ(s.EditPassword,
            "HEMLIG\xE5"
            "9");
  EXPECT_EQ(s.Doc.Pos.CurrentMealName, "Frukost");
  EXPECT_EQ(s.Person.Norm.NormKind, "standardnorm");
  EXPECT_EQ(s.Person.Norm.NormName, "Kvinna 15-18 \xE5r");
  EXPECT_EQ(s.Person.Norm.PersonText, "Norm: Kvinna 15-18 \xE5r");
  EXPECT_EQ(s.Doc.Title(), "Norm: Kvinna 15-18 \xE5r");
  EXPECT_EQ(s.Person.Norm.Requirement[0], 9200.0f);
  EXPECT_EQ(s.Person.Norm.Requirement[4], 0.0f);
  EXPECT_FALSE(s.Doc.Pos.Modified);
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
  test::Fixture none;
  ASSERT_TRUE(none.Start());
  EXPECT_EQ(none.s().EditPassword, "VALNOTR");
  EXPECT_EQ(none.s().WorkDir, ".");
  EXPECT_EQ(none.s().DatabaseDir, ".");
  EXPECT_TRUE(PasswordMatches("valnotr", "VALNOTR"));
  EXPECT_FALSE(PasswordMatches("valnotr ", "VALNOTR"));
}

TEST(Startup, MissingTablesOrCatalogueEndWithAMessage) {
  {
    test::Fixture f;
    f.WriteFoods({});
    test::WriteFile(f.dir / "initdir.txt", ".\r\nelsewhere\r\n");
    auto started = f.Start();
    ASSERT_FALSE(started);
    EXPECT_NE(started.error().find("nvbase2005"), std::string::npos);
  }
  {
    test::Fixture f;
    test::WriteFile(f.dir / "nvnamn.txt", "ab x,1\r\n");
    auto started = f.Start();
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error(), "Fel i namnfilen nvnamn.txt");
  }
}

TEST(Startup, ADamagedTableStopsTheStartNamingIt) {
  for (const std::string table : {"nvbase100", "nvbase2005", "normer"}) {
    test::Fixture f;
    f.WriteFoods({{"1", "Mat", "G", "", "st", "100", "", {{15, 100}}, {}}});
    f.WriteFoods({{"2", "Gammal", "G", "", "st", "100", "", {}, {}}}, "nvbase2005");
    f.WriteNorms({{12, "Kvinna", {{15, 9000}}}});
    const auto file = f.dir / (table + ".db");
    std::string bytes = test::ReadFile(file);
    ASSERT_GE(bytes.size(), 2u * 4096) << table;
    bytes.replace(4096, 4096, std::string(4096, '\x5A'));  // the table's first page
    test::WriteFile(file, bytes);
    const auto started = f.Start();
    ASSERT_FALSE(started) << table;
    const std::string& e = started.error();
    EXPECT_EQ(e.rfind("Tabellen " + table + " (" + file.string() + ") \xE4r skadad", 0), 0u) << e;
  }
}

TEST(Startup, FailureMessageNamesTheFileAndTheWorkingDirectory) {
  test::Fixture f;
  std::filesystem::remove(f.dir / "nvnamn.txt");
  f.WriteFoods({});
  f.WriteFoods({}, "nvbase2005");
  f.WriteNorms({{12, "A", {}}});
  // Fixture::Start writes a catalogue when none is there: start by hand instead.
  Session s(f.dialogs, f.sink, f.sink);
  s.Dir = f.dir.path();
  const auto started = StartSession(s);
  ASSERT_FALSE(started);
  const std::string m = StartupFailureMessage(s, started.error());
  EXPECT_EQ(m.rfind("Kan inte \xF6ppna namnfilen nvnamn.txt", 0), 0u) << m;
  EXPECT_NE(m.find("Arbetskatalog: " + f.dir.path().string() + "\n"), std::string::npos) << m;
}

TEST(Startup, EachWindowSetsUpItsShareInCreationOrder) {
  test::Fixture f;
  f.WriteFoods({{"1", "Morot", "", "Gr\xF6nsaker", "st", "50", "", {}, {}},
                {"2", "Mj\xF6lk", "", "Mj\xF6lk", "dl", "100", "", {}, {}}});
  ASSERT_TRUE(f.Start());
  Session s(f.dialogs, f.sink, f.sink);
  s.Dir = f.dir.path();
  ASSERT_TRUE(WindowCreationStep(s, 1));
  EXPECT_EQ(s.Person.Norm.Requirement[0], 100.0f);  // the norms window has not run yet
  EXPECT_TRUE(s.Ref.FoodBox.Items.empty());
  ASSERT_TRUE(WindowCreationStep(s, 2));
  EXPECT_EQ(s.Person.Norm.Requirement[0], 9200.0f);
  ASSERT_TRUE(WindowCreationStep(s, 3));
  EXPECT_TRUE(s.StartingUp);
  ASSERT_TRUE(WindowCreationStep(s, 4));
  EXPECT_FALSE(s.StartingUp);
  ASSERT_EQ(s.Ref.FoodBox.Items.size(), 1u);
  EXPECT_EQ(s.Ref.FoodBox.Items[0], "Morot");
}

TEST(Startup, NormsWithoutRow12TakeTheFirstAndAnEmptyTableGivesZeros) {
  {
    test::Fixture f;
    f.WriteNorms({{3, "B", {{15, 3}}}, {1, "A", {{15, 1}}}});
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(f.s().Person.Norm.NormName, "A");
    EXPECT_EQ(f.s().Person.Norm.Requirement[0], 1.0f);
  }
  {
    test::Fixture f;
    f.WriteNorms({});
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(f.s().Person.Norm.NormName, "");
    EXPECT_EQ(f.s().Person.Norm.PersonText, "Norm: ");
    for (float v : f.s().Person.Norm.Requirement) EXPECT_EQ(v, 0.0f);
  }
}

}  // namespace nv
