#include "gui/PieChartAdapter.h"

#include <QPieSeries>
#include <QPieSlice>

#include "gui/QtText.h"

namespace nv {

PieChartAdapter::PieChartAdapter(const char* objectName, QWidget* parent) : QChartView(parent) {
  setObjectName(objectName);
  chart_ = new QChart;
  chart_->setAnimationOptions(QChart::NoAnimation);
  chart_->setBackgroundRoundness(0);
  chart_->setMargins(QMargins(2, 2, 2, 2));
  QFont title = chart_->titleFont();
  title.setBold(true);
  title.setPointSizeF(9.0);
  chart_->setTitleFont(title);
  series_ = new QPieSeries;
  series_->setPieSize(0.62);
  chart_->addSeries(series_);
  setChart(chart_);
  setRenderHint(QPainter::Antialiasing, true);
  setFrameShape(QFrame::StyledPanel);
  setMinimumWidth(150);
}

void PieChartAdapter::SetTitle(std::string_view title) {
  chart_->setTitle(ToQ(title));
}

void PieChartAdapter::SetLegendVisible(bool visible) {
  chart_->legend()->setVisible(visible);
}

void PieChartAdapter::ClearSlices() {
  series_->clear();
  labels_.clear();
}

void PieChartAdapter::AddSlice(double value, std::string_view label, Rgb colour) {
  QPieSlice* slice = series_->append(ToQ(label), value);
  const QColor c(colour.r, colour.g, colour.b);
  slice->setColor(c);
  slice->setBorderColor(Qt::white);
  slice->setLabelVisible(true);
  slice->setLabelPosition(QPieSlice::LabelOutside);
  slice->setLabelArmLengthFactor(0.12);
  QFont f = slice->labelFont();
  f.setPointSizeF(8.0);
  slice->setLabelFont(f);
  labels_.push_back(ToQ(label));
  Relabel();
}

void PieChartAdapter::SetMarksPercentFormat(std::string_view format) {
  // "##0%" has no decimals, "##0.0%" one.
  const std::size_t point = format.find('.');
  int decimals = 0;
  if (point != std::string_view::npos) {
    for (std::size_t i = point + 1; i < format.size() && format[i] == '0'; ++i) ++decimals;
  }
  percentDecimals_ = decimals;
  Relabel();
}

void PieChartAdapter::Relabel() {
  const QList<QPieSlice*> slices = series_->slices();
  double sum = 0.0;
  for (const QPieSlice* s : slices) sum += s->value();
  for (int i = 0; i < slices.size() && i < static_cast<int>(labels_.size()); ++i) {
    const double pct = sum > 0.0 ? 100.0 * slices[i]->value() / sum : 0.0;
    slices[i]->setLabel(labels_[static_cast<std::size_t>(i)] + " " +
                        QString::number(pct, 'f', percentDecimals_) + "%");
  }
}

QStringList PieChartAdapter::Marks() const {
  QStringList out;
  for (const QPieSlice* s : series_->slices()) out << s->label();
  return out;
}

}  // namespace nv
