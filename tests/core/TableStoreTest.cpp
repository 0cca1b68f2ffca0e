#include <gtest/gtest.h>

#include "Fixture.h"
#include "catalogue/TableSchema.h"
#include "text/Text.h"

namespace nv {

TEST(TableStore, WalkFindReadAndEdit) {
  test::Fixture f;
  f.WriteFoods({
      {"10", "\xD6l", "Dryck", "Drycker", "glas", "200", "12,5", {{15, 150}, {65, 0.5}}, {{"dl", "100"}}},
      {"2", "\xC4pple", "Frukt, b\xE4r", "Frukt,b\xE4r", "st", "150", "", {{19, 0.3}}, {}},
      {"R001", "RESERV", "", "", "", "", "", {}, {}},
      {"3", "apelsin", "Frukt, b\xE4r", "Frukt", "st", "", "", {}, {}},
      {"4", "Zucchini", "Gr\xF6nsaker", "Gr\xF6nsaker", "port", "100", "", {}, {}},
      {"5", "\xC5kerb\xE4r", "Frukt", "Frukt", "dl", "60", "", {}, {}},
  });
  std::string error;
  auto t = TableStore::Open(f.dir.path(), "nvbase100", &error);
  ASSERT_TRUE(t) << error;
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
  auto other = TableStore::Open(f.dir.path(), "nvbase100");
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
  std::string error;
  EXPECT_FALSE(TableStore::Open(f.dir.path(), "nvbase100", &error));
  EXPECT_NE(error.find("nvbase100"), std::string::npos);

  f.WriteFoods({{"1", "A", "", "", "", "", "", {}, {}}});
  RowTexts bad = test::FoodTexts({"2", "B", "", "", "", "", "", {}, {}});
  bad[2] = "inte ett tal";
  EXPECT_TRUE(TableStore::Create(f.dir.path(), FoodTableDef("nvbase100"), {bad}));
  auto t = TableStore::Open(f.dir.path(), "nvbase100");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->RecordCount(), 1);
  EXPECT_TRUE(t->FindKey("1"));
}

TEST(TableStore, IntegerKeys) {
  test::Fixture f;
  f.WriteNorms({{12, "Tolv", {{15, 9200}}}, {1, "Ett", {}}});
  auto t = TableStore::Open(f.dir.path(), "normer");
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
  auto t = TableStore::Open(f.dir.path(), "nvbase100");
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
  auto t = TableStore::Open(f.dir.path(), "nvbase100");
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
