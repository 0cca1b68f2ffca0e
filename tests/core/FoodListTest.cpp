/*
 * Tests the food list and group list that a session builds at Start from the food table. It checks
 * their order, the Bröd group that is always there, how long texts are cut to fixed field widths,
 * and that a table of thousands of foods is listed whole.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;

TEST(FoodList, FollowsNameOrderAndHoldsEachGroupOnceWithBread) {
  test::Fixture f;
  // Vatten's only group sits in the second group column, and Drycker stays out of the group list,
  // so that list draws on the first column.
  f.WriteFoods({{"20", "Äpple"_w, "Frukt, bär"_w, "Frukt,bär"_w, "st", "150", "", {}, {}},
                {"10", "Bagel", "Bröd"_w, "Bröd"_w, "st", "85.5", "", {}, {}},
                {"30", "Vatten", "", "Drycker", "glas", "200", "", {}, {}},
                {"40", "Zucchini", "Grönsaker"_w, "Grönsaker"_w, "port", "", "", {}, {}},
                {"50", "vetebröd"_w, "Bröd"_w, "Bröd"_w, "st", "40", "", {}, {}}});
  ASSERT_TRUE(f.Start());
  const Session& s = f.s();
  ASSERT_EQ(s.Ref.FoodList.size(), 5u);
  std::vector<std::string> names;
  for (const auto& e : s.Ref.FoodList) names.push_back(e.livsmedel);
  // Case is ignored, so Vatten comes before vetebröd, and Ä sorts after Z.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Bagel", "Vatten", "vetebröd"_w, "Zucchini", "Äpple"_w}));
  EXPECT_EQ(s.Ref.FoodList[0].kod, "10");
  EXPECT_EQ(s.Ref.FoodList[0].portionsstorlek, "85.5");
  EXPECT_EQ(s.Ref.FoodList[3].portionsstorlek, "");
  // The first food is bread, yet "Bröd"_w stands once; the empty group stands once too.
  EXPECT_EQ(s.Ref.GroupList,
            (std::vector<std::string>{"", "Bröd"_w, "Frukt, bär"_w, "Grönsaker"_w}));
}

TEST(FoodList, EmptyTableGivesOnlyBread) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  EXPECT_TRUE(f.s().Ref.FoodList.empty());
  EXPECT_EQ(f.s().Ref.GroupList, std::vector<std::string>{"Bröd"_w});
}

TEST(FoodList, LongTextsAreCutToTheirFields) {
  test::Fixture f;
  const std::string name(100, 'n'), group(40, 'g'), unit = "matskedar", portion = "123.456789";
  f.WriteFoods({{"123456789012", name, group, group, unit, portion, "", {}, {}}});
  ASSERT_TRUE(f.Start());
  const TFoodListEntry& e = f.s().Ref.FoodList.at(0);
  EXPECT_EQ(e.livsmedel, name.substr(0, 80));
  EXPECT_EQ(e.kod, "123456789012");
  EXPECT_EQ(e.grupp1, group.substr(0, 30));
  EXPECT_EQ(e.grupp2, group.substr(0, 30));
  EXPECT_EQ(e.enhet, "matskeda");  // the table keeps 10, the list 8
  // Cut to 8 characters, the same width as the unit.
  EXPECT_EQ(e.portionsstorlek, "123.4567");
}

TEST(FoodList, ATableLargerThan4001FoodsIsListedWhole) {
  test::Fixture f;
  std::vector<test::FoodRow> foods;
  for (int i = 0; i < 4500; ++i) {
    const std::string n = std::to_string(100000 + i);
    foods.push_back(
        {n, "Mat " + n, "Grupp " + std::to_string(i % 7), "", "port", "100", "", {}, {}});
  }
  f.WriteFoods(foods);
  ASSERT_TRUE(f.Start());
  ASSERT_EQ(f.s().Ref.FoodList.size(), 4500u);
  // The codes all have the same width, so name order is number order and 104499 comes last.
  EXPECT_EQ(f.s().Ref.FoodList.back().livsmedel, "Mat 104499");
  // Seven groups from i % 7, plus Bröd.
  EXPECT_EQ(f.s().Ref.GroupList.size(), 8u);
}

}  // namespace nv
