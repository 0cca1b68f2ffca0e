/*
 * Draws horizontal stacked bars with Qt Charts, fed through a series-and-point interface. Callers
 * add series, then clear them and add points that each carry a value, label and colour. Each
 * change only marks the view dirty and queues one Flush on the event loop, so a burst of calls
 * rebuilds the chart once. Rebuild turns each series into one bar set per distinct colour, takes
 * the category labels from the series in order, and, when the axis is automatic, sizes the value
 * axis from the stacked positive and negative sums. Categories and Parts flush first, so a reader
 * sees the latest points.
 */
#include "gui/person/EnergyChartView.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QHorizontalStackedBarSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>

#include "gui/widgets/QtText.h"

namespace nv {

EnergyChartView::EnergyChartView(QWidget* parent) : QChartView(parent) {
  chart_ = new QChart;
  chart_->setAnimationOptions(QChart::NoAnimation);
  chart_->setBackgroundRoundness(0);
  chart_->setMargins(QMargins(4, 2, 10, 2));
  chart_->layout()->setContentsMargins(0, 0, 0, 0);
  QFont title = chart_->titleFont();
  title.setBold(true);
  chart_->setTitleFont(title);

  bars_ = new QHorizontalStackedBarSeries;
  bars_->setBarWidth(0.6);
  chart_->addSeries(bars_);
  categories_ = new QBarCategoryAxis;
  categories_->setGridLineVisible(false);
  values_ = new QValueAxis;
  values_->setLabelFormat("%.0f");
  values_->setTickCount(6);
  values_->setGridLineColor(QColor(0xd8, 0xdd, 0xe3));
  chart_->addAxis(categories_, Qt::AlignLeft);
  chart_->addAxis(values_, Qt::AlignBottom);
  bars_->attachAxis(categories_);
  bars_->attachAxis(values_);

  setChart(chart_);
  setRenderHint(QPainter::Antialiasing, true);
  setFrameShape(QFrame::StyledPanel);
  // Neither zooming nor panning.
  setRubberBand(QChartView::NoRubberBand);
  setInteractive(false);
}

void EnergyChartView::SetTitle(std::string_view title) {
  chart_->setTitle(ToQ(title));
}

void EnergyChartView::SetLegendVisible(bool visible) {
  chart_->legend()->setVisible(visible);
}

// Colour and flag are not used, because each point carries its own colour.
void EnergyChartView::AddBarSeries(Rgb, bool) {
  series_.emplace_back();
}

// An index outside the added series is ignored, as in AddPoint.
void EnergyChartView::ClearSeries(int k) {
  if (k < 0 || k >= SeriesCount()) return;
  series_[static_cast<std::size_t>(k)].clear();
  Changed();
}

void EnergyChartView::AddPoint(int k, double value, std::string_view label, Rgb colour) {
  if (k < 0 || k >= SeriesCount()) return;
  series_[static_cast<std::size_t>(k)].push_back(
      {value, ToQ(label), QColor(colour.r, colour.g, colour.b)});
  Changed();
}

// Applied at once. Rebuild leaves the range alone while automatic_ is false.
void EnergyChartView::SetValueAxisFixed(double minimum, double maximum) {
  automatic_ = false;
  values_->setRange(minimum, maximum);
}

void EnergyChartView::SetValueAxisAutomatic() {
  automatic_ = true;
  Changed();
}

void EnergyChartView::Changed() {
  // A refresh clears and adds point by point: the chart is rebuilt once, afterwards.
  dirty_ = true;
  // Later changes before Flush runs only set dirty_.
  if (pending_) return;
  pending_ = true;
  // Queued, so Flush runs after the current calls have returned to the event loop.
  QMetaObject::invokeMethod(
      this, [this] { Flush(); }, Qt::QueuedConnection);
}

void EnergyChartView::Flush() {
  pending_ = false;
  // A direct Flush from Categories or Parts may find nothing to rebuild.
  if (!dirty_) return;
  dirty_ = false;
  Rebuild();
}

void EnergyChartView::SetValueLabelFormat(std::string_view format) {
  const auto point = format.find('.');
  // Counts the digits after the point. For example, "#,##0.0" has its point at index 5 of 7
  // characters, giving 1 decimal and grouping on. "0" gives 0 decimals.
  decimals_ = point == std::string_view::npos ? 0 : static_cast<int>(format.size() - point - 1);
  grouping_ = format.find(',') != std::string_view::npos;
  values_->setLabelFormat(QString("%.%1f").arg(decimals_));
  // Thousands are grouped the user's way when the format asks for it.
  chart_->setLocalizeNumbers(grouping_);
  chart_->setLocale(QLocale());
}

void EnergyChartView::SetCategoryAxisInverted(bool inverted) {
  categories_->setReverse(inverted);
}

void EnergyChartView::SetCategoryGridVisible(bool visible) {
  categories_->setGridLineVisible(visible);
}

void EnergyChartView::Rebuild() {
  bars_->clear();
  QStringList labels;
  for (const auto& points : series_) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Label i comes from the first series that has a point i. For example, with series of 2 and
      // 3 points, labels 0 and 1 come from the first series and label 2 from the second.
      if (static_cast<int>(i) >= labels.size()) labels << points[i].label;
    }
  }
  // One bar set per colour of a series, so that every point keeps its own colour; the
  // set holds 0 where another colour stands.
  double top = 0.0, bottom = 0.0;
  std::vector<double> totals(static_cast<std::size_t>(labels.size()), 0.0);
  std::vector<double> negatives(totals.size(), 0.0);
  for (const auto& points : series_) {
    std::vector<QColor> colours;
    for (const Point& p : points) {
      if (std::find(colours.begin(), colours.end(), p.colour) == colours.end()) {
        colours.push_back(p.colour);
      }
    }
    for (const QColor& c : colours) {
      // For example, points coloured red, green, red give two sets: red [v0, 0, v2] and green [0,
      // v1, 0].
      auto* set = new QBarSet(QString());
      set->setColor(c);
      set->setBorderColor(c.darker(130));
      for (int i = 0; i < labels.size(); ++i) {
        const bool mine =
            i < static_cast<int>(points.size()) && points[static_cast<std::size_t>(i)].colour == c;
        set->append(mine ? points[static_cast<std::size_t>(i)].value : 0.0);
      }
      bars_->append(set);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
      (points[i].value < 0.0 ? negatives : totals)[i] += points[i].value;
    }
  }
  for (double t : totals) top = std::max(top, t);
  for (double n : negatives) bottom = std::min(bottom, n);
  categories_->clear();
  categories_->append(labels);
  if (automatic_) {
    // Activities below rest (a factor under 1) stack to the left of zero.
    values_->setRange(bottom * 1.05, top > 0.0 ? top * 1.05 : 1.0);
    values_->applyNiceNumbers();
  }
}

QStringList EnergyChartView::Categories() {
  Flush();
  return categories_->categories();
}

std::vector<EnergyChartView::Part> EnergyChartView::Parts(int category) {
  Flush();
  std::vector<Part> parts;
  for (QBarSet* set : bars_->barSets()) {
    // Skips sets holding 0 in this category. This also leaves out a point whose own value is 0.
    if (category < set->count() && set->at(category) != 0.0) {
      parts.push_back({set->color(), set->at(category)});
    }
  }
  return parts;
}

QString EnergyChartView::ValueLabel(double value) const {
  // The C locale has no group separators. For example, 1234.5 with 1 decimal prints "1234.5"
  // unless grouping was asked for.
  const QLocale locale = grouping_ ? chart_->locale() : QLocale::c();
  return locale.toString(value, 'f', decimals_);
}

}  // namespace nv
