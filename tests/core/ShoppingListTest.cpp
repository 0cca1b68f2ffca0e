/*
 * Tests the shopping list. ComposeShoppingList merges a plan's food rows over the chosen days into
 * one item per food code, with total grams, a household amount, price and the group taken from the
 * food list. Items are ordered by group and then by name, and a food missing from the list goes
 * under "Övrigt". The tests also cover the default day choice from DaysWithFood, and
 * ParseDayChoice with DayChoiceText. They check the formatted lines from ShoppingListLines, the
 * single-section document from ShoppingListDocument and the workbook cells from ShoppingRows, all
 * with a comma as decimal separator.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/reports/ShoppingList.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv::test {
namespace {
using namespace literals;

// At most four alternative units are copied into the row.
TMealRow Food(std::string code, std::string name, float grams, float pricePerKg,
              std::string unit = "port", float unitGrams = 100.0f,
              std::vector<AltUnitEntry> alts = {}) {
  TMealRow r;
  r.Code = std::move(code);
  r.Name = std::move(name);
  r.Grams = grams;
  r.PricePerKg = pricePerKg;
  r.Unit = std::move(unit);
  r.UnitGrams = unitGrams;
  for (std::size_t k = 0; k < alts.size() && k < 4; ++k) r.AltUnit[k] = alts[k];
  return r;
}

// The third field is what items show as their group. The last two are a unit and its grams.
const std::vector<TFoodListEntry> kFoods = {
    {"1", "Mjölk"_w, "Mejeri", "Mjölk"_w, "glas", "200"},
    {"2", "Ägg"_w, "Ägg, rom, kaviar"_w, "Ägg"_w, "st", "60"},
    {"3", "Havregryn", "Flingor", "Spannmål"_w, "dl", "35"},
    {"4", "Filmjölk"_w, "Mejeri", "Mjölk"_w, "port", "200"},
};

// Milk on two days in two units, eggs, oats without a price, and a food that has left the
// table; day 3 is not chosen.
struct Week {
  TDietPlan plan;
  Week() {
    plan.Row(0, 0, 1) = Food("1", "Mjölk"_w, 300, 12.0f, "glas", 200, {{"dl", 103}});
    plan.Row(0, 0, 2) = Food("2", "Ägg"_w, 120, 40.0f, "st", 60);
    plan.Row(0, 2, 5) = Food("4", "Filmjölk"_w, 200, 15.0f, "port", 200, {{"dl", 100}});
    plan.Row(1, 3, 1) = Food("1", "Mjölk"_w, 150, 14.0f, "dl", 103);
    plan.Row(1, 0, 1) = Food("3", "Havregryn", 70, 0.0f, "dl", 35);
    // Code 99 is not in kFoods, so the item gets the group "Övrigt" and no household amount.
    plan.Row(1, 1, 29) = Food("99", "Gammal rätt"_w, 250, 20.0f);
    plan.Row(2, 0, 1) = Food("2", "Ägg"_w, 600, 40.0f, "st", 60);
    plan.Row(0, 0, 0) = Food("2", "Ägg"_w, 6000, 40.0f, "st", 60);  // row 0 is no food row
  }
};

TEST(ShoppingList, EveryFoodOnceWithItsTotalsByGroupThenName) {
  Week w;
  // Days 1 and 2, so the 600 g of eggs on day 3 are left out.
  const DayChoice days = {true, true, false, false, false, false, false};
  const ShoppingList list = ComposeShoppingList(w.plan, days, kFoods, ',');
  struct Expected {
    const char8_t* name;
    std::string group;
    double grams;
    std::string household;
    double price;
  };
  // Worked numbers. Milk: 300 + 150 = 450 g, and 450 / 200 = 2.25 glas, shown as "2,3". Its price
  // is 0.3 kg × 12 + 0.15 kg × 14 = 5.7. Eggs: 120 / 60 = 2 st at 0.12 × 40 = 4.8. Oats: 70 / 35 =
  // 2 dl at no price. Groups sort Flingor, Mejeri, Ägg, Övrigt.
  const Expected expected[] = {
      {u8"Havregryn", "Flingor", 70, "2 dl", 0.0},
      {u8"Filmjölk", "Mejeri", 200, "2 dl", 3.0},
      {u8"Mjölk", "Mejeri", 450, "2,3 glas", 0.3 * 12 + 0.15 * 14},
      {u8"Ägg", "Ägg, rom, kaviar"_w, 120, "2 st", 4.8},
      {u8"Gammal rätt", "Övrigt"_w, 250, "", 5.0},
  };
  ASSERT_EQ(list.Items.size(), std::size(expected));
  double total = 0.0;
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const ShoppingItem& item = list.Items[i];
    EXPECT_EQ(item.Name, FromUtf8(expected[i].name));
    EXPECT_EQ(item.Group, expected[i].group);
    EXPECT_NEAR(item.Grams, expected[i].grams, 1e-3);
    EXPECT_EQ(item.Household, expected[i].household);
    EXPECT_NEAR(item.Price, expected[i].price, 1e-4);
    total += expected[i].price;
  }
  EXPECT_NEAR(list.TotalPrice, total, 1e-4);
  // Milk at two prices: the price per kg is what the whole amount costs per kilogram.
  EXPECT_NEAR(list.Items[2].PricePerKg, (3.6 + 2.1) / 0.45, 1e-3);
}

TEST(ShoppingList, DefaultDaysAreTheDaysWithFood) {
  Week w;
  const DayChoice expected = {true, true, true, false, false, false, false};
  // Days 1-3 hold food. An empty plan gives no days.
  EXPECT_EQ(DaysWithFood(w.plan), expected);
  EXPECT_EQ(DaysWithFood(TDietPlan{}), DayChoice{});
  // With no day chosen the list is empty and the total is 0.
  const ShoppingList none = ComposeShoppingList(w.plan, DayChoice{}, kFoods, ',');
  EXPECT_TRUE(none.Items.empty());
  EXPECT_EQ(none.TotalPrice, 0.0);
}

TEST(ShoppingList, DayChoiceTextAndParsing) {
  struct Case {
    const char* text;
    bool ok;
    DayChoice days;
    const char* words;
  };
  // Ranges are inclusive and joined by commas. Only days 1-7 are valid, so 0, 8, a reversed range,
  // a trailing comma, an empty text and a non-number are refused. The text form keeps ranges, as
  // in "Dag 5-6".
  const Case cases[] = {
      {"1-7", true, {true, true, true, true, true, true, true}, "Dag 1-7"},
      {"2", true, {false, true, false, false, false, false, false}, "Dag 2"},
      {"1,3,5-6", true, {true, false, true, false, true, true, false}, "Dag 1, Dag 3, Dag 5-6"},
      {"0-3", false, {}, ""},
      {"5-4", false, {}, ""},
      {"8", false, {}, ""},
      {"1,", false, {}, ""},
      {"", false, {}, ""},
      {"x", false, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DayChoice days{};
    ASSERT_EQ(ParseDayChoice(c.text, days), c.ok);
    // After a refused text the days are not checked.
    if (!c.ok) continue;
    EXPECT_EQ(days, c.days);
    EXPECT_EQ(DayChoiceText(days), c.words);
  }
  EXPECT_EQ(DayChoiceText(DayChoice{}), "Inga dagar");
}

TEST(ShoppingList, LinesAndDocumentShowGroupsFoodsAndTheTotal) {
  Week w;
  const DayChoice days = {true, false, false, false, false, false, false};
  const ShoppingList list = ComposeShoppingList(w.plan, days, kFoods, ',');
  const std::vector<std::string> lines = ShoppingListLines(list, ',');
  // Day 1 only. Milk is 300 / 200 = 1,5 glas at 0.3 × 12 = 3,60, and the total is 3,00 + 3,60 +
  // 4,80 = 11,40. Each long row is split into two adjacent literals.
  const std::vector<std::string> expected = {
      "Dag 1",
      "",
      "Livsmedel                                      Gram   Hushållsmått"_w
      "      kr/kg         Pris",
      "",
      "Mejeri",
      "  Filmjölk                                      200   2 dl"_w
      "              15,00         3,00",
      "  Mjölk                                         300   1,5 glas"_w
      "          12,00         3,60",
      "",
      "Ägg, rom, kaviar"_w,
      "  Ägg                                           120   2 st"_w
      "              40,00         4,80",
      "",
      // The total under the prices.
      "Summa" + std::string(80, ' ') + "11,40 kr",
  };
  EXPECT_EQ(lines, expected);

  const ReportDocument doc = ShoppingListDocument(list, ',', "Vecka 3", "2026-12-12");
  ASSERT_EQ(doc.Sections.size(), 1u);
  EXPECT_EQ(doc.Sections[0].Title, kShoppingListTitle);
  EXPECT_EQ(doc.Heading, "Vecka 3");
  // One document line per text line, none of them a bar.
  ASSERT_EQ(doc.LineCount(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(doc.Sections[0].Lines[i].Text, lines[i]);
    EXPECT_FALSE(doc.Sections[0].Lines[i].Bar);
  }
  // For a workbook the rows in cells: the numbers as numbers, whatever the separator, the
  // household amount apart from its unit, a missing price as "-".
  const std::pair<std::size_t, ReportCells> cells[] = {
      {0, {}},
      {4, {TextCell("Mejeri")}},
      {6,
       {TextCell("Mjölk"_w), NumberCell(300, 0), NumberCell(1.5, 1), TextCell("glas"),
        KronorCell(12), KronorCell(3.6)}},
      {9,
       {TextCell("Ägg"_w), NumberCell(120, 0), NumberCell(2, 0), TextCell("st"), KronorCell(40),
        KronorCell(4.8)}},
      {11, {TextCell("Summa"), {}, {}, {}, {}, KronorCell(11.4)}},
  };
  for (const auto& [line, expectedCells] : cells) {
    EXPECT_EQ(doc.Sections[0].Lines[line].Cells, expectedCells) << lines[line];
  }
  // Only day 2 is chosen, where oats have price 0. The kr/kg and price sheet cells then become the
  // label "-".
  const ShoppingList oats = ComposeShoppingList(w.plan, {false, true}, kFoods, ',');
  const auto oatRows = ShoppingRows(oats, ',');
  const auto unpriced = std::find_if(oatRows.begin(), oatRows.end(), [](const ShoppingRow& r) {
    return r.Cells[0] == "Havregryn";
  });
  ASSERT_NE(unpriced, oatRows.end());
  EXPECT_EQ(unpriced->Sheet[4], LabelCell("-"));
  EXPECT_EQ(unpriced->Sheet[5], LabelCell("-"));
}

}  // namespace
}  // namespace nv::test
