#include "export/PriceListDocument.h"

#include <QFontMetricsF>
#include <QPainter>

#include "export/ExportText.h"
#include "export/ReportFonts.h"

namespace nv {

using namespace price_list_layout;

PriceListDocument::PriceListDocument(std::vector<PriceListRow> rows, std::string date)
    : rows_(std::move(rows)), date_(std::move(date)), pages_(PaginatePriceList(rows_.size())) {}

QString PriceListDocument::Title() const {
  return QText(kPriceListTitle);
}

void PriceListDocument::PaintPage(QPainter& p, int page) const {
  if (page < 0 || page >= PageCount()) return;
  const PriceListPage& pg = pages_[static_cast<std::size_t>(page)];
  p.save();
  p.setPen(Qt::black);
  if (pg.Title) {
    const QFont title = ReportSansFont(14, true, p.device());
    p.setFont(title);
    const QFontMetricsF fm(title, p.device());
    p.drawText(QPointF(kMargin, kMargin + fm.ascent()), QText(kPriceListTitle));
    const QFont date = ReportSansFont(9, false, p.device());
    p.setFont(date);
    const QFontMetricsF dm(date, p.device());
    const QString d = QText(date_);
    p.drawText(QPointF(kPageWidth - kMargin - dm.horizontalAdvance(d), kMargin + dm.ascent()), d);
  }
  const QFont font = ReportSansFont(9, false, p.device());
  p.setFont(font);
  const QFontMetricsF fm(font, p.device());
  for (const PriceListPlacement& r : pg.Rows) {
    const PriceListRow& row = rows_[static_cast<std::size_t>(r.Row)];
    const double left = kMargin + r.Column * kColumnWidth;
    const double right = left + kColumnWidth - 8.0;
    const double baseline = r.Top + fm.ascent();
    const QString price = QText(row.Price);
    const double priceLeft = right - fm.horizontalAdvance(price);
    const QString name =
        fm.elidedText(QText(row.Name), Qt::ElideRight, right - kPriceWidth - left - 4.0);
    p.drawText(QPointF(left, baseline), name);
    p.drawText(QPointF(priceLeft, baseline), price);
  }
  p.restore();
}

}  // namespace nv
