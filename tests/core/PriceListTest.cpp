/*
 * Checks the price-list report: PriceListPrice turns price text into two decimals with a chosen
 * separator, ReadPriceList reads the food table in a fixture directory into rows, PriceListLines
 * lays the rows out as text, and PaginatePriceList places row indices into two columns per page.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/reports/PriceList.h"
#include "core/text/Text.h"

namespace nv::test {
namespace {

TEST(PriceList, PriceFormat) {
  // Both '.' and ',' are read as the decimal mark and halves round up, so 0.125 gives 0,13; blank
  // text stays blank while text that is no number becomes zero.
  const std::pair<const char*, const char*> cases[] = {
      {"12", "12,00"}, {"0.5", "0,50"}, {"3,456", "3,46"}, {" 189 ", "189,00"},
      {"", ""},        {"   ", ""},     {"x", "0,00"},     {"0.125", "0,13"},
  };
  for (const auto& [text, price] : cases) EXPECT_EQ(PriceListPrice(text, ','), price) << text;
  EXPECT_EQ(PriceListPrice("2.5", '.'), "2.50");
}

TEST(PriceList, ReadsEveryFoodInCodeOrder) {
  Fixture f;
  // The codes are written out of order (3, 1, 2) to show that the rows come back sorted by code,
  // and the food with no price text gets an empty price.
  f.WriteFoods({{"3", "\xC4pple", "", "", "st", "100", "24.9", {}, {}},
                {"1", "Mj\xF6lk", "", "", "glas", "200", "11.9", {}, {}},
                {"2", "RESERV", "", "", "", "", "", {}, {}}});
  const auto rows = ReadPriceList(f.dir.path(), ',');
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0].Name, "Mj\xF6lk");
  EXPECT_EQ((*rows)[0].Price, "11,90");
  EXPECT_EQ((*rows)[1].Price, "");
  EXPECT_EQ((*rows)[2].Name, "\xC4pple");

  const auto lines = PriceListLines(*rows, "2026-12-12");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Pris per kg    2026-12-12");
  // The name is padded to 50 characters and the price fills a 10-character field.
  EXPECT_EQ(lines[2], PadRight("Mj\xF6lk", 50) + "     11,90");

  const auto missing = ReadPriceList(f.dir / "saknas", ',');
  ASSERT_FALSE(missing);
  EXPECT_FALSE(missing.error().empty());
}

TEST(PriceList, TwoColumnsPerPage) {
  using namespace price_list_layout;
  // Even zero rows yields one titled page.
  for (std::size_t rows : {0u, 1u, 500u}) {
    const auto pages = PaginatePriceList(rows);
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(pages[0].Title);
    std::size_t next = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      if (p > 0) {
        EXPECT_FALSE(pages[p].Title);
      }
      int column = 0;
      for (const auto& r : pages[p].Rows) {
        EXPECT_EQ(r.Row, static_cast<int>(next++));
        EXPECT_GE(r.Column, column);  // the second column only after the first
        column = r.Column;
        EXPECT_LE(r.Top + kRowHeight, kPageHeight - kMargin + 1e-6);
        EXPECT_GE(r.Top, kMargin + (p == 0 ? kTitleHeight : 0.0) - 1e-6);
      }
      // A page that is not the last is full in both columns.
      if (p + 1 < pages.size()) {
        ASSERT_FALSE(pages[p].Rows.empty());
        EXPECT_EQ(pages[p].Rows.back().Column, 1);
        // One more row would pass the bottom margin, so no row was moved to the next page early.
        EXPECT_GT(pages[p].Rows.back().Top + 2 * kRowHeight, kPageHeight - kMargin);
      }
    }
    EXPECT_EQ(next, rows);
  }
  EXPECT_GT(PaginatePriceList(500).size(), 2u);
}

}  // namespace
}  // namespace nv::test
