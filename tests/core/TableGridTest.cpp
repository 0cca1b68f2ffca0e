/*
 * Tests the grids that show and edit the food table, its nvextra companion values and the norms
 * table. The areas covered are column lists and formats, parsing of typed cells, number texts,
 * range checks, reading rows in a chosen index order, and storing edited rows back into the same
 * TableStore the session walks. They also cover the food table browser's state: the order choice,
 * the price list button, unlocking with the edit password, and which keys are let through while
 * the table is locked. One test opens the SQLite file on its own connection to show that the name
 * order and writes to the name index need the Swedish collation registered on that connection.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Fixture.h"
#include "core/advice/FoodTableBrowser.h"
#include "core/catalogue/CellTable.h"
#include "core/catalogue/FoodExtras.h"
#include "core/catalogue/GuidelineGroups.h"
#include "core/catalogue/TableGrid.h"
#include "core/catalogue/TableSchema.h"
#include "core/person/NormsGrid.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;
namespace {

// A value the plan would read as none is refused where typed, in the food and norm grids.
TEST(TableGrid, ValuesTheProgramCannotComputeWithAreRefused) {
  // Looks a column up by its title and throws when none matches, so a renamed column fails the
  // test loudly.
  auto column = [](const std::vector<TableGridColumn>& columns, std::string_view title) {
    for (const TableGridColumn& c : columns) {
      if (c.Title == title) return c;
    }
    throw std::runtime_error("no column " + std::string(title));
  };
  const auto& foods = FoodTableColumns();
  const auto& norms = NormGridColumns();
  struct Case {
    TableGridColumn column;
    std::string typed;
    std::string refusal;  // empty: accepted
  } cases[] = {
      {column(foods, "kgpris"), "2000000", "kgpris: skriv ett tal mellan 0 och 1 000 000."},
      {column(foods, "kgpris"), "1000000", ""},
      {column(foods, "kgpris"), "12,50", ""},
      {column(foods, "kgpris"), "", ""},
      {column(foods, "kgpris"), "gratis", "kgpris: skriv ett tal mellan 0 och 1 000 000."},
      {column(foods, "kJ"), "-1", "kJ: skriv ett tal mellan 0 och 4 000."},
      {column(foods, "Prot g"), "100,5", "Prot g: skriv ett tal mellan 0 och 100."},
      {column(foods, "Portstorlek"), "100001", "Portstorlek: skriv ett tal mellan 0 och 100 000."},
      {column(foods, "port2"), "250", ""},
      {column(foods, "Livsmedel"), "-1", ""},  // text without a range
      {column(norms, "kcal"), "-2000", "kcal: skriv ett tal mellan 0 och 10 000 000."},
      {column(norms, "kcal"), "2000", ""},
      {column(norms, "Nr"), "-3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column.Title + " " + c.typed);
    // value_or("") turns an accepted value into the empty refusal the table expects.
    EXPECT_EQ(GridRangeRefusal(c.column, c.typed).value_or(""), c.refusal);
  }
}

TEST(TableGrid, NumberTexts) {
  struct Case {
    double value;
    bool twoDecimals;
    char separator;
    const char* text;
  } cases[] = {
      {12.5, true, ',', "12,5"},        {12.0, true, ',', "12"},
      {0.125, true, ',', "0,13"},       {-0.125, true, '.', "-0.13"},
      {0.004, true, ',', "0"},          {-0.004, true, ',', "0"},
      {1234.567, true, ',', "1234,57"}, {0.1, false, ',', "0,1"},
      {9200, false, ',', "9200"},       {1.0 / 3.0, false, '.', "0.333333333333333"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridNumberText(c.value, c.twoDecimals, c.separator), c.text) << c.value;
  }
}

TEST(TableGrid, TypedCellsAreCheckedAgainstTheirField) {
  // The third FieldDef value is a size: the text field's 10 cuts "matsked stor" to "matsked st".
  const FieldDef number{"Fett _g_", FieldType::Float, 0};
  const FieldDef whole{"Nr", FieldType::Integer, 0};
  const FieldDef text{"Enhet", FieldType::Text, 10};
  struct Case {
    const FieldDef* field;
    std::string typed;
    bool ok;
    bool null;
    double number;
    std::string text;
  } cases[] = {
      {&number, "12,5", true, false, 12.5, ""},
      {&number, " 3.25 ", true, false, 3.25, ""},
      {&number, "+7", true, false, 7, ""},
      {&number, "-1e3", true, false, -1000, ""},
      {&number, "", true, true, 0, ""},
      {&number, "  ", true, true, 0, ""},
      {&number, "12,5,1", false, false, 0, ""},
      {&number, "mycket", false, false, 0, ""},
      {&number, "inf", false, false, 0, ""},
      {&number, "nan", false, false, 0, ""},
      {&whole, "14", true, false, 14, ""},
      {&whole, "1.5", false, false, 0, ""},
      {&whole, "99999999999", false, false, 0, ""},
      {&text, "matsked stor", true, false, 0, "matsked st"},
      {&text, "", true, true, 0, ""},
  };
  for (const Case& c : cases) {
    const auto v = ReadGridInput(*c.field, c.typed);
    ASSERT_EQ(v.has_value(), c.ok) << c.typed;
    if (!v) continue;
    EXPECT_EQ(v->Null, c.null) << c.typed;
    EXPECT_EQ(v->Number, c.number) << c.typed;
    EXPECT_EQ(v->Text, c.text) << c.typed;
  }

  // The Ui overload reports a refusal through a dialog message that quotes the typed text trimmed,
  // with different wording for whole numbers. An accepted value adds no message.
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  f.dialogs.messages.clear();
  EXPECT_FALSE(ReadGridInput(f.s().Ui, number, " abc "));
  EXPECT_FALSE(ReadGridInput(f.s().Ui, whole, "x"));
  EXPECT_TRUE(ReadGridInput(f.s().Ui, number, "1"));
  EXPECT_EQ(f.dialogs.messages, (std::vector<std::string>{"'abc' är inte ett giltigt tal."_w,
                                                          "'x' är inte ett giltigt heltal."_w}));
}

TEST(TableGrid, NormsGridColumns) {
  const auto& columns = NormGridColumns();
  // Nr, Norm, kJ, kcal, protein, fat, carbohydrate, retinol .. selenium (44), water.
  ASSERT_EQ(columns.size(), 52u);
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < 8; ++i) titles.push_back(columns[i].Title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Nr", "Norm", "kJ", "kcal", "Prot g", "Fett g",
                                              "Kolh g", "Retinol _mcg_"}));
  EXPECT_EQ(columns[50].Title, "Selen _mcg_");
  // The last column is looked up by field name rather than title.
  EXPECT_EQ(columns[51].Field.name, "Vatten _g_");
  EXPECT_EQ(columns[0].Field.type, FieldType::Integer);
  for (const auto& c : columns) {
    // Ash and portion size are left out of the norms grid, and no norm column uses two-decimal
    // format.
    EXPECT_NE(c.Field.name, "Aska _g_");
    EXPECT_NE(c.Field.name, "Portionsstorlek");
    EXPECT_FALSE(c.TwoDecimals);
  }
}

TEST(TableGrid, FoodTableColumnsAllExistWithTheirFormats) {
  const auto& columns = FoodTableColumns();
  // Every named field exists in the food table (unknown names would be left out), then
  // nvextra's group and six values.
  ASSERT_EQ(columns.size(), 72u);
  // The 65 food table columns come first. Columns 65 to 71 are nvextra's group and six values,
  // marked as companions.
  for (std::size_t c = 0; c < columns.size(); ++c) EXPECT_EQ(columns[c].Companion, c >= 65) << c;
  EXPECT_EQ(columns[65].Title, "Kostrådsgrupp"_w);
  EXPECT_EQ(columns[66].Title, "Fullkorn g");
  EXPECT_EQ(columns[71].Title, "Jod ug");
  // The iodine column allows up to 1e8, a far wider range than salt's 100.
  EXPECT_EQ(columns[71].Max, 1e8);
  EXPECT_EQ(columns[2].Title, "Portstorlek");
  EXPECT_EQ(columns[4].Title, "Bildgrupp");
  EXPECT_EQ(columns[5].Title, "Utökad grupp"_w);
  EXPECT_EQ(columns[15].Title, "Kalcium  mg");
  EXPECT_EQ(columns[40].Title, "Fettsyra C4-C10 _g_");
  EXPECT_EQ(columns[56].Title, "Vatten _g_");
  EXPECT_EQ(columns[64].Field.name, "enhet4");
  EXPECT_EQ(columns[64].Field.type, FieldType::Text);
  int formatted = 0;
  for (const auto& c : columns) formatted += c.TwoDecimals ? 1 : 0;
  // The 50 nutrient columns but folate, and the six extra values.
  EXPECT_EQ(formatted, 55);
  // Folate is the one nutrient shown unformatted.
  EXPECT_FALSE(columns[54].TwoDecimals);
  EXPECT_EQ(columns[54].Title, "Folat ug");
  // Portion size is not a nutrient and keeps its stored text.
  EXPECT_FALSE(columns[2].TwoDecimals);
  EXPECT_TRUE(columns[7].TwoDecimals);
}

// Another connection to the food table (as the food table window's) orders and writes the
// name index only with the collation registered.
TEST(TableGrid, AnotherConnectionSharesTheOrdersAndTheCollation) {
  test::Fixture f;
  f.WriteFoods({
      {"10", "\xD6l", "", "", "", "", "", {}, {}},
      {"2", "\xC4pple", "", "", "", "", "", {}, {}},
      {"R001", "RESERV", "", "", "", "", "", {}, {}},
      {"9", "apelsin", "", "", "", "", "", {}, {}},
  });
  auto foods = TableStore::Open(f.dir.path(), "nvbase100").value();
  ASSERT_TRUE(foods);
  // An unknown index name gives an empty ORDER BY text.
  EXPECT_EQ(foods->OrderSql("nosuchindex"), "");

  // A second connection is opened straight through SQLite, the way another window would open the
  // table.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(TableStore::FileOf(f.dir.path(), "nvbase100").c_str(), &db,
                            SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
  auto column = [db](const std::string& sql, int col) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return out;
    while (sqlite3_step(st) == SQLITE_ROW) {
      out.push_back(FromUtf8Chars(reinterpret_cast<const char*>(sqlite3_column_text(st, col))));
    }
    sqlite3_finalize(st);
    return out;
  };
  const std::string byName =
      "SELECT Kod, Livsmedel FROM nvbase100 ORDER BY " + foods->OrderSql("Livsmedel");
  // Without the collation, preparing the ordered query fails, so the helper returns no rows.
  EXPECT_TRUE(column(byName, 1).empty());  // no such collation yet
  const std::string rename = "UPDATE nvbase100 SET Livsmedel = 'Banan' WHERE Kod = '9'";
  // The update is refused too, because writing a name changes the name index, which uses the
  // collation.
  EXPECT_NE(sqlite3_exec(db, rename.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);

  RegisterSwedishCollation(db);
  // After registration, names order without regard to case, and the two names that begin with
  // bytes above ASCII come last.
  EXPECT_EQ(column(byName, 1),
            (std::vector<std::string>{"apelsin", "RESERV", "\xC4pple", "\xD6l"}));
  EXPECT_EQ(column("SELECT Kod FROM nvbase100 ORDER BY " + foods->OrderSql(), 0),
            (std::vector<std::string>{"2", "9", "10", "R001"}));
  EXPECT_EQ(sqlite3_exec(db, rename.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(column(byName, 1), (std::vector<std::string>{"Banan", "RESERV", "\xC4pple", "\xD6l"}));
  sqlite3_close_v2(db);
}

TEST(TableGrid, CellTextsOfStoredValues) {
  // A column is the field definition, the shown title, and whether stored numbers get two-decimal
  // format.
  const TableGridColumn formatted{{"Fett _g_", FieldType::Float, 0}, "Fett g", true};
  const TableGridColumn plain{{"Folat _mcg_", FieldType::Float, 0}, "Folat ug", false};
  const TableGridColumn whole{{"Nr", FieldType::Integer, 0}, "Nr", false};
  const TableGridColumn text{{"kgpris", FieldType::Text, 10}, "kgpris", false};
  struct Case {
    const TableGridColumn* column;
    const char* stored;
    bool editing;
    const char* shown;
  } cases[] = {
      {&formatted, "4.125", false, "4,13"}, {&formatted, "4.125", true, "4,125"},
      {&formatted, "", false, ""},          {&plain, "0.1", false, "0,1"},
      {&plain, "1e-05", false, "1e-05"},    {&whole, "12", false, "12"},
      {&text, "9.90", false, "9.90"},       {&formatted, "ok\xE4nt", false, "ok\xE4nt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridCellText(*c.column, c.stored, c.editing, ','), c.shown) << c.stored;
  }
  // What a typed cell is stored as reads back as the same text.
  for (const auto& [column, typed] : std::vector<std::pair<const TableGridColumn*, std::string>>{
           {&formatted, "12,5"}, {&whole, " 14 "}, {&text, "matsked stor"}, {&plain, ""}}) {
    const auto value = ReadGridInput(column->Field, typed);
    ASSERT_TRUE(value) << typed;
    const std::string input = GridInputText(column->Field, *value);
    EXPECT_EQ(StoredFieldText(column->Field, input), input) << typed;
  }
}

// The grids read and write the session's own tables, which the rest of the program walks
// and positions too.
TEST(TableGrid, RowsAreReadAndStoredInTheTableTheProgramShares) {
  test::Fixture f;
  // Three norm rows are keyed 3, 12 and 13.
  f.WriteNorms({{3, "Man", {{19, 90}}}, {12, "Kvinna", {{19, 60}}}, {13, "Flicka", {{19, 55.5}}}});
  auto t = TableStore::Open(f.dir.path(), "normer").value();
  ASSERT_TRUE(t);
  const auto& columns = NormGridColumns();
  // The person's norm stands on Nr 12.
  ASSERT_TRUE(t->FindKey("12"));

  // An empty index name reads in key order. Texts hold the stored text, so 55.5 keeps its point
  // instead of the display comma.
  auto rows = ReadGridRows(*t, "", columns);
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[2].Key, "13");
  EXPECT_EQ((*rows)[2].Texts[0], "13");
  EXPECT_EQ((*rows)[2].Texts[1], "Flicka");
  EXPECT_EQ((*rows)[2].Texts[4], "55.5");
  // Reading the rows leaves the table positioned on Nr 12.
  EXPECT_EQ(t->IntegerByName("Nr"), 12);
  EXPECT_EQ(ReadGridRows(*t, "namn", columns).error(),
            "Tabellen normer har inget index som heter namn.");

  // A changed key and value, a new row, and a row the table refuses.
  auto stored = StoreGridRow(*t, "13", {{0, "14"}, {4, "56"}}, columns);
  ASSERT_TRUE(stored) << stored.error();
  EXPECT_EQ(stored->Key, "14");
  EXPECT_EQ(stored->Texts[4], "56");
  // An empty key adds a row. Its Nr may come after other columns in the change list.
  auto added = StoreGridRow(*t, "", {{1, "\xC4ldre"}, {0, "20"}}, columns);
  ASSERT_TRUE(added) << added.error();
  EXPECT_EQ(added->Key, "20");
  EXPECT_EQ(added->Texts[1], "\xC4ldre");
  // A new key that another row holds is refused.
  const auto taken = StoreGridRow(*t, "14", {{0, "3"}, {1, "Byter nyckel"}}, columns);
  ASSERT_FALSE(taken);
  EXPECT_EQ(taken.error(), "Det finns redan en rad med Nr 3.");
  // Row 13 was renamed to 14 above, so storing under 13 finds no row.
  const auto gone = StoreGridRow(*t, "13", {{1, "Borta"}}, columns);
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error(), "Raden med Nr 13 finns inte längre i tabellen normer."_w);
  // Neither refusal leaves an edit open.
  EXPECT_FALSE(t->Editing());
  EXPECT_EQ(t->IntegerByName("Nr"), 12);  // still where the person's norm is

  rows = ReadGridRows(*t, "", columns);
  ASSERT_TRUE(rows);
  std::vector<std::string> shown;
  for (const GridRow& r : *rows) shown.push_back(r.Texts[0] + " " + r.Texts[1]);
  // Key order now shows the renamed and the added rows.
  EXPECT_EQ(shown, (std::vector<std::string>{"3 Man", "12 Kvinna", "14 Flicka", "20 \xC4ldre"}));
}

TEST(TableGrid, TheFoodGridReadsInTheChosenOrderAndLeavesTheFoodListsOrder) {
  test::Fixture f;
  f.WriteFoods({{"10", "\xD6l", "", "", "", "", "", {}, {}},
                {"2", "\xC4pple", "", "", "", "", "9.90", {{28, 4.125}}, {}},
                {"R001", "RESERV", "", "", "", "", "", {}, {}},
                {"9", "apelsin", "", "", "", "", "", {}, {}}});
  auto t = TableStore::Open(f.dir.path(), "nvbase100").value();
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->SelectIndex("livsmedel"));  // as the start leaves it for the food list
  auto names = [](const std::vector<GridRow>& rows) {
    std::vector<std::string> out;
    for (const GridRow& r : rows) out.push_back(r.Key + " " + r.Texts[1]);
    return out;
  };
  // An empty index name gives code order. Texts hold stored values unformatted: kgpris "9.90" and
  // the fat value "4.125".
  const auto byCode = ReadGridRows(*t, "", FoodTableColumns());
  ASSERT_TRUE(byCode);
  EXPECT_EQ(names(*byCode),
            (std::vector<std::string>{"2 \xC4pple", "9 apelsin", "10 \xD6l", "R001 RESERV"}));
  EXPECT_EQ((*byCode)[0].Texts[6], "9.90");
  EXPECT_EQ((*byCode)[0].Texts[13], "4.125");
  const auto byName = ReadGridRows(*t, "livsmedel", FoodTableColumns());
  ASSERT_TRUE(byName);
  EXPECT_EQ(names(*byName),
            (std::vector<std::string>{"9 apelsin", "R001 RESERV", "2 \xC4pple", "10 \xD6l"}));
  // A rename stores through the table while it stays in name order, so walking it shows "Banan" in
  // its new place.
  ASSERT_TRUE(StoreGridRow(*t, "R001", {{1, "Banan"}}, FoodTableColumns()));
  std::vector<std::string> walk;
  for (t->First(); !t->Eof(); t->Next()) walk.push_back(t->TextByName("livsmedel"));
  EXPECT_EQ(walk, (std::vector<std::string>{"apelsin", "Banan", "\xC4pple", "\xD6l"}));
}

// The browser's extra columns come from nvextra by code: empty where it has no value or no
// row; an edit goes into both tables, or into neither.
TEST(FoodTableBrowser, ExtraValuesAreShownByCodeAndStoredWithTheRow) {
  test::Fixture f;
  f.WriteFoods({{"1", "Lax", "", "", "", "", "", {}, {}},
                {"2", "Tomat", "", "", "", "", "", {}, {}},
                {"R001", "RESERV", "", "", "", "", "", {}, {}}});
  ASSERT_TRUE(f.Start());
  ReferenceData& ref = f.s().Ref;
  // The start does not create nvextra. OpenExtrasForEditing opens one for editing, which here
  // means making it.
  ASSERT_FALSE(ref.Extras) << "a directory made before nvextra";
  ASSERT_TRUE(OpenExtrasForEditing(ref, f.dir.path()));
  ASSERT_TRUE(ref.Extras);
  ASSERT_TRUE(ref.Extras->PutRows({{"1", "0", "", "", "0.5", "", "", "fatty_fish"}}));

  const auto& columns = FoodTableColumns();
  auto at = [&](std::string_view field) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (columns[c].Field.name == field) return c;
    }
    throw std::runtime_error("no column " + std::string(field));
  };
  // Columns are found by field name, since the nvextra values sit after the food columns.
  const std::size_t salt = at("Salt _g_"), vitaminK = at("Vitamin K _mcg_");
  const std::size_t grain = at("Fullkorn _g_"), group = at(kGuidelineGroupField);
  EXPECT_EQ(columns[salt].Title, "Salt g");
  EXPECT_EQ(columns[salt].Max, 100.0);

  // Given Extras, the companion columns are filled by food code. Food 2 has no nvextra row, so its
  // cells are empty.
  auto rows = ReadGridRows(*ref.Foods, "", columns, ref.Extras.get());
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0].Texts[salt], "0.5");
  EXPECT_EQ((*rows)[0].Texts[grain], "0") << "a known 0 is no unknown";
  EXPECT_EQ((*rows)[0].Texts[vitaminK], "");
  EXPECT_EQ((*rows)[0].Texts[group], "fatty_fish");
  EXPECT_EQ((*rows)[1].Texts[salt], "");

  // A new own food in a reserve row, with its values.
  auto stored =
      StoreGridRow(*ref.Foods, "R001", {{1, "Mormors soppa"}, {salt, "1.2"}, {group, "mixed_dish"}},
                   columns, ref.Extras.get());
  ASSERT_TRUE(stored) << stored.error();
  EXPECT_EQ(stored->Texts[1], "Mormors soppa");
  EXPECT_EQ(stored->Texts[salt], "1.2");
  const auto extras = ReadExtras(*ref.Extras);
  EXPECT_EQ(extras.at("R001").values[static_cast<int>(Extra::Salt)], 1.2f);
  // Iodine was not typed, so it stays unknown rather than 0.
  EXPECT_FALSE(extras.at("R001").values[static_cast<int>(Extra::Iodine)]);
  EXPECT_EQ(extras.at("R001").guidelineGroup, "mixed_dish");

  // A value the table refuses leaves both tables as they were.
  const auto refused = StoreGridRow(*ref.Foods, "2", {{1, "Tomat ny"}, {vitaminK, "mycket"}},
                                    columns, ref.Extras.get());
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("Vitamin K"), std::string::npos) << refused.error();
  ASSERT_TRUE(ref.Foods->FindKey("2"));
  EXPECT_EQ(ref.Foods->TextByName("Livsmedel"), "Tomat");
  // After the refusal, the name is still "Tomat" and no nvextra row was made for code 2.
  EXPECT_FALSE(ref.Extras->FindKey("2"));
}

// The group column shows the user's choice, else the rules' group, and takes a label or id.
TEST(FoodTableBrowser, GuidelineGroupCellsShowTheChoiceOrTheRulesAndTakeKnownGroups) {
  // Rules match by part of the food's name or by the agency group, and each gives a guideline
  // group id.
  const auto rules = GuidelineClassification::FromCsv(
      *ParseCsv("agency_group,name_contains,guideline_group,reason\n"
                ",lax,fatty_fish,fet fisk\n"
                "\"Fisk, skaldjur\",,fish_seafood,fisk\n"),
      "kostradsgrupper.csv");
  ASSERT_TRUE(rules) << rules.error();
  const struct {
    std::string stored, name;
    bool withRules, editing;
    std::string shown;
  } cells[] = {
      {"", "Lax rökt"_w, true, false, "Fet fisk"},
      {"", "Torsk", true, false, "Fisk och skaldjur"},
      {"", "Torsk", true, true, ""},  // going by the rules: nothing chosen to edit
      {"", "Torsk", false, false, ""},
      {"dairy", "Torsk", true, false, "Mjölk och mejeriprodukter"_w},
      {"Mjölk och mejeriprodukter"_w, "Torsk", true, true, "Mjölk och mejeriprodukter"_w},
      {"gammal grupp", "Torsk", true, false, "gammal grupp"},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(GuidelineGroupCellText(c.stored, c.name, "Fisk, skaldjur",
                                     c.withRules ? &*rules : nullptr, c.editing),
              c.shown)
        << c.stored << " " << c.name << " " << c.editing;
  }
  // When no rule matches, the unknown-group label is shown.
  EXPECT_EQ(GuidelineGroupCellText("", "Vetebröd"_w, "Bröd"_w, &*rules, false), "Okänd grupp"_w);

  const struct {
    std::string typed;
    Result<std::string> stored;
  } typed[] = {
      {"Fet fisk", "fatty_fish"},
      {" FET FISK ", "fatty_fish"},
      {"mixed_dish", "mixed_dish"},
      {"", ""},
      {"  ", ""},
      {"Godis", Failure("Okänd kostrådsgrupp: Godis. Skriv en av Ingen kostrådsgrupp, "_w)},
  };
  for (const auto& t : typed) {
    const auto got = GuidelineGroupInput(t.typed);
    ASSERT_EQ(got.has_value(), t.stored.has_value()) << t.typed;
    if (got) {
      EXPECT_EQ(*got, *t.stored);
    } else {
      EXPECT_EQ(got.error().rfind(t.stored.error(), 0), 0u) << got.error();
    }
  }
}

TEST(FoodTableBrowser, OrdersAndThePriceListButton) {
  FoodTableBrowser b;
  EXPECT_TRUE(b.PriceListVisible);
  // Alphabetical order uses the "livsmedel" index and hides the price list button. Number order
  // uses key order ("") and shows the button again.
  EXPECT_EQ(ChooseFoodTableOrder(b, FoodTableOrder::Alphabetical), "livsmedel");
  EXPECT_FALSE(b.PriceListVisible);
  EXPECT_EQ(ChooseFoodTableOrder(b, FoodTableOrder::Number), "");
  EXPECT_TRUE(b.PriceListVisible);
  EXPECT_EQ(b.Order, FoodTableOrder::Number);
}

TEST(FoodTableBrowser, UnlockingAndKeysWhileReadOnly) {
  const std::string keyMessage =
      "För kunna skriva i tabellen måste du först klicka på knappen Ändra i livsmedelstabellen."_w;
  struct Case {
    const char* passwordFile;
    std::optional<std::string> typed;
    bool unlocked;
    std::vector<std::string> messages;
  } cases[] = {
      {nullptr,
       "valnotr",
       true,
       {"Obs! Nu är det du som har ansvaret, ändringar går inte att ångra."_w}},
      {nullptr, "", false, {"Fel lösenord!"_w}},
      {nullptr, std::nullopt, false, {}},
      {"ost\r\n", "valnotr", false, {"Fel lösenord!"_w}},
      {"ost\r\n",
       "Ost",
       true,
       {"Obs! Nu är det du som har ansvaret, ändringar går inte att ångra."_w}},
  };
  for (const Case& c : cases) {
    test::Fixture f;
    if (c.passwordFile) test::WriteFile(f.dir / "losenord.txt", c.passwordFile);
    ASSERT_TRUE(f.Start());
    f.dialogs.messages.clear();
    FoodTableBrowser b;
    // Keys that only move browse the locked table without a word.
    EXPECT_TRUE(FoodTableKeyPress(f.s().Ui, b, GridKey::Moves));
    EXPECT_TRUE(f.dialogs.messages.empty());
    // While locked, an editing key is refused with a message telling the user how to unlock.
    EXPECT_FALSE(FoodTableKeyPress(f.s().Ui, b, GridKey::Edits));
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{keyMessage});
    f.dialogs.messages.clear();
    // The queued input answers the password prompt.
    f.dialogs.inputs = {c.typed};
    EXPECT_EQ(UnlockFoodTable(f.s().Ui, f.s().EditPassword, b), c.unlocked);
    EXPECT_EQ(b.Unlocked, c.unlocked);
    EXPECT_EQ(b.InstructionVisible, c.unlocked);
    EXPECT_EQ(f.dialogs.messages, c.messages);
    f.dialogs.messages.clear();
    // Once unlocked, editing keys pass without a message.
    EXPECT_EQ(FoodTableKeyPress(f.s().Ui, b, GridKey::Edits), c.unlocked);
    EXPECT_EQ(f.dialogs.messages.empty(), c.unlocked);
  }
}

}  // namespace
}  // namespace nv
