/*
 * Tests saving a meal as a recipe file of fixed-size records and loading one into the current
 * meal. RecipeFixture starts a session with one food in the table, selects day 1, meal 2, and
 * edits that meal through SetMeal. Before each SaveRecipe or LoadRecipe call it queues the file
 * name the fake dialog will return. Results are checked against a hand-made fixture file, the
 * meal's codes, dialog messages, notices and undo history.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Fixture.h"
#include "core/files/Recipes.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

// Holds a lead record followed by the Milk and Bread records, 532 bytes each.
const std::filesystem::path kTwoFoods =
    std::filesystem::path(NUTRIVAL_FIXTURES) / "recipe" / "two_foods.recept";

// The two rows of the hand-made fixture file.
TMealRow Milk() {
  TMealRow r;
  r.Code = "101";
  r.Name = "Mjölk"_w;
  r.Unit = "dl";
  r.UnitGrams = 103.0f;
  r.AltUnit[0] = {"glas", 206.0f};
  r.AltUnit[1] = {"msk", 15.0f};
  r.Grams = 250.0f;
  r.PricePerKg = 12.5f;
  r.Per100g[0] = 270.0f;
  r.Per100g[1] = 64.0f;
  r.Per100g[4] = 3.4f;
  return r;
}

TMealRow Bread() {
  TMealRow r;
  r.Code = "102";
  r.Name = "Bröd"_w;
  r.Unit = "skiva";
  r.UnitGrams = 30.0f;
  r.Grams = 45.5f;
  r.PricePerKg = 40.0f;
  r.Spare = "ab";
  r.Per100g[0] = 1000.0f;
  r.Per100g[50] = 0.1f;
  return r;
}

// Joins every stored field into one string, so a failed comparison prints which field differs.
std::string Describe(const TMealRow& r) {
  std::string s = r.Code + "|" + r.Name + "|" + r.Unit + "|" + FloatText(r.UnitGrams) + "|";
  for (const auto& a : r.AltUnit) s += a.Name + ":" + FloatText(a.Grams) + "|";
  s += FloatText(r.Grams) + "|" + FloatText(r.PricePerKg) + "|" + r.Spare + "|";
  for (float v : r.Per100g) s += FloatText(v) + ",";
  return s;
}

struct RecipeFixture : test::Fixture {
  RecipeFixture() {
    WriteFoods({{"7", "Tabellens mat", "A", "B", "st", "50", "1", {{15, 100}}, {}}});
    if (auto started = Start(); !started) throw std::runtime_error(started.error());
    s().Doc.SelectDay(1);
    s().Doc.SelectMeal(2);
  }
  const PlanMeal& meal() { return s().Doc.Meal(1, 2); }
  void SetRow(int row, const TMealRow& food) {
    PlanMeal rows = meal();
    rows[row] = food;
    s().Doc.SetMeal(1, 2, rows);
  }
  // Starts from the row already there and sets a price of 99, unlike the table's price of 1, so a
  // test can tell whose price a loaded row carries.
  void Food(int row, const std::string& code, float grams = 10.0f) {
    TMealRow food = meal()[row];
    food.Code = code;
    food.Name = "Mat " + code;
    food.Grams = grams;
    food.PricePerKg = 99.0f;  // not the table's price
    SetRow(row, food);
  }
  void ClearMeal() {
    PlanMeal rows = meal();
    for (auto& row : rows) ClearRow(row);
    s().Doc.SetMeal(1, 2, rows);
  }
  void Save(const std::string& name) {
    dialogs.files.push_back(dir / name);
    SaveRecipe(dialogs, s().WorkDirPath(), meal());
  }
  void Load(const std::filesystem::path& file) {
    dialogs.files.push_back(file);
    LoadRecipe(dialogs, s().WorkDirPath(), s().Doc);
  }
  // Covers rows 1 to 29, so index 0 is row 1.
  std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (int r = 1; r <= 29; ++r) codes.push_back(meal()[r].Code);
    return codes;
  }
};

}  // namespace

TEST(Recipes, RecordLayoutMatchesTheHandMadeFile) {
  RecipeFixture f;
  f.SetRow(1, Milk());
  f.SetRow(3, Bread());  // an empty row between foods is not written
  f.Save("frukost.txt");
  EXPECT_EQ(f.dialogs.fileTitles.back(), "Spara recept");
  EXPECT_EQ(f.dialogs.fileFilters.back(), "recept|*.recept");
  EXPECT_EQ(f.dialogs.messages, (std::vector<std::string>{"Receptet är sparat."_w}));
  const std::string fixture = test::ReadFile(kTwoFoods);
  ASSERT_EQ(fixture.size(), 3 * kRecipeRecordSize);
  // Saved as frukost.txt, the file is written as frukost.recept.
  EXPECT_TRUE(test::ReadFile(f.dir / "frukost.recept") == fixture);

  // Offsets 532 and 1064 skip the lead record to reach the first and second food.
  EXPECT_EQ(Describe(DecodeRecipeRecord(std::string_view(fixture).substr(532))), Describe(Milk()));
  EXPECT_EQ(Describe(DecodeRecipeRecord(std::string_view(fixture).substr(1064))),
            Describe(Bread()));
}

TEST(Recipes, LengthBytesLargerThanTheirFieldAreClamped) {
  std::string rec = test::ReadFile(kTwoFoods).substr(532, 532);
  // Each length byte is larger than its field, and decoding reads the whole field instead: 22 code
  // bytes give 101 followed by 19 zero bytes.
  rec[0] = static_cast<char>(200);   // code: room for 22
  rec[23] = static_cast<char>(255);  // name: room for 80
  rec[232] = static_cast<char>(6);   // spare: room for 5
  const TMealRow row = DecodeRecipeRecord(rec);
  EXPECT_EQ(row.Code, std::string("101") + std::string(19, '\0'));
  EXPECT_EQ(row.Name.size(), 80u);
  EXPECT_EQ(row.Name.substr(0, 5), "Mjölk"_w);
  EXPECT_EQ(row.Spare, std::string(5, '\0'));
  EXPECT_EQ(row.UnitGrams, 103.0f);
}

TEST(Recipes, FourFoodsAfterTheFoodsAlreadyThere) {
  RecipeFixture f;
  for (int r = 1; r <= 4; ++r) f.Food(r, "R" + std::to_string(r));
  f.Save("fyra");
  // 2660 bytes is five 532-byte records: the lead record and four foods.
  EXPECT_EQ(std::filesystem::file_size(f.dir / "fyra.recept"), 2660u);

  // Into a meal holding rows 1 and 2.
  f.ClearMeal();
  f.Food(1, "A");
  f.Food(2, "B");
  f.s().History.MarkSaved();
  f.notices.Clear();
  f.Load(f.dir / "fyra.txt");  // the extension becomes .recept
  EXPECT_EQ(f.dialogs.fileTitles.back(), "Hämta recept"_w);
  // The four foods go into the first empty rows after A and B.
  std::vector<std::string> expected = {"A", "B", "R1", "R2", "R3", "R4"};
  expected.resize(29, "0");
  EXPECT_EQ(f.Codes(), expected);
  EXPECT_EQ(f.meal()[3].PricePerKg, 99.0f);  // the stored price, not the table's
  EXPECT_TRUE(f.s().Modified());
  // Six rows of 10 g at 99 per kg: 6 × 10 × 99 / 1000 = 5.94.
  EXPECT_FLOAT_EQ(f.s().Analysis.Totals().MealPrice[1][2], 6 * 10 * 99.0f / 1000);
  // Four rows at once: one notice of the meal, the totals made once.
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_TRUE(f.notices.changes[0].MealChanged(1, 2));
  EXPECT_EQ(f.notices.Recalculations(), 1);

  // Into gaps: rows 1, 3 and 5 hold foods; the recipe fills the empty rows around them and
  // never replaces a food.
  f.ClearMeal();
  f.Food(1, "A");
  f.Food(3, "C");
  f.Food(5, "E");
  f.Load(f.dir / "fyra.recept");
  // R1 to R4 land in the empty rows 2, 4, 6 and 7.
  expected = {"A", "R1", "C", "R2", "E", "R3", "R4"};
  expected.resize(29, "0");
  EXPECT_EQ(f.Codes(), expected);
  EXPECT_EQ(f.dialogs.messages.size(), 1u);  // only "Receptet är sparat."
}

TEST(Recipes, AFullMealKeepsEveryFoodAndSaysHowManyWereNotFetched) {
  RecipeFixture f;
  for (int r = 1; r <= 4; ++r) f.Food(r, "R" + std::to_string(r));
  f.Save("fyra");
  for (int r = 1; r <= 29; ++r) f.Food(r, "F" + std::to_string(r));
  // With only row 7 free, R1 goes there and the other three are counted in the message.
  f.Food(7, "0");  // one gap
  const std::vector<std::string> before = f.Codes();
  f.Load(f.dir / "fyra.recept");
  std::vector<std::string> expected = before;
  expected[6] = "R1";
  EXPECT_EQ(f.Codes(), expected);
  EXPECT_EQ(f.dialogs.messages.back(),
            "Måltiden har inte plats för hela receptet. 3 livsmedel hämtades inte."_w);
}

TEST(Recipes, MealEndsAtRow29AndShortTailsAreIgnored) {
  RecipeFixture f;
  for (int r = 1; r <= 4; ++r) f.Food(r, "R" + std::to_string(r));
  f.Save("fyra");
  for (int r = 1; r <= 27; ++r) f.Food(r, "F" + std::to_string(r));
  f.Load(f.dir / "fyra.recept");
  // Rows 28 and 29 take R1 and R2; there is no row past 29, so two foods are left out.
  EXPECT_EQ(f.meal()[27].Code, "F27");
  EXPECT_EQ(f.meal()[28].Code, "R1");
  EXPECT_EQ(f.meal()[29].Code, "R2");
  EXPECT_EQ(f.dialogs.messages.back(),
            "Måltiden har inte plats för hela receptet. 2 livsmedel hämtades inte."_w);

  // Two whole records and a part of a third: one food.
  RecipeFixture g;
  // 2 × 532 + 300 bytes is the lead record, Milk and 300 bytes of Bread; the partial record is
  // dropped without a message.
  test::WriteFile(g.dir / "del.recept", test::ReadFile(kTwoFoods).substr(0, 2 * 532 + 300));
  g.Load(g.dir / "del.recept");
  EXPECT_EQ(Describe(g.meal()[1]), Describe(Milk()));
  EXPECT_EQ(g.meal()[2].Code, "0");
  EXPECT_TRUE(g.dialogs.messages.empty());
}

TEST(Recipes, LeadRecordOnlyMissingFilesAndFailedSaves) {
  RecipeFixture f;
  f.Food(1, "A");
  f.s().History.MarkSaved();
  const std::size_t steps = f.s().History.UndoCount();
  // A recipe without foods, files that are not there, a cancelled dialog: nothing changes.
  test::WriteFile(f.dir / "tom.recept", test::ReadFile(kTwoFoods).substr(0, 532));
  // A file holding only the lead record has no foods to add.
  f.Load(f.dir / "tom.recept");
  f.Load(f.dir / "saknas.recept");
  f.Load(f.dir / "fel.txt");  // becomes fel.recept, which does not exist
  test::WriteFile(f.dir / "fel.txt", test::ReadFile(kTwoFoods));
  // A queued nullopt acts as a cancelled dialog, so nothing is read even though fel.txt now
  // exists.
  f.dialogs.files.push_back(std::nullopt);
  LoadRecipe(f.dialogs, f.s().WorkDirPath(), f.s().Doc);
  EXPECT_FALSE(f.s().Modified());
  // None of these loads added a step to the undo history.
  EXPECT_EQ(f.s().History.UndoCount(), steps);
  EXPECT_EQ(f.Codes()[0], "A");
  EXPECT_EQ(f.Codes()[1], "0");
  EXPECT_TRUE(f.dialogs.messages.empty());

  // A directory named like the target file makes the write fail, and the failure is reported as a
  // message.
  std::filesystem::create_directory(f.dir / "mapp.recept");
  f.Save("mapp");
  EXPECT_EQ(f.dialogs.messages, (std::vector<std::string>{"Kan ej spara beräkningen"_w}));
}

// A recipe keeps its values but not which of them the food lacks: fetched with the food
// tables at hand, a 0 the table has no value for is unknown again.
TEST(Recipes, ValuesTheFoodTableLacksAreMarkedUnknown) {
  RecipeFixture f;
  TMealRow inTable = Milk();
  inTable.Code = "7";  // the table knows only its energy (nutrient 15)
  inTable.Per100g.fill(0.0f);
  inTable.Per100g[0] = 100.0f;
  inTable.Per100g[4] = 3.0f;  // a value the recipe has although the table has none
  TMealRow notInTable = Bread();
  notInTable.Code = "999";
  f.SetRow(1, inTable);
  f.SetRow(2, notInTable);
  f.Save("mat.recept");
  f.ClearMeal();
  f.dialogs.files.push_back(f.dir / "mat.recept");
  // Passing the reference table lets loading compare each value with the table's food of the same
  // code.
  LoadRecipe(f.dialogs, f.s().WorkDirPath(), f.s().Doc, &f.s().Ref);
  const TMealRow& got = f.meal()[1];
  ASSERT_EQ(got.Code, "7");
  // Only slots 0 and 4 stay known: both hold nonzero values in the recipe, and every other slot is
  // 0 with no table value behind it.
  EXPECT_EQ(got.Unknown.count(), static_cast<std::size_t>(kNutrientCount - 2));
  EXPECT_FALSE(got.Unknown[0]);
  EXPECT_FALSE(got.Unknown[4]);
  EXPECT_TRUE(got.Unknown[5]);
  EXPECT_EQ(f.meal()[2].Code, "999");
  // Food 999 is not in the table, so there is nothing to compare with and no mark is set.
  EXPECT_TRUE(f.meal()[2].Unknown.none());
}

TEST(Recipes, RowsWithNumbersNoFoodHasAreSkippedWithOneMessage) {
  RecipeFixture f;
  PlanMeal recipe = EmptyMeal();
  recipe[1] = Milk();
  recipe[2] = Bread();
  recipe[2].Grams = std::numeric_limits<float>::quiet_NaN();
  recipe[3] = Milk();
  recipe[3].Per100g[Slot(38)] = -607.0f;
  recipe[4] = Bread();
  recipe[5] = Milk();
  recipe[5].PricePerKg = 3e38f;
  // RecipeBytes writes the meal as a recipe file, so bad values can be placed without editing
  // bytes.
  test::WriteFile(f.dir / "orimligt.recept", RecipeBytes(recipe));
  f.Load(f.dir / "orimligt.recept");
  // The bad rows are named by their place in the recipe, 2, 3 and 5, while the good rows 1 and 4
  // fill meal rows 1 and 2.
  EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{
                                    (f.dir / "orimligt.recept").string() +
                                    ": raderna 2, 3, 5 har orimliga värden och lästes inte in."_w});
  EXPECT_EQ(Describe(f.meal()[1]), Describe(Milk()));
  EXPECT_EQ(Describe(f.meal()[2]), Describe(Bread()));
  EXPECT_EQ(f.meal()[3].Code, "0");
  EXPECT_TRUE(f.s().Modified());
}

}  // namespace nv
