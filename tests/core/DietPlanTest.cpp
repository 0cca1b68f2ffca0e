/*
 * Tests the row operations of a diet plan meal: finding the first empty row, inserting and
 * removing rows, and refusing row numbers outside 1..29. They also cover what counts as an empty
 * row, what ClearPlan keeps, and how FillRowFromFood reads a food record into a row. FakeFood
 * supplies that record from two maps: texts by field name and numbers by field position.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/plan/DietPlan.h"

namespace nv {
namespace {

// Fills rows 1..29 with codes "101".."129" and grams equal to the row number, so each row's
// position shows in its code; row 0 is left as it was.
void FillMeal(TDietPlan& plan, int day, int meal) {
  for (int r = 1; r <= 29; ++r) {
    plan.Row(day, meal, r).Code = std::to_string(100 + r);
    plan.Row(day, meal, r).Grams = static_cast<float>(r);
  }
}

// A food record built from maps, so each test sets exactly the fields FillRowFromFood reads.
class FakeFood : public RecordView {
 public:
  std::map<std::string, std::string> text;
  std::string TextByName(std::string_view f) const override {
    auto it = text.find(std::string(f));
    return it == text.end() ? std::string() : it->second;
  }
  std::map<int, double> numbers;  // fields 14..64 that hold a value: the others are empty
  // Empty text for a missing field, so the code under test sees a blank field and not "0".
  std::string TextAt(int p) const override {
    return numbers.count(p) ? std::to_string(numbers.at(p)) : std::string();
  }
  double FloatByName(std::string_view) const override { return 0; }
  // A missing field reads as 0 here, so only TextAt tells a blank field from a known zero.
  double FloatAt(int p) const override { return numbers.count(p) ? numbers.at(p) : 0.0; }
};

}  // namespace

TEST(DietPlan, RowOperationsOnAFullMeal) {
  TDietPlan plan;
  ClearPlan(plan);
  EXPECT_EQ(FirstEmptyRow(plan, 2, 1), 1);
  FillMeal(plan, 2, 1);
  // With all 29 rows filled, the answer is the last row, 29.
  EXPECT_EQ(FirstEmptyRow(plan, 2, 1), 29);

  // Rows 5..28 move down one place; row 5 keeps its old content until the caller overwrites it.
  InsertRowAt(plan, 2, 1, 5);
  EXPECT_EQ(plan.Row(2, 1, 5).Code, "105");  // a copy until the caller fills it
  EXPECT_EQ(plan.Row(2, 1, 6).Code, "105");
  EXPECT_EQ(plan.Row(2, 1, 29).Code, "128");  // the old row 29 is gone

  FillMeal(plan, 2, 1);
  // Rows 4..29 move up one place, and the last row is left empty.
  RemoveRow(plan, 2, 1, 3);
  EXPECT_EQ(plan.Row(2, 1, 3).Code, "104");
  EXPECT_EQ(plan.Row(2, 1, 28).Code, "129");
  EXPECT_TRUE(IsEmptyRow(plan.Row(2, 1, 29)));

  FillMeal(plan, 2, 1);
  // Removing the last row only empties it; nothing moves.
  RemoveRow(plan, 2, 1, 29);
  EXPECT_TRUE(IsEmptyRow(plan.Row(2, 1, 29)));
  EXPECT_EQ(plan.Row(2, 1, 28).Code, "128");
}

TEST(DietPlan, OperationsRefuseRowsOutsideTheMeal) {
  TDietPlan plan;
  FillMeal(plan, 0, 0);
  plan.Row(0, 0, 0).Code = "7";
  // Row 0 and every number past 29 must leave the meal untouched, for both insert and remove.
  for (int bad : {-1, 0, 30, 1000}) {
    RemoveRow(plan, 0, 0, bad);
    InsertRowAt(plan, 0, 0, bad);
  }
  EXPECT_EQ(plan.Row(0, 0, 0).Code, "7");
  for (int r = 1; r <= 29; ++r) EXPECT_EQ(plan.Row(0, 0, r).Code, std::to_string(100 + r));
}

TEST(DietPlan, EmptyMeansCodeZeroWhateverElseTheRowHolds) {
  TMealRow row;
  row.Grams = 50;
  row.Name = "X";
  // A default row is empty even though it has grams and a name, while a blank code string is not
  // empty.
  EXPECT_TRUE(IsEmptyRow(row));
  row.Code = "";
  EXPECT_FALSE(IsEmptyRow(row));
  // ClearPlan keeps the alternative units and the spare text.
  TDietPlan plan;
  plan.Row(1, 1, 1).Code = "5";
  plan.Row(1, 1, 1).Spare = "abc";
  plan.Row(1, 1, 1).AltUnit[0] = {"dl", 60};
  ClearPlan(plan);
  EXPECT_TRUE(IsEmptyRow(plan.Row(1, 1, 1)));
  EXPECT_EQ(plan.Row(1, 1, 1).Spare, "abc");
  EXPECT_EQ(plan.Row(1, 1, 1).AltUnit[0].Name, "dl");
}

TEST(DietPlan, FillRowFromFoodReadsTextsNumbersAndNutrients) {
  FakeFood food;
  food.text = {{"livsmedel", std::string(100, 'N')},
               {"enhet", "port"},
               {"portionsstorlek", "150"},
               {"kgpris", "12,5"},
               {"Enhet2", "dl"},
               {"port2", "60,5"}};
  for (int p = 14; p <= 64; ++p) food.numbers[p] = p * 0.5;
  TMealRow row;
  row.Spare = "keep";
  row.Grams = 33;
  FillRowFromFood(row, "1234", food);
  EXPECT_TRUE(row.Unknown.none());
  EXPECT_EQ(row.Code, "1234");
  // The 100-character name is cut to 80 characters.
  EXPECT_EQ(row.Name.size(), 80u);
  EXPECT_EQ(row.Unit, "port");
  EXPECT_EQ(row.UnitGrams, 150.0f);
  // The decimal comma in "12,5" is read as 12.5.
  EXPECT_EQ(row.PricePerKg, 12.5f);
  // "Enhet2" and "port2" fill the second alternative unit; the first stays blank because its
  // fields are absent.
  EXPECT_EQ(row.AltUnit[1].Name, "dl");
  EXPECT_EQ(row.AltUnit[1].Grams, 60.5f);
  EXPECT_EQ(row.AltUnit[0].Name, "");
  // Per100g[i] comes from field 14 + i: field 14 holds 14 * 0.5 = 7.
  EXPECT_EQ(row.Per100g[0], 7.0f);    // field 14
  EXPECT_EQ(row.Per100g[50], 32.0f);  // field 64
  EXPECT_EQ(row.Spare, "keep");
  EXPECT_EQ(row.Grams, 33.0f);

  // An empty field, and a value no food can have, are unknown: 0 in the sums, and said so.
  food.numbers.erase(14 + 32);  // sucrose (47)
  food.numbers[14 + 4] = -5;    // protein (19)
  food.numbers[14 + 5] = 0;     // fat (20): a known 0
  FillRowFromFood(row, "1234", food);
  EXPECT_EQ(row.Unknown.count(), 2u);
  EXPECT_TRUE(row.Unknown[32]);
  EXPECT_TRUE(row.Unknown[4]);
  EXPECT_EQ(row.Per100g[4], 0.0f);
  EXPECT_FALSE(row.Unknown[5]);
  ClearRow(row);
  EXPECT_TRUE(row.Unknown.none());
}

}  // namespace nv
