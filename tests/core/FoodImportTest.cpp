/*
 * Tests ImportFoods, which replaces the food table nvbase100 from an agency export, moves old rows
 * into the archive table nvbase2005 and merges the extra-values table nvextra. Each test builds
 * tables in a Fixture directory and runs the import under the directory's lock. It reads the
 * tables back through Contents as maps keyed by code, so row order never matters. The failure
 * tests check that a broken old table is found before any file changes. The last test pins
 * FloatText, which turns the copied numbers into text.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/catalogue/AgencyExport.h"
#include "core/catalogue/FoodExtras.h"
#include "core/catalogue/FoodImport.h"
#include "core/setup/WorkingDirectoryLock.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

// Every row shares the groups, unit and portion size, so the tests differ only in code, name,
// price and the one value keyed 16 that carries kcal; the final {} leaves the rest empty.
test::FoodRow Row(std::string code, std::string name, std::string price = "", double kcal = 0) {
  return {std::move(code), std::move(name),  "G",          "Övrigt"_w, "port",
          "100",           std::move(price), {{16, kcal}}, {}};
}

// code -> name, price, kcal of every row of a table.
std::map<std::string, std::tuple<std::string, std::string, double>> Contents(
    const std::filesystem::path& dir, const std::string& name) {
  auto opened = TableStore::Open(dir, name);
  // A table that cannot be opened throws with its reason, so a missing table fails the test
  // instead of comparing as empty.
  if (!opened) throw std::runtime_error(opened.error());
  auto& t = *opened;
  std::map<std::string, std::tuple<std::string, std::string, double>> out;
  // Keyed by kod, so the order in which rows come back does not matter to any comparison.
  for (t->First(); !t->Eof(); t->Next()) {
    out[t->TextByName("kod")] = {t->TextByName("livsmedel"), t->TextByName("kgpris"),
                                 t->FloatAt(15)};
  }
  return out;
}

using Contents_t = std::map<std::string, std::tuple<std::string, std::string, double>>;

// The working directory's lock, as an import holds it.
std::unique_ptr<WorkingDirectoryLock> Locked(test::Fixture& f) {
  // Throws when the lock cannot be had, so no test runs an import without it.
  auto lock = WorkingDirectoryLock::Acquire(f.dir.path());
  if (!lock) throw std::runtime_error(lock.error());
  return std::move(*lock);
}

}  // namespace

TEST(FoodImport, KeepsTheUsersRowsAndPricesAndArchivesTheOldFoods) {
  test::Fixture f;
  // Old nvbase100 holds codes 1, 2 and 3, the reserve placeholder R001, and the user's R002 and
  // EGEN; the archive below already has 3, 9 and an R001 of its own.
  f.WriteFoods({Row("1", "Gurka", "24,90", 10), Row("2", "Tomat", "", 20),
                Row("3", "Utgången"_w, "10", 30), Row("R001", "RESERV"),
                Row("R002", "Mormors bulle", "55", 300), Row("EGEN", "Egen soppa", "", 40)});
  f.WriteFoods(
      {Row("3", "Gammal trea", "", 3), Row("9", "Nio", "", 9), Row("R001", "Fiktiv", "", 1)},
      "nvbase2005");
  std::vector<RowTexts> exported = {test::FoodTexts(Row("1", "Gurka ny", "", 11)),
                                    test::FoodTexts(Row("2", "Tomat", "", 21)),
                                    test::FoodTexts(Row("4", "Ny", "", 41))};
  // The unique_ptr from Locked lives to the end of this full expression, so the lock is held
  // through the whole import and released right after it, ready for the next Locked call.
  const ImportOutcome out = ImportFoods(*Locked(f), f.dir.path(), exported, {});
  ASSERT_EQ(out.error, "");
  // Code 1 takes the export's name and kcal but keeps its old price 24,90; code 3, absent from the
  // export, leaves the table; R001, R002 and EGEN stay as they were.
  EXPECT_EQ(Contents(f.dir.path(), "nvbase100"), (Contents_t{{"1", {"Gurka ny", "24,90", 11}},
                                                             {"2", {"Tomat", "", 21}},
                                                             {"4", {"Ny", "", 41}},
                                                             {"R001", {"RESERV", "", 0}},
                                                             {"R002", {"Mormors bulle", "55", 300}},
                                                             {"EGEN", {"Egen soppa", "", 40}}}));
  // The previous nvbase100 wins over what nvbase2005 held; placeholders are not foods.
  EXPECT_EQ(Contents(f.dir.path(), "nvbase2005"),
            (Contents_t{{"1", {"Gurka", "24,90", 10}},
                        {"2", {"Tomat", "", 20}},
                        {"3", {"Utgången"_w, "10", 30}},
                        {"9", {"Nio", "", 9}},
                        {"R001", {"Fiktiv", "", 1}},
                        {"R002", {"Mormors bulle", "55", 300}},
                        {"EGEN", {"Egen soppa", "", 40}}}));
  // 3 exported foods; 3 kept rows (R001, R002, EGEN); 1 carried price, code 1's, since code 2 had
  // none and code 3 left; 5 archived rows, the six old ones less the R001 placeholder.
  EXPECT_EQ(out.summary.foods, 3u);
  EXPECT_EQ(out.summary.kept, 3u);
  EXPECT_EQ(out.summary.prices, 1u);
  EXPECT_EQ(out.summary.archived, 5u);

  // Importing the same export again changes nothing in nvbase100.
  const auto before = Contents(f.dir.path(), "nvbase100");
  ASSERT_EQ(ImportFoods(*Locked(f), f.dir.path(), exported, {}).error, "");
  EXPECT_EQ(Contents(f.dir.path(), "nvbase100"), before);
}

TEST(FoodImport, WithoutTablesTheReserveRowsAreAddedAndNothingIsArchived) {
  test::Fixture f;
  const ImportOutcome out =
      ImportFoods(*Locked(f), f.dir.path(), {test::FoodTexts(Row("1", "Gurka"))}, {});
  ASSERT_EQ(out.error, "");
  const auto t100 = Contents(f.dir.path(), "nvbase100");
  // 101 is the one exported food plus the reserve rows up to R100.
  EXPECT_EQ(t100.size(), 101u);
  EXPECT_EQ(std::get<0>(t100.at("R100")), "RESERV");
  // Contents throws on a table it cannot open, so the import has made an empty nvbase2005 rather
  // than none.
  EXPECT_TRUE(Contents(f.dir.path(), "nvbase2005").empty());
}

TEST(FoodImport, AnUnreadableOldTableStopsBeforeAnythingIsWritten) {
  test::Fixture f;
  f.WriteFoods({Row("1", "Gurka")}, "nvbase2005");
  test::WriteFile(f.dir / "nvbase100.db", "not a database");
  const ImportOutcome out =
      ImportFoods(*Locked(f), f.dir.path(), {test::FoodTexts(Row("2", "Tomat"))}, {});
  // The old nvbase100 cannot be read, so the import fails; the file stays byte for byte and the
  // archive keeps its single row, so nothing was written first.
  EXPECT_NE(out.error, "");
  EXPECT_EQ(test::ReadFile(f.dir / "nvbase100.db"), "not a database");
  EXPECT_EQ(Contents(f.dir.path(), "nvbase2005").size(), 1u);
}

// The export's values replace those of its foods; every other code keeps its row, and the
// user's choice of guideline group stays for every code.
TEST(FoodImport, ExtraValuesFollowTheExportAndTheUsersRowsAndChoicesStay) {
  test::Fixture f;
  // Old foods 1, 3 and EGEN; the export brings foods 1 and 2 and extras for 1 and for 9.
  f.WriteFoods({Row("1", "Lax"), Row("3", "Utgången"_w), Row("EGEN", "Egen soppa")});
  f.WriteFoods({}, "nvbase2005");
  // Kod, whole grain, added sugar, free sugar, salt, vitamin K, iodine, group.
  ASSERT_TRUE(TableStore::Create(f.dir.path(), ExtrasTableDef(),
                                 {{"1", "0", "0", "0", "0.2", "1", "30", "fatty_fish"},
                                  {"3", "5", "", "", "1", "", "", ""},
                                  {"EGEN", "", "", "", "0.9", "", "", "mixed_dish"}}));
  const std::vector<RowTexts> exported = {test::FoodTexts(Row("1", "Lax ny")),
                                          test::FoodTexts(Row("2", "Tomat"))};
  const ImportOutcome out = ImportFoods(
      *Locked(f), f.dir.path(), exported,
      {{"1", "0", "0", "0", "0.3", "", "", ""}, {"9", "1", "1", "1", "1", "1", "1", ""}});
  ASSERT_EQ(out.error, "");
  // Four rows: 1 with the export's values, 2 empty because the export has its food but no extras,
  // and the kept rows 3 and EGEN; 9 is dropped.
  EXPECT_EQ(out.summary.extras, 4u);

  auto table = TableStore::Open(f.dir.path(), "nvextra").value();
  const auto rows = ReadRows(*table, ExtrasTableDef());
  // Code 1 keeps fatty_fish although the export's group cell for it is empty.
  EXPECT_EQ(rows, (std::vector<RowTexts>{{"1", "0", "0", "0", "0.3", "", "", "fatty_fish"},
                                         {"2", "", "", "", "", "", "", ""},
                                         {"3", "5", "", "", "1", "", "", ""},
                                         {"EGEN", "", "", "", "0.9", "", "", "mixed_dish"}}));
  // Unknown reads as unknown, a 0 as a known 0.
  const auto extras = ReadExtras(*table);
  // ReadExtras reports bad cells through the table's ReadError rather than its result, so both are
  // checked.
  ASSERT_TRUE(table->ReadError().empty());
  const FoodExtrasRow& salmon = extras.at("1");
  EXPECT_EQ(salmon.values[static_cast<int>(Extra::Salt)], 0.3f);
  EXPECT_EQ(salmon.values[static_cast<int>(Extra::WholeGrain)], 0.0f);
  // An empty cell stays unknown, while the "0" of whole grain above is a known zero.
  EXPECT_FALSE(salmon.values[static_cast<int>(Extra::VitaminK)]);
  EXPECT_FALSE(salmon.values[static_cast<int>(Extra::Iodine)]);
  EXPECT_EQ(salmon.guidelineGroup, "fatty_fish");
  EXPECT_EQ(extras.at("2").values, ExtraValues{});
  EXPECT_FALSE(extras.contains("9")) << "a code the export has no food for";
}

TEST(FoodImport, AnUnreadableOldNvextraStopsBeforeAnythingIsWritten) {
  test::Fixture f;
  f.WriteFoods({Row("1", "Gurka")});
  f.WriteFoods({}, "nvbase2005");
  test::WriteFile(f.dir / "nvextra.db", "not a database");
  const auto before = Contents(f.dir.path(), "nvbase100");
  const ImportOutcome out =
      ImportFoods(*Locked(f), f.dir.path(), {test::FoodTexts(Row("2", "Tomat"))}, {});
  // nvextra is checked before any table is written: the error names it, and nvbase100 and the
  // empty nvbase2005 stay as they were.
  EXPECT_NE(out.error.find("nvextra"), std::string::npos) << out.error;
  EXPECT_EQ(test::ReadFile(f.dir / "nvextra.db"), "not a database");
  EXPECT_EQ(Contents(f.dir.path(), "nvbase100"), before);
  EXPECT_TRUE(Contents(f.dir.path(), "nvbase2005").empty());
}

TEST(FoodImport, NumbersSurviveTheCopyThroughText) {
  // Values a user typed stay short; values that need 17 digits keep them.
  for (double v : {0.1, 150.0, 12.5, 1.0 / 3.0, 2746.0, 1e-7}) {
    // Each value must come back exactly through std::stod, so 1.0 / 3.0 needs all 17 significant
    // digits while 0.1 stays short.
    EXPECT_EQ(std::stod(FloatText(v)), v) << FloatText(v);
  }
  EXPECT_EQ(FloatText(0.1), "0.1");
  // Whole numbers read as integers up to where the general format turns to exponents.
  const std::pair<double, const char*> whole[] = {
      {150.0, "150"},  {-3.0, "-3"},   {0.0, "0"}, {-0.0, "-0"}, {1e14, "100000000000000"},
      {1e15, "1e+15"}, {1e20, "1e+20"}};
  // -0.0 keeps its sign; 1e14 still prints all 15 digits, while 1e15 turns to an exponent.
  for (const auto& [v, text] : whole) EXPECT_EQ(FloatText(v), text) << v;
}

}  // namespace nv
