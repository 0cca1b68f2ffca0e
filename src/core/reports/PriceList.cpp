/*
 * Reads each food's name and price per kg from the nvbase100 table in primary index order, and
 * formats them as fixed-width text lines. PaginatePriceList needs only the row count: it gives
 * each row its page, its column and its vertical position.
 */
#include "core/reports/PriceList.h"

#include "core/catalogue/TableStore.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {

const std::string kPriceListTitle = "Pris per kg";

std::string PriceListPrice(std::string_view kgpris, char decimalSeparator) {
  std::string_view t = kgpris;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  if (t.empty()) return {};
  return FixedSep(ParseNumber(t), 2, decimalSeparator);
}

Result<std::vector<PriceListRow>> ReadPriceList(const std::filesystem::path& dir,
                                                char decimalSeparator) {
  auto opened = TableStore::Open(dir, "nvbase100");
  // A table that cannot be opened ends the read with its error and no rows.
  if (!opened) return Failure(opened.error());
  const auto& table = *opened;
  const int name = table->FieldIndex("Livsmedel");
  const int price = table->FieldIndex("kgpris");
  std::vector<PriceListRow> rows;
  table->SelectPrimaryIndex();
  for (table->First({name, price}); !table->Eof(); table->Next()) {
    rows.push_back({table->TextAt(name), PriceListPrice(table->TextAt(price), decimalSeparator)});
  }
  return rows;
}

std::vector<std::string> PriceListLines(const std::vector<PriceListRow>& rows,
                                        std::string_view date) {
  std::vector<std::string> out;
  out.push_back(kPriceListTitle + "    " + std::string(date));
  out.emplace_back();
  // The name is padded to 50 columns and the price is right-aligned in 10.
  for (const PriceListRow& r : rows) out.push_back(PadRight(r.Name, 50) + PadLeft(r.Price, 10));
  return out;
}

std::vector<PriceListPage> PaginatePriceList(std::size_t rows) {
  using namespace price_list_layout;
  std::vector<PriceListPage> pages(1);
  pages[0].Title = true;
  const double bottom = kPageHeight - kMargin;
  double top = kMargin + kTitleHeight;
  int column = 0;
  double y = top;
  // Rows fill the first column down to the bottom margin, then the second column, then a new page.
  // Only the first page has the title, so later pages start at the top margin. The 1e-6 tolerance
  // lets a row that ends exactly at the bottom still fit.
  for (std::size_t r = 0; r < rows; ++r) {
    if (y + kRowHeight > bottom + 1e-6) {
      if (column == 0) {
        column = 1;
      } else {
        pages.emplace_back();
        column = 0;
        top = kMargin;
      }
      y = top;
    }
    pages.back().Rows.push_back({static_cast<int>(r), column, y});
    y += kRowHeight;
  }
  return pages;
}

}  // namespace nv
