#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "Fixture.h"
#include "OtherProcess.h"
#include "core/catalogue/TableSchema.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

TEST(TableStore, WalkFindReadAndEdit) {
  test::Fixture f;
  f.WriteFoods({
      {"10",
       "\xD6l",
       "Dryck",
       "Drycker",
       "glas",
       "200",
       "12,5",
       {{15, 150}, {65, 0.5}},
       {{"dl", "100"}}},
      {"2", "\xC4pple", "Frukt, b\xE4r", "Frukt,b\xE4r", "st", "150", "", {{19, 0.3}}, {}},
      {"R001", "RESERV", "", "", "", "", "", {}, {}},
      {"3", "apelsin", "Frukt, b\xE4r", "Frukt", "st", "", "", {}, {}},
      {"4", "Zucchini", "Gr\xF6nsaker", "Gr\xF6nsaker", "port", "100", "", {}, {}},
      {"5", "\xC5kerb\xE4r", "Frukt", "Frukt", "dl", "60", "", {}, {}},
  });
  auto opened = TableStore::Open(f.dir.path(), "nvbase100");
  ASSERT_TRUE(opened) << opened.error();
  auto& t = *opened;
  EXPECT_EQ(t->Fields().size(), 73u);
  EXPECT_EQ(t->FieldIndex("LIVSMEDEL"), 1);
  EXPECT_EQ(t->FieldIndex("enhet1"), 66);

  // Name order: Swedish, case-insensitive, Å Ä Ö after Z.
  ASSERT_TRUE(t->SelectIndex("Livsmedel"));
  std::vector<std::string> names;
  for (t->First(); !t->Eof(); t->Next()) names.push_back(t->TextByName("livsmedel"));
  EXPECT_EQ(names, (std::vector<std::string>{"apelsin", "RESERV", "Zucchini", "\xC5kerb\xE4r",
                                             "\xC4pple", "\xD6l"}));
  // Primary order: codes as numbers, then the others.
  t->SelectPrimaryIndex();
  std::vector<std::string> codes;
  for (t->First(); !t->Eof(); t->Next()) codes.push_back(t->TextByName("kod"));
  EXPECT_EQ(codes, (std::vector<std::string>{"2", "3", "4", "5", "10", "R001"}));
  EXPECT_FALSE(t->HasCurrent());

  ASSERT_TRUE(t->FindKey("10"));
  EXPECT_EQ(t->TextByName("Livsmedel"), "\xD6l");
  EXPECT_EQ(t->TextByName("portionsstorlek"), "200");
  EXPECT_EQ(t->FloatByName("kgpris"), 12.5);
  EXPECT_EQ(t->FloatAt(14), 150.0);
  EXPECT_EQ(t->FloatAt(64), 0.5);
  EXPECT_EQ(t->FloatAt(20), 0.0);  // empty reads as 0
  EXPECT_EQ(t->TextAt(20), "");
  EXPECT_EQ(t->TextByName("enhet1"), "dl");
  EXPECT_FALSE(t->FindKey("1"));
  EXPECT_FALSE(t->FindKey("010"));

  // Edit, post; a second connection sees it.
  ASSERT_TRUE(t->FindKey("2"));
  ASSERT_TRUE(t->Edit());
  ASSERT_TRUE(t->SetText("kgpris", "24,90"));
  EXPECT_FALSE(t->SetText("Portionsstorlek", "mycket"));
  ASSERT_TRUE(t->Post());
  EXPECT_EQ(t->TextByName("kgpris"), "24,90");
  auto other = TableStore::Open(f.dir.path(), "nvbase100").value();
  ASSERT_TRUE(other);
  ASSERT_TRUE(other->FindKey("2"));
  EXPECT_EQ(other->TextByName("kgpris"), "24,90");

  // Cancel drops an edit; text is cut to its field size.
  ASSERT_TRUE(t->Edit());
  ASSERT_TRUE(t->SetText("kgpris", "99"));
  t->Cancel();
  EXPECT_EQ(t->TextByName("kgpris"), "24,90");
  ASSERT_TRUE(t->Edit());
  ASSERT_TRUE(t->SetText("kgpris", "12345678901234"));
  ASSERT_TRUE(t->Post());
  EXPECT_EQ(t->TextByName("kgpris"), "1234567890");

  // Walking on after a find continues after the found record.
  t->SelectPrimaryIndex();
  ASSERT_TRUE(t->FindKey("4"));
  t->Next();
  EXPECT_EQ(t->TextByName("kod"), "5");
}

