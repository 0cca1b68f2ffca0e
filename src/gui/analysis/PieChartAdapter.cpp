/*
 * Implements the core's PieChart interface on a Qt chart view. The setters only record the title,
 * legend, slices and percent decimals, and mark the chart dirty. Flush pushes that state into a
 * single pie series, and does nothing while the chart is clean or hidden. showEvent and SetVisible
 * both call Flush, so a pie changed while hidden catches up when it is shown. The series is
 * created on the first real flush, and later flushes change existing slices in place.
 */
#include "gui/analysis/PieChartAdapter.h"

#include <QPieSeries>
#include <QPieSlice>

#include "gui/widgets/QtText.h"

namespace nv {

PieChartAdapter::PieChartAdapter(const char* objectName, QWidget* parent)
    : QChartView(new QChart, parent), chart_(chart()) {
  setObjectName(objectName);
  chart_->setAnimationOptions(QChart::NoAnimation);
  chart_->setBackgroundRoundness(0);
  chart_->setMargins(QMargins(2, 2, 2, 2));
  setRenderHint(QPainter::Antialiasing, true);
  setFrameShape(QFrame::StyledPanel);
  setMinimumWidth(150);
}

void PieChartAdapter::SetTitle(std::string_view title) {
  // A new title, even an equal one, lays the chart out again.
  const QString text = ToQ(title);
  // An equal title leaves dirty_ unchanged.
  if (text == title_) return;
  title_ = text;
  dirty_ = true;
}

void PieChartAdapter::SetLegendVisible(bool visible) {
  legend_ = visible;
  dirty_ = true;
}

void PieChartAdapter::SetVisible(bool visible) {
  setVisible(visible);
  Flush();
}

void PieChartAdapter::ClearSlices() {
  slices_.clear();
  dirty_ = true;
}

void PieChartAdapter::AddSlice(double value, std::string_view label, Rgb colour) {
  slices_.push_back({ToQ(label), value, QColor(colour.r, colour.g, colour.b)});
  dirty_ = true;
}

void PieChartAdapter::SetMarksPercentFormat(std::string_view format) {
  // "##0%" has no decimals, "##0.0%" one.
  const std::size_t point = format.find('.');
  int decimals = 0;
  if (point != std::string_view::npos) {
    for (std::size_t i = point + 1; i < format.size() && format[i] == '0'; ++i) ++decimals;
  }
  percentDecimals_ = decimals;
  dirty_ = true;
}

void PieChartAdapter::showEvent(QShowEvent* event) {
  QChartView::showEvent(event);
  Flush();
}

void PieChartAdapter::Flush() {
  // dirty_ is cleared only when the state actually reaches the chart. A hidden pie stays dirty
  // until shown.
  if (!dirty_ || !isVisible()) return;
  dirty_ = false;
  // The chart gets its parts when it is first shown: most runs never show the pies.
  if (!series_) {
    QFont title = font();
    title.setBold(true);
    chart_->setTitleFont(title);
    series_ = new QPieSeries;
    series_->setPieSize(0.55);
    chart_->addSeries(series_);
  }
  if (chart_->title() != title_) chart_->setTitle(title_);
  chart_->legend()->setVisible(legend_);
  double sum = 0.0;
  // The sum is the base for each slice's percent.
  for (const Slice& s : slices_) sum += s.value;
  // Slices are changed in place where they can be: the chart lays itself out once.
  QList<QPieSlice*> shown = series_->slices();
  const auto count = static_cast<qsizetype>(slices_.size());
  if (shown.size() > count) {
    // Surplus slices are removed from the end, so the remaining ones keep their positions and
    // styling.
    for (qsizetype i = count; i < shown.size(); ++i) series_->remove(shown[i]);
    shown.resize(count);
  }
  for (qsizetype i = 0; i < count; ++i) {
    const Slice& s = slices_[static_cast<std::size_t>(i)];
    // Example: values 30 and 10 give 75 and 25 per cent. A zero sum shows every slice as 0 per
    // cent rather than dividing by zero.
    const double pct = sum > 0.0 ? 100.0 * s.value / sum : 0.0;
    const QString mark = s.label + " " + QString::number(pct, 'f', percentDecimals_) + "%";
    QPieSlice* slice = i < shown.size() ? shown[i] : nullptr;
    if (!slice) {
      // Styling is applied only to newly appended slices; reused slices keep theirs.
      slice = series_->append(mark, s.value);
      slice->setBorderColor(Qt::white);
      slice->setLabelVisible(true);
      slice->setLabelPosition(QPieSlice::LabelOutside);
      slice->setLabelArmLengthFactor(0.12);
      QFont marks = font();
      marks.setPointSizeF(marks.pointSizeF() - 1.0);
      slice->setLabelFont(marks);
    } else {
      if (slice->value() != s.value) slice->setValue(s.value);
      if (slice->label() != mark) slice->setLabel(mark);
    }
    if (slice->color() != s.colour) slice->setColor(s.colour);
  }
}

QStringList PieChartAdapter::Marks() const {
  QStringList out;
  // There is no series before the first flush, so the result is empty.
  if (!series_) return out;
  for (const QPieSlice* s : series_->slices()) out << s->label();
  return out;
}

}  // namespace nv
