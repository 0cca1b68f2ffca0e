#include "gui/analysis/BarChartAdapter.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>

#include "gui/widgets/QtText.h"

namespace nv {

namespace {

QColor ToColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

// A value format such as "#,##0" or "0.0" as the axis' printf format.
QString PrintfFormat(std::string_view format) {
  const std::size_t point = format.find('.');
  const std::size_t decimals = point == std::string_view::npos ? 0 : format.size() - point - 1;
  return QString("%.%1f").arg(decimals);
}

// The texts of the first places items, from the top.
QStringList TextsOfPlaces(const std::vector<QGraphicsSimpleTextItem*>& items, int places) {
  QStringList out;
  for (int i = 0; i < places && i < static_cast<int>(items.size()); ++i) {
    out << items[static_cast<std::size_t>(i)]->text();
  }
  return out;
}

}  // namespace

BarChartAdapter::BarChartAdapter(QWidget* parent)
    : QChartView(new QChart, parent), chart_(chart()) {
  setObjectName("ChartStapel");
  chart_->setAnimationOptions(QChart::NoAnimation);
  chart_->setBackgroundRoundness(0);
  // Room on the right for the last value label and the marks of bars past the axis.
  chart_->setMargins(QMargins(4, 2, 22, 2));
  chart_->layout()->setContentsMargins(0, 0, 0, 0);
  // The window's own font throughout: each further face or size is loaded at start.
  QFont title = font();
  title.setBold(true);
  chart_->setTitleFont(title);

  categories_ = new QBarCategoryAxis;
  categories_->setLabelsVisible(false);
  categories_->setGridLineVisible(false);
  values_ = new QValueAxis;
  values_->setTickCount(5);
  values_->setMinorTickCount(1);
  values_->setLabelFormat("%.0f");
  values_->setLabelsFont(font());
  values_->setGridLineColor(QColor(0xd8, 0xdd, 0xe3));
  values_->setMinorGridLineColor(QColor(0xee, 0xf0, 0xf3));
  chart_->addAxis(categories_, Qt::AlignLeft);
  chart_->addAxis(values_, Qt::AlignBottom);

  extraAxis_ = new QGraphicsLineItem(chart_);
  extraAxis_->setZValue(100);
  extraAxis_->setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
  extraAxis_->hide();

  // Bars and grid lines run along the pixel grid: smoothing their edges changes nothing
  // visible but makes every repaint of the plot a third dearer.
  setRenderHint(QPainter::Antialiasing, false);
  setFrameShape(QFrame::StyledPanel);
  connect(chart_, &QChart::plotAreaChanged, this, &BarChartAdapter::AfterRedraw);
}

QAbstractBarSeries* BarChartAdapter::Owner(bool stacked) {
  QAbstractBarSeries*& owner = stacked ? stacked_ : grouped_;
  if (!owner) {
    if (stacked) {
      owner = new QHorizontalStackedBarSeries;
    } else {
      owner = new QHorizontalBarSeries;
    }
    owner->setParent(this);
    owner->setBarWidth(0.7);
  }
  return owner;
}

void BarChartAdapter::AttachSeries() {
  // Added to the chart once they hold all their sets: the chart's legend builds its
  // markers anew for every set added to a series it already shows.
  for (QAbstractBarSeries* owner : {stacked_, grouped_}) {
    if (!owner || owner->chart()) continue;
    chart_->addSeries(owner);
    owner->attachAxis(categories_);
    owner->attachAxis(values_);
  }
}

void BarChartAdapter::SetTitle(std::string_view title) {
  // A new title, even an equal one, lays the chart out again.
  const QString text = ToQ(title);
  if (text == title_) return;
  title_ = text;
  chart_->setTitle(text);
}

void BarChartAdapter::SetLegendVisible(bool visible) {
  chart_->legend()->setVisible(visible);
}

void BarChartAdapter::AddBarSeries(Rgb colour, bool stacked) {
  Series s;
  s.set = new QBarSet(QString());
  s.set->setColor(ToColor(colour));
  s.set->setBorderColor(ToColor(colour).darker(130));
  s.stacked = stacked;
  Owner(stacked)->append(s.set);
  series_.push_back(std::move(s));
}

void BarChartAdapter::ClearSeries(int k) {
  if (k < 0 || k >= SeriesCount()) return;
  series_[static_cast<std::size_t>(k)].values.clear();
  // A label is kept while some series still has a point at its position.
  std::size_t longest = 0;
  for (const Series& s : series_) longest = std::max(longest, s.values.size());
  labels_.resize(longest);
  Changed();
}

void BarChartAdapter::AddPoint(int k, double value, std::string_view label, Rgb colour) {
  if (k < 0 || k >= SeriesCount()) return;
  Series& s = series_[static_cast<std::size_t>(k)];
  if (s.values.size() >= labels_.size()) labels_.push_back(ToQ(label));
  s.values.push_back(value);
  const QColor c = ToColor(colour);
  if (s.set->color() != c) {
    s.set->setColor(c);
    s.set->setBorderColor(c.darker(130));
  }
  Changed();
}

void BarChartAdapter::SetBarMarks(const std::vector<std::string>& marks) {
  std::vector<QString> m;
  m.reserve(marks.size());
  for (const std::string& mark : marks) m.push_back(ToQ(mark));
  if (m == marks_) return;
  marks_ = std::move(m);
  Changed();
}

void BarChartAdapter::SetValueAxisFixed(double minimum, double maximum) {
  automatic_ = false;
  minimum_ = minimum;
  maximum_ = maximum;
  values_->setRange(minimum, maximum);
}

void BarChartAdapter::SetValueAxisAutomatic() {
  automatic_ = true;
  Changed();
}

void BarChartAdapter::SetValueLabelFormat(std::string_view format) {
  values_->setLabelFormat(PrintfFormat(format));
}

void BarChartAdapter::SetCategoryAxisInverted(bool inverted) {
  if (inverted == inverted_) return;
  inverted_ = inverted;
  Changed();
}

void BarChartAdapter::SetCategoryGridVisible(bool visible) {
  categories_->setGridLineVisible(visible);
}

void BarChartAdapter::SetMaxPointsPerPage(int points) {
  if (points == perPage_) return;
  perPage_ = std::max(points, 0);
  Changed();
}

void BarChartAdapter::SetPage(int page) {
  if (page == page_) return;
  page_ = std::max(page, 1);
  Changed();
}

void BarChartAdapter::SetCategoryAxisLineAt(double value) {
  axisLine_ = value;
  Changed();
}

QRectF BarChartAdapter::PlotArea() const {
  return chart_->plotArea();
}

void BarChartAdapter::DrawAxisLine() {
  const QRectF plot = chart_->plotArea();
  if (!axisLine_ || plot.isEmpty() || automatic_ || maximum_ <= minimum_) {
    extraAxis_->hide();
    return;
  }
  // Whole pixels from the plot's left edge, as the value axis places its own ticks.
  const int left = static_cast<int>(plot.left());
  const int width = static_cast<int>(plot.width());
  const int x = left + static_cast<int>(width * (*axisLine_ - minimum_) / (maximum_ - minimum_));
  extraAxis_->setLine(x + 0.5, plot.top(), x + 0.5, plot.bottom());
  extraAxis_->show();
}

int BarChartAdapter::ExtraAxisX() const {
  return extraAxis_->isVisible() ? static_cast<int>(extraAxis_->line().x1()) : -1;
}

void BarChartAdapter::Changed() {
  dirty_ = true;
  if (flushPending_) return;
  flushPending_ = true;
  QTimer::singleShot(0, this, [this] {
    flushPending_ = false;
    Flush();
  });
}

void BarChartAdapter::SetVisible(bool visible) {
  setVisible(visible);
  Flush();
}

void BarChartAdapter::showEvent(QShowEvent* event) {
  QChartView::showEvent(event);
  Flush();
}

void BarChartAdapter::Flush() {
  if (!dirty_ || !isVisible()) return;
  dirty_ = false;
  AttachSeries();
  const int n = static_cast<int>(labels_.size());
  const bool paging = perPage_ > 0 && n > perPage_;
  const int pages = paging ? (n + perPage_ - 1) / perPage_ : 1;
  const int page = std::clamp(page_, 1, pages);
  const int first = paging ? (page - 1) * perPage_ : 0;
  const int shown = paging ? std::min(perPage_, n - first) : n;
  // The last page keeps the bar size of the others: its free places stay empty.
  const int places = paging ? perPage_ : n;

  // Qt Charts puts the first category at the bottom: an inverted axis is filled from the
  // last place down.
  auto place = [&](int i) { return inverted_ ? places - 1 - i : i; };
  if (categories_->count() != places) {
    QStringList cats;
    for (int k = 0; k < places; ++k) cats << QString::number(k);
    categories_->setCategories(cats);
  }
  while (static_cast<int>(labelItems_.size()) < places) {
    auto* item = new QGraphicsSimpleTextItem(chart_);
    item->setFont(font());
    item->setZValue(50);
    labelItems_.push_back(item);
  }
  while (static_cast<int>(markItems_.size()) < places) {
    auto* item = new QGraphicsSimpleTextItem(chart_);
    QFont bold = font();
    bold.setBold(true);
    item->setFont(bold);
    item->setZValue(60);
    markItems_.push_back(item);
  }
  for (int i = 0; i < static_cast<int>(markItems_.size()); ++i) {
    const std::size_t at = static_cast<std::size_t>(first + i);
    const QString text = i < shown && at < marks_.size() ? marks_[at] : QString();
    QGraphicsSimpleTextItem* item = markItems_[static_cast<std::size_t>(i)];
    if (item->text() != text) item->setText(text);
    item->setVisible(i < places && !text.isEmpty());
  }
  int width = 0;
  for (int i = 0; i < static_cast<int>(labelItems_.size()); ++i) {
    QGraphicsSimpleTextItem* item = labelItems_[static_cast<std::size_t>(i)];
    const QString text = i < shown ? labels_[static_cast<std::size_t>(first + i)] : QString();
    if (item->text() != text) item->setText(text);
    item->setVisible(i < places);
    if (i < shown) width = std::max(width, static_cast<int>(item->boundingRect().width()));
  }
  // Room for the labels: a change of margin lays the whole chart out, so it grows at once
  // but only shrinks when much room is left over.
  if (width > labelWidth_ || width < labelWidth_ - 24) {
    labelWidth_ = width;
    QMargins m = chart_->margins();
    m.setLeft(width + 10);
    chart_->setMargins(m);
  }

  double largest = 0.0;
  std::vector<double> sums(static_cast<std::size_t>(places), 0.0);
  for (Series& s : series_) {
    const int have = std::clamp(static_cast<int>(s.values.size()) - first, 0, shown);
    QList<qreal> page(have > 0 ? places : 0, 0.0);
    for (int i = 0; i < have; ++i) {
      const double v = s.values[static_cast<std::size_t>(first + i)];
      page[place(i)] = v;
      if (s.stacked) {
        sums[static_cast<std::size_t>(i)] += v;
        largest = std::max(largest, sums[static_cast<std::size_t>(i)]);
      } else {
        largest = std::max(largest, v);
      }
    }
    // Every change of a set lays its bars out again: a value or two are replaced in place,
    // more at once.
    const int old = s.set->count();
    int changed = old == page.size() ? 0 : -1;
    for (int i = 0; changed >= 0 && i < old; ++i) changed += s.set->at(i) != page[i] ? 1 : 0;
    if (changed == 0) continue;
    if (changed > 0 && changed <= 2) {
      for (int i = 0; i < old; ++i) {
        if (s.set->at(i) != page[i]) s.set->replace(i, page[i]);
      }
      continue;
    }
    if (old > 0) s.set->remove(0, old);
    if (!page.isEmpty()) s.set->append(page);
  }
  if (automatic_) {
    values_->setRange(0.0, largest > 0.0 ? largest * 1.05 : 1.0);
    values_->applyNiceNumbers();
  }
  AfterRedraw();
}

void BarChartAdapter::AfterRedraw() {
  PlaceLabels();
  DrawAxisLine();
}

void BarChartAdapter::PlaceLabels() {
  const QRectF plot = chart_->plotArea();
  const int places = categories_->count();
  if (places <= 0 || plot.isEmpty()) return;
  const qreal step = plot.height() / places;
  for (int i = 0; i < places && i < static_cast<int>(labelItems_.size()); ++i) {
    QGraphicsSimpleTextItem* item = labelItems_[static_cast<std::size_t>(i)];
    const QRectF r = item->boundingRect();
    const int row = inverted_ ? i : places - 1 - i;  // from the top
    item->setPos(plot.left() - 6 - r.width(), plot.top() + (row + 0.5) * step - r.height() / 2);
  }
  for (int i = 0; i < places && i < static_cast<int>(markItems_.size()); ++i) {
    QGraphicsSimpleTextItem* item = markItems_[static_cast<std::size_t>(i)];
    const QRectF r = item->boundingRect();
    const int row = inverted_ ? i : places - 1 - i;
    item->setPos(plot.right() + 2, plot.top() + (row + 0.5) * step - r.height() / 2);
  }
}

QStringList BarChartAdapter::ShownCategories() const {
  return TextsOfPlaces(labelItems_, categories_->count());
}

QStringList BarChartAdapter::ShownMarks() const {
  return TextsOfPlaces(markItems_, categories_->count());
}

QList<qreal> BarChartAdapter::ShownValues(int k) const {
  QList<qreal> out;
  if (k < 0 || k >= SeriesCount()) return out;
  const QBarSet* set = series_[static_cast<std::size_t>(k)].set;
  for (int i = 0; i < set->count(); ++i) {
    if (inverted_) {
      out.prepend(set->at(i));
    } else {
      out.append(set->at(i));
    }
  }
  return out;
}

QColor BarChartAdapter::SeriesColor(int k) const {
  if (k < 0 || k >= SeriesCount()) return {};
  return series_[static_cast<std::size_t>(k)].set->color();
}

void BarChartAdapter::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  emit resized(height());
}

}  // namespace nv