TEST(TableStore, OpenFailsClearlyAndCreateLeavesTheOldTableOnBadRows) {
  test::Fixture f;
  const auto missing = TableStore::Open(f.dir.path(), "nvbase100");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("nvbase100"), std::string::npos);

  f.WriteFoods({{"1", "A", "", "", "", "", "", {}, {}}});
  RowTexts bad = test::FoodTexts({"2", "B", "", "", "", "", "", {}, {}});
  bad[2] = "inte ett tal";
  EXPECT_FALSE(TableStore::Create(f.dir.path(), FoodTableDef("nvbase100"), {bad}));
  auto t = TableStore::Open(f.dir.path(), "nvbase100").value();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->RecordCount(), 1);
  EXPECT_TRUE(t->FindKey("1"));
}

TEST(TableStore, IntegerKeys) {
  test::Fixture f;
  f.WriteNorms({{12, "Tolv", {{15, 9200}}}, {1, "Ett", {}}});
  auto t = TableStore::Open(f.dir.path(), "normer").value();
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->FindKey("12"));
  EXPECT_EQ(t->TextByName("Norm"), "Tolv");
  EXPECT_EQ(t->IntegerByName("nr"), 12);
  EXPECT_FALSE(t->FindKey("x"));
  t->First();
  EXPECT_EQ(t->TextByName("Norm"), "Ett");
}

}  // namespace nv

namespace nv {

TEST(TableStore, ALimitedWalkReadsOnlyItsFieldsAndCanStillEdit) {
  test::Fixture f;
  f.WriteFoods({{"2", "B", "G", "", "st", "150", "", {{16, 20}}, {}},
                {"1", "A", "G", "", "st", "100", "", {{16, 10}}, {}}});
  auto t = TableStore::Open(f.dir.path(), "nvbase100").value();
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->SelectIndex("livsmedel"));
  t->First({t->FieldIndex("livsmedel"), 15});
  EXPECT_EQ(t->TextByName("livsmedel"), "A");
  EXPECT_EQ(t->FloatAt(15), 10.0);
  EXPECT_EQ(t->TextByName("kod"), "");  // not read by this walk
  ASSERT_TRUE(t->Edit() && t->SetText("kgpris", "9,50") && t->Post());
  EXPECT_EQ(t->TextByName("livsmedel"), "A");  // still on the edited record
  t->Next();
  EXPECT_EQ(t->TextByName("livsmedel"), "B");
  // A find reads the whole record; a plain walk does again.
  ASSERT_TRUE(t->FindKey("1"));
  EXPECT_EQ(t->TextByName("kgpris"), "9,50");
  t->First();
  EXPECT_EQ(t->TextByName("kod"), "1");
}

TEST(TableStore, ReadingIntoABufferGivesTheFieldTextCut) {
  test::Fixture f;
  f.WriteFoods({{"7", "Sm\xF6rg\xE5s", "G", "", "st", "12.5", "", {{16, 10}}, {}}});
  auto t = TableStore::Open(f.dir.path(), "nvbase100").value();
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->FindKey("7"));
  // Text, a number, an empty field, and one the walk below does not read.
  const int fields[] = {t->FieldIndex("livsmedel"), t->FieldIndex("portionsstorlek"), 15, 20,
                        t->FieldIndex("kod")};
  std::string out = "left over from before";
  for (int field : fields) {
    for (std::size_t limit : {std::size_t(0), std::size_t(3), std::string::npos}) {
      t->ReadText(field, out, limit);
      EXPECT_EQ(out, Cut(t->TextAt(field), limit)) << field << " " << limit;
    }
  }
  // A pending edit is read as it stands.
  ASSERT_TRUE(t->Edit() && t->SetText("livsmedel", "\xC4pple"));
  t->ReadText(fields[0], out, 2);
  EXPECT_EQ(out, "\xC4p");
  t->Cancel();
  t->First({fields[0]});
  t->ReadText(fields[4], out);
  EXPECT_EQ(out, "");
  t->ReadText(fields[0], out, 4);
  EXPECT_EQ(out, "Sm\xF6r");
}

}  // namespace nv

