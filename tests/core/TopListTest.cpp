/*
 * Tests the top list, which ranks foods by one nutrient. It checks how list entries map to
 * nutrient numbers, the ranking per 100 g and per portion, and the count of foods that have no
 * value. It also checks the view state that ChooseTopListNutrient and ChangeTopListDisplay keep
 * between clicks. The fixture writes eight foods that all carry nutrient 34 and starts the session
 * whose Ref every ranking reads.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/advice/TopList.h"
#include "core/catalogue/TableSchema.h"
#include "core/text/Literal.h"

namespace nv::test {
namespace {
using namespace literals;

TEST(TopList, NutrientListLeavesOutWaterAndAsh) {
  std::vector<int> numbers;
  // TopListNutrient maps an entry index to a nutrient number; the list is filled for every index
  // below kTopListEntries.
  for (int k = 0; k < kTopListEntries; ++k) numbers.push_back(TopListNutrient(k));
  EXPECT_EQ(numbers.size(), 49u);
  // The list starts at 15 and jumps from 16 to 19, so 17 and 18 have no entry; the last entry is
  // 65.
  EXPECT_EQ(numbers[0], 15);
  EXPECT_EQ(numbers[1], 16);
  EXPECT_EQ(numbers[2], 19);
  EXPECT_EQ(numbers.back(), 65);
  // TopListEntry inverts TopListNutrient for every listed number, and both give -1 outside the
  // list, including index 49 and -1.
  for (int k = 0; k < kTopListEntries; ++k) EXPECT_EQ(TopListEntry(numbers[k]), k);
  EXPECT_EQ(TopListEntry(17), -1);
  EXPECT_EQ(TopListEntry(18), -1);
  EXPECT_EQ(TopListEntry(66), -1);
  EXPECT_EQ(TopListNutrient(49), -1);
  EXPECT_EQ(TopListNutrient(-1), -1);
}

class TopListFixture : public ::testing::Test {
 protected:
  Fixture f;
  void SetUp() override {
    // Every food gives nutrient 34 a value, but -1 counts as no value, and RESERV is never ranked.
    f.WriteFoods({
        {"1", "Bananer", "", "", "st", "150", "", {{34, 2.0}}, {}},
        {"2", "apelsin", "", "", "st", "150", "", {{34, 2.0}}, {}},  // ties with Bananer
        {"3", "Ost", "", "", "skiva", "10", "", {{34, 800.0}}, {}},
        {"4", "RESERV", "", "", "", "100", "", {{34, 900.0}}, {}},
        {"5", "Spr\xE5ngt", "", "", "", "0.4", "", {{34, 12.5}}, {}},  // no portion size
        {"6", "Vatten", "", "", "", "200", "", {{34, 0.011}}, {}},
        {"7", "Saknas", "", "", "", "100", "", {{34, -1.0}}, {}},
        {"8", "Mandel", "", "", "", "30", "", {{34, 12.0}}, {}},
    });
    ASSERT_TRUE(f.Start());
  }
};

TEST_F(TopListFixture, Per100gRichestFirstAndTiesByDescendingName) {
  // true ranks per 100 g: each value is right-aligned in ten characters with two decimals, then
  // the unit and the name. Bananer comes before apelsin at 2.00, so the descending name order is
  // not raw byte order, where lowercase sorts after uppercase.
  const auto results = TopListResults(*f.s().Ref.Foods, f.s().Ref.Catalogue, 34, true);
  // Fixture unit of nutrient 34 is "mg".
  const std::vector<std::string> expected = {
      "    800.00 mg Ost",     "     12.50 mg Spr\xE5ngt", "     12.00 mg Mandel",
      "      2.00 mg Bananer", "      2.00 mg apelsin",
  };
  EXPECT_EQ(results, expected);
}

// A food without a value (an empty field, or one no food can hold) is not listed as the
// poorest: it is counted, and the window says how many are left out.
TEST_F(TopListFixture, FoodsWithoutAValueAreCountedApart) {
  struct Case {
    int nutrient;
    int unknown;  // "Saknas" holds -1 of 34; no food has 50
  } cases[] = {{34, 1}, {50, 7}};
  for (const Case& c : cases) {
    int unknown = -1;
    // The optional last argument receives the number of foods left out for lack of a value. For 50
    // that is seven of eight, because RESERV is neither listed nor counted.
    TopListResults(*f.s().Ref.Foods, f.s().Ref.Catalogue, c.nutrient, true, &unknown);
    EXPECT_EQ(unknown, c.unknown) << c.nutrient;
  }
  TopListView view;
  ChooseTopListNutrient(f.s().Ref, view, TopListEntry(34));
  // The view turns that count into its note.
  EXPECT_EQ(view.Note, "(1 livsmedel saknar v\xE4rde och finns inte med.)");
  EXPECT_EQ(view.Results.size(), 4u);
  // Energy: only the food given a value is listed.
  ASSERT_TRUE(f.s().Ref.Foods->FindKey("1") && f.s().Ref.Foods->Edit() &&
              f.s().Ref.Foods->SetText(NutrientFieldNames()[Slot(15)], "100") &&
              f.s().Ref.Foods->Post());
  ChooseTopListNutrient(f.s().Ref, view, TopListEntry(15));
  EXPECT_EQ(view.Note, "(6 livsmedel saknar v\xE4rde och finns inte med.)");
  EXPECT_EQ(view.Results.size(), 1u);
}

TEST_F(TopListFixture, PerPortionNeedsAPortionSize) {
  // false ranks per portion, as value times portion grams over 100. For example, Ost is 800 × 10 /
  // 100 = 80 and Mandel is 12 × 30 / 100 = 3.6, and the grams follow the name.
  const auto results = TopListResults(*f.s().Ref.Foods, f.s().Ref.Catalogue, 34, false);
  const std::vector<std::string> expected = {
      "     80.00 mg Ost (10 g)",
      "      3.60 mg Mandel (30 g)",
      "      3.00 mg Bananer (150 g)",
      "      3.00 mg apelsin (150 g)",
  };
  EXPECT_EQ(results, expected);
  // No food holds nutrient 50, so there is nothing to rank.
  EXPECT_TRUE(TopListResults(*f.s().Ref.Foods, f.s().Ref.Catalogue, 50, false).empty());
}

TEST_F(TopListFixture, WindowStateFollowsClicks) {
  TopListView view;
  Session& s = f.s();
  // Until a nutrient is clicked: the per-100 g heading and an empty list.
  EXPECT_EQ(view.Heading, "Mängd per 100 gram"_w);
  // Switching display before any nutrient is chosen leaves the list empty.
  ChangeTopListDisplay(s.Ref, view, TopListView::kPer100g);
  EXPECT_EQ(view.Heading, "Mängd per 100 gram"_w);
  EXPECT_TRUE(view.Results.empty());
  ChangeTopListDisplay(s.Ref, view, TopListView::kPerPortion);

  ChooseTopListNutrient(s.Ref, view, TopListEntry(34));
  EXPECT_EQ(view.Heading, "Mängd per portion"_w);
  ASSERT_EQ(view.Results.size(), 4u);
  // Switching display after a choice recomputes the list: four rows per portion become five per
  // 100 g.
  ChangeTopListDisplay(s.Ref, view, TopListView::kPer100g);
  EXPECT_EQ(view.Heading, "Mängd per 100 gram"_w);
  EXPECT_EQ(view.Results.size(), 5u);
  // TopListNutrientTexts is indexed by entry; the fixture catalogue labels nutrient 34 as "N34"
  // with unit mg.
  EXPECT_EQ(TopListNutrientTexts(s.Ref.Catalogue)[TopListEntry(34)], "N34 mg");
}

}  // namespace
}  // namespace nv::test
