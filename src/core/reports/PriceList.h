#pragma once
// The food table's price list: every food's name and price per kilogram in the table's
// code order, printed in two columns under "Pris per kg" and the date, or saved as a text
// file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Result.h"

namespace nv {

inline constexpr const char* kPriceListFileName = "prisllista.txt";
extern const std::string kPriceListTitle;  // "Pris per kg"

struct PriceListRow {
  std::string Name;   // field "Livsmedel"
  std::string Price;  // field "kgpris" as "###0.00"; empty when the field is blank
};

// "###0.00": two decimals with the given separator, at least one digit before it.
std::string PriceListPrice(std::string_view kgpris, char decimalSeparator);

// The rows of the food table nvbase100 in dir, in primary key order, read through a
// connection of their own. Fails when the table cannot be opened.
Result<std::vector<PriceListRow>> ReadPriceList(const std::filesystem::path& dir,
                                                char decimalSeparator);

// The list as text lines: the title and date, an empty line, then one line per food with
// the name and the price right-aligned after it.
std::vector<std::string> PriceListLines(const std::vector<PriceListRow>& rows,
                                        std::string_view date);

// Pages of the printed list, in report pixels (96 per inch): A4 portrait, margins of
// 6.35 mm, a title band on the first page, then two columns filled one after the other.
namespace price_list_layout {
inline constexpr double Px(double mm) {
  return mm * 96.0 / 25.4;
}
inline constexpr double kPageWidth = Px(210.0);
inline constexpr double kPageHeight = Px(297.0);
inline constexpr double kMargin = Px(6.35);
inline constexpr double kColumnWidth = Px(98.65);
inline constexpr double kTitleHeight = Px(12.0);
inline constexpr double kRowHeight = Px(3.969);
inline constexpr double kPriceWidth = Px(20.0);  // the price, right-aligned in the column
}  // namespace price_list_layout

struct PriceListPlacement {
  int Row = 0;     // index in the rows
  int Column = 0;  // 0 or 1
  double Top = 0;  // from the paper's top edge
};

struct PriceListPage {
  bool Title = false;  // the title band at the top
  std::vector<PriceListPlacement> Rows;
};

// At least one page (the title), however few rows.
std::vector<PriceListPage> PaginatePriceList(std::size_t rows);

}  // namespace nv