namespace nv {
namespace {

test::FoodRow Food(int code) {
  return {std::to_string(code),
          "Livsmedel nummer " + std::to_string(code),
          "Grupp",
          "",
          "st",
          "100",
          "",
          {{15, code % 4000}},
          {}};
}

// The price a fresh connection reads, as the next start of the program would.
std::string PriceOf(const std::filesystem::path& dir, const std::string& code) {
  auto t = TableStore::Open(dir, "nvbase100").value();
  return t && t->FindKey(code) ? t->TextByName("kgpris") : "(saknas)";
}

bool SetPrice(TableStore& t, const std::string& code, const std::string& price) {
  return t.FindKey(code) && t.Edit() && t.SetText("kgpris", price) && t.Post();
}

}  // namespace

TEST(TableStore, ATableReplacedWhileAnotherProgramHasItOpenKeepsWhatThatProgramWritesAfter) {
  test::Fixture f;
  f.WriteFoods({Food(1), Food(2)});
  // The running program: its table open, as it is for the whole run.
  std::unique_ptr<TableStore> open;
  test::OtherProcess program({[&] { open = TableStore::Open(f.dir.path(), "nvbase100").value(); },
                              [&] { SetPrice(*open, "3", "19,90"); }});
  // An import replaces the table meanwhile.
  ASSERT_TRUE(TableStore::Create(f.dir.path(), FoodTableDef("nvbase100"),
                                 {test::FoodTexts(Food(1)), test::FoodTexts(Food(3))}));
  // The price typed after it reaches the table.
  program.Next();
  program.Stop();
  EXPECT_EQ(PriceOf(f.dir.path(), "3"), "19,90");
  EXPECT_EQ(PriceOf(f.dir.path(), "2"), "(saknas)");
}

TEST(TableStore, AReplacedTableKeepsItsLinkAndModeAndAReadOnlyOneIsRefused) {
  namespace fs = std::filesystem;
  test::Fixture f;
  test::TempDir elsewhere;
  f.WriteFoods({Food(1)});
  fs::rename(f.dir / "nvbase100.db", elsewhere / "nvbase100.db");
  fs::create_symlink(elsewhere / "nvbase100.db", f.dir / "nvbase100.db");
  fs::permissions(elsewhere / "nvbase100.db", fs::perms(0600));

  f.WriteFoods({Food(1), Food(2)});
  EXPECT_TRUE(fs::is_symlink(f.dir / "nvbase100.db"));
  EXPECT_EQ(fs::status(elsewhere / "nvbase100.db").permissions(), fs::perms(0600));
  EXPECT_EQ(TableStore::Open(f.dir.path(), "nvbase100").value()->RecordCount(), 2);

  fs::permissions(elsewhere / "nvbase100.db", fs::perms(0444));
  const auto refused =
      TableStore::Create(f.dir.path(), FoodTableDef("nvbase100"), {test::FoodTexts(Food(3))});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), (f.dir / "nvbase100.db").string() + " är skrivskyddad."_w);
  EXPECT_EQ(fs::status(elsewhere / "nvbase100.db").permissions(), fs::perms(0444));
  fs::permissions(elsewhere / "nvbase100.db", fs::perms(0644));
  EXPECT_EQ(TableStore::Open(f.dir.path(), "nvbase100").value()->RecordCount(), 2);
}

