#include <gtest/gtest.h>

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
  EXPECT_EQ(refused.error(), (f.dir / "nvbase100.db").string() + " är skrivskyddad.");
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
