#pragma once
// The food table's price list as pages: "Pris per kg" and the date at the top of the first
// page, then the foods in two columns, each with its price right-aligned.

#include <string>
#include <vector>

#include "core/reports/PriceList.h"
#include "export/PagedDocument.h"

namespace nv {

class PriceListDocument : public PagedDocument {
 public:
  PriceListDocument(std::vector<PriceListRow> rows, std::string date);

  int PageCount() const override { return static_cast<int>(pages_.size()); }
  void PaintPage(QPainter& painter, int page) const override;
  QString Title() const override;

  const std::vector<PriceListRow>& Rows() const { return rows_; }
  const std::string& Date() const { return date_; }

 private:
  std::vector<PriceListRow> rows_;
  std::string date_;
  std::vector<PriceListPage> pages_;
};

}  // namespace nv