TEST(TableStore, ADamagedTableIsReportedNeverReadAsAShorterOne) {
  test::Fixture f;
  std::vector<test::FoodRow> foods;
  for (int code = 1; code <= 600; ++code) foods.push_back(Food(code));
  f.WriteFoods(foods);
  // One page in the middle of the file overwritten.
  const auto file = f.dir / "nvbase100.db";
  std::string bytes = test::ReadFile(file);
  ASSERT_GT(bytes.size(), 20u * 4096);
  bytes.replace(12 * 4096, 4096, std::string(4096, '\x5A'));
  test::WriteFile(file, bytes);

  const auto damaged = TableStore::OpenChecked(f.dir.path(), "nvbase100");
  ASSERT_FALSE(damaged);
  const std::string& error = damaged.error();
  EXPECT_EQ(error.rfind("Tabellen nvbase100 ("_w + file.string() + ") är skadad"_w, 0), 0u)
      << error;

  // Read anyway, every walk that stops early says so.
  auto t = TableStore::Open(f.dir.path(), "nvbase100").value();
  ASSERT_TRUE(t);
  int seen = 0;
  t->SelectIndex("livsmedel");
  for (t->First(); !t->Eof(); t->Next()) ++seen;
  int seenByCode = 0;
  t->SelectPrimaryIndex();
  for (t->First(); !t->Eof(); t->Next()) ++seenByCode;
  EXPECT_TRUE(seen < 600 || seenByCode < 600);
  EXPECT_EQ(t->ReadError().rfind("Kan inte läsa tabellen nvbase100"_w, 0), 0u) << t->ReadError();
}

}  // namespace nv

namespace nv {
namespace {

// The norms table of these tests: Nr 3, 12 and 13.
std::unique_ptr<TableStore> OpenNorms(test::Fixture& f) {
  f.WriteNorms({{3, "Man", {{19, 90}}}, {12, "Kvinna", {{19, 60}}}, {13, "Flicka", {{19, 55}}}});
  return TableStore::Open(f.dir.path(), "normer").value();
}

// Nr and protein of every row, as a fresh connection reads them: what the next start sees.
std::vector<std::string> StoredNorms(const std::filesystem::path& dir) {
  auto t = TableStore::Open(dir, "normer").value();
  std::vector<std::string> rows;
  for (t->First(); !t->Eof(); t->Next()) {
    rows.push_back(t->TextByName("Nr") + " " + t->TextByName("Norm") + " " +
                   t->TextByName("Protein _g_"));
  }
  return rows;
}

}  // namespace

TEST(TableStore, EditingRefusesAndFailsInTheUsersWordsAndLeavesTheTableAsItWas) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<Status(TableStore&, test::Fixture&)> act;
    std::string message;
  };
  auto editNr13 = [](TableStore& t) { return t.FindKey("13") ? t.Edit() : Failure("no 13"); };
  const Case cases[] = {
      {"a key that is taken",
       [&](TableStore& t, test::Fixture&) {
         return editNr13(t).and_then([&] { return t.SetText("nr", "3"); }).and_then([&] {
           return t.Post();
         });
       },
       "Det finns redan en rad med Nr 3."},
      {"a new row with a key that is taken",
       [](TableStore& t, test::Fixture&) {
         return t.Append()
             .and_then([&] { return t.SetText("Nr", "12"); })
             .and_then([&] { return t.SetText("Norm", "Ny"); })
             .and_then([&] { return t.Post(); });
       },
       "Det finns redan en rad med Nr 12."},
      {"a new row without a key",
       [](TableStore& t, test::Fixture&) {
         return t.Append().and_then([&] { return t.SetText("Norm", "Ny"); }).and_then([&] {
           return t.Post();
         });
       },
       "Nr måste fyllas i."_w},
      {"a key cleared",
       [&](TableStore& t, test::Fixture&) {
         return editNr13(t).and_then([&] { return t.SetText("Nr", ""); }).and_then([&] {
           return t.Post();
         });
       },
       "Nr måste fyllas i."_w},
      {"text in a number field",
       [&](TableStore& t, test::Fixture&) {
         return editNr13(t).and_then([&] { return t.SetText("Protein _g_", "mycket"); });
       },
       "Protein _g_ ska vara ett tal, inte 'mycket'."},
      {"a fraction in a whole-number field",
       [&](TableStore& t, test::Fixture&) {
         return editNr13(t).and_then([&] { return t.SetText("Nr", "13,5"); });
       },
       "Nr ska vara ett heltal, inte '13,5'."},
      {"a field the table does not have",
       [&](TableStore& t, test::Fixture&) {
         return editNr13(t).and_then([&] { return t.SetText("Socker _g_", "1"); });
       },
       "Tabellen normer har inget fält som heter Socker _g_."_w},
      {"a post without an edit",
       [](TableStore& t, test::Fixture&) {
         t.FindKey("13");
         return t.Post();
       },
       "Ingen rad i tabellen normer är öppnad för ändring."_w},
      {"an edit without a current row",
       [](TableStore& t, test::Fixture&) {
         t.FindKey("99");
         return t.Edit();
       },
       "Tabellen normer har ingen vald rad att ändra."_w},
      {"a table another program is writing",
       [&](TableStore& t, test::Fixture& f) {
         sqlite3* other = nullptr;
         sqlite3_open(TableStore::FileOf(f.dir.path(), "normer").c_str(), &other);
         sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
         sqlite3_busy_timeout(t.Handle(), 0);  // the program waits a little; the test not
         Status done = editNr13(t).and_then([&] { return t.SetText("Protein _g_", "1"); });
         if (done) done = t.Post();
         sqlite3_close_v2(other);
         return done;
       },
       "Tabellen normer är låst av ett annat program just nu. Försök igen om en stund."_w},
      {"a table the user made read-only",
       [&](TableStore& t, test::Fixture& f) {
         const auto file = TableStore::FileOf(f.dir.path(), "normer");
         fs::permissions(file, fs::perms(0444));
         Status done = editNr13(t).and_then([&] { return t.SetText("Protein _g_", "1"); });
         if (done) done = t.Post();
         fs::permissions(file, fs::perms(0644));
         return done;
       },
       ""},
  };
  for (const Case& c : cases) {
    test::Fixture f;
    auto t = OpenNorms(f);
    ASSERT_TRUE(t);
    const auto before = StoredNorms(f.dir.path());
    const Status done = c.act(*t, f);
    ASSERT_FALSE(done) << c.what;
    const std::string expected = c.message.empty()
                                     ? "Tabellen normer kan inte ändras: "_w +
                                           TableStore::FileOf(f.dir.path(), "normer").string() +
                                           " är skrivskyddad."_w
                                     : c.message;
    EXPECT_EQ(done.error(), expected) << c.what;
    t->Cancel();
    EXPECT_EQ(StoredNorms(f.dir.path()), before) << c.what;
  }
}

TEST(TableStore, AppendAddsARecordAndAPostedRecordIsCurrentAlsoUnderANewKey) {
  test::Fixture f;
  auto t = OpenNorms(f);
  ASSERT_TRUE(t);
  // A new record reads empty until its fields are set.
  ASSERT_TRUE(t->FindKey("3"));
  ASSERT_TRUE(t->Append());
  EXPECT_EQ(t->TextByName("Norm"), "");
  ASSERT_TRUE(t->SetText("Nr", "20"));
  ASSERT_TRUE(t->SetText("Norm", "\xC4ldre"));
  ASSERT_TRUE(t->SetText("Protein _g_", "70,5"));
  ASSERT_TRUE(t->Post());
  EXPECT_EQ(t->TextByName("Nr"), "20");
  EXPECT_EQ(t->FloatByName("Protein _g_"), 70.5);

  // A refused post keeps the edit to be corrected.
  ASSERT_TRUE(t->FindKey("13"));
  ASSERT_TRUE(t->Edit());
  ASSERT_TRUE(t->SetText("Nr", "12"));
  ASSERT_TRUE(t->SetText("Norm", "Flicka 10-13 \xE5r"));
  ASSERT_FALSE(t->Post());
  EXPECT_TRUE(t->Editing());
  EXPECT_EQ(t->TextByName("Norm"), "Flicka 10-13 \xE5r");
  ASSERT_TRUE(t->SetText("Nr", "14"));
  ASSERT_TRUE(t->Post());
  EXPECT_EQ(t->IntegerByName("Nr"), 14);
  EXPECT_FALSE(t->FindKey("13"));

  // A walk goes on from a posted record, also one whose key moved it.
  t->SelectPrimaryIndex();
  t->First();
  ASSERT_TRUE(t->Edit() && t->SetText("Nr", "15") && t->Post());
  EXPECT_EQ(t->IntegerByName("Nr"), 15);
  t->Next();
  EXPECT_EQ(t->IntegerByName("Nr"), 20);
  EXPECT_EQ(StoredNorms(f.dir.path()),
            (std::vector<std::string>{"12 Kvinna 60", "14 Flicka 10-13 \xE5r 55", "15 Man 90",
                                      "20 \xC4ldre 70.5"}));
}

TEST(TableStore, AReaderThatSharesTheTableReturnsItToWhereItStood) {
  test::Fixture f;
  f.WriteFoods({{"2", "Morot", "", "", "", "", "", {}, {}},
                {"1", "Apelsin", "", "", "", "", "", {}, {}},
                {"3", "Banan", "", "", "", "", "", {}, {}}});
  auto t = TableStore::Open(f.dir.path(), "nvbase100").value();
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->SelectIndex("livsmedel"));
  t->First({t->FieldIndex("livsmedel")});  // Apelsin, in the middle of a walk by name
  const TableStore::Place place = t->CurrentPlace();
  // Another reader walks in code order and edits.
  t->SelectPrimaryIndex();
  for (t->First(); !t->Eof(); t->Next()) {
  }
  ASSERT_TRUE(t->FindKey("3") && t->Edit() && t->SetText("Livsmedel", "Ananas") && t->Post());
  t->ReturnTo(place);
  EXPECT_EQ(t->TextByName("livsmedel"), "Apelsin");
  std::vector<std::string> rest;
  for (t->Next(); !t->Eof(); t->Next()) rest.push_back(t->TextByName("livsmedel"));
  EXPECT_EQ(rest, (std::vector<std::string>{"Morot"}));

  // A place without a current record: none after returning, and the order it had.
  const TableStore::Place ended = t->CurrentPlace();
  ASSERT_TRUE(t->FindKey("2"));
  t->SelectPrimaryIndex();
  t->ReturnTo(ended);
  EXPECT_FALSE(t->HasCurrent());
  t->First();
  EXPECT_EQ(t->TextByName("livsmedel"), "Ananas");
}

TEST(TableStore, CreateAndPutRowsSayWhyInWindows1252) {
  namespace fs = std::filesystem;
  test::Fixture f;
  const std::string file = (f.dir / "normer.db").string();
  RowTexts fraction(NormsTableDef().fields.size());
  fraction[0] = "12.5";
  RowTexts words = fraction;
  words[0] = "12";
  words[18] = "m\xE5nga";
  const RowTexts twelve = {"12", "Tolv"};
  struct Case {
    std::vector<RowTexts> rows;
    std::string create, put;
  } cases[] = {
      {{fraction},
       "rad 1: Nr ska vara ett heltal, inte '12.5'.",
       "rad 1: Nr ska vara ett heltal, inte '12.5'."},
      {{twelve, words},
       "rad 2: Protein _g_ ska vara ett tal, inte 'm\xE5nga'.",
       "rad 2: Protein _g_ ska vara ett tal, inte 'm\xE5nga'."},
      {{twelve, twelve}, "rad 2: det finns redan en rad med Nr 12.", ""},
  };
  f.WriteNorms({{3, "Tre", {}}});
  auto t = TableStore::Open(f.dir.path(), "normer").value();
  ASSERT_TRUE(t);
  for (const Case& c : cases) {
    const Status created = TableStore::Create(f.dir.path(), NormsTableDef(), c.rows);
    ASSERT_FALSE(created);
    EXPECT_EQ(created.error(), "Tabellen normer ("_w + file + ") kan inte skrivas: "_w + c.create);
    const Status put = t->PutRows(c.rows);
    EXPECT_EQ(put.has_value(), c.put.empty());
    if (!put) {
      EXPECT_EQ(put.error(), "Tabellen normer kan inte ändras: "_w + c.put);
    }
  }
  EXPECT_EQ(StoredNorms(f.dir.path()), (std::vector<std::string>{"3 Tre ", "12 Tolv "}));

  fs::permissions(file, fs::perms(0444));
  const Status put = t->PutRows({twelve});
  fs::permissions(file, fs::perms(0644));
  ASSERT_FALSE(put);
  EXPECT_EQ(put.error(), "Tabellen normer kan inte ändras: "_w + file + " är skrivskyddad."_w);
}

}  // namespace nv
