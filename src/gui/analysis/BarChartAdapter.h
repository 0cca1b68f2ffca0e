#pragma once
// The core's bar chart on Qt Charts: horizontal bar series (stacked or side by side) on one
// category axis, a value axis, paging, and the extra axis line the program draws after each
// redraw. The points of every series are kept here; only the shown page goes into Qt Charts.

#include <QChartView>
#include <QString>
#include <optional>
#include <vector>

#include "core/analysis/Chart.h"

class QBarCategoryAxis;
class QBarSet;
class QAbstractBarSeries;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QValueAxis;

namespace nv {

class BarChartAdapter : public QChartView, public BarChart {
  Q_OBJECT
 public:
  explicit BarChartAdapter(QWidget* parent = nullptr);

  void SetTitle(std::string_view title) override;
  void SetLegendVisible(bool visible) override;
  void SetFlat(bool flat) override {}  // Qt Charts draws flat bars only
  void SetVisible(bool visible) override;

  void AddBarSeries(Rgb colour, bool stacked) override;
  int SeriesCount() const override { return static_cast<int>(series_.size()); }
  void ClearSeries(int series) override;
  void AddPoint(int series, double value, std::string_view label, Rgb colour) override;
  void SetBarMarks(const std::vector<std::string>& marks) override;

  void SetValueAxisFixed(double minimum, double maximum) override;
  void SetValueAxisAutomatic() override;
  void SetValueLabelFormat(std::string_view format) override;
  void SetCategoryAxisInverted(bool inverted) override;
  void SetCategoryGridVisible(bool visible) override;

  void SetMaxPointsPerPage(int points) override;
  void SetPage(int page) override;

  void SetCategoryAxisLineAt(double value) override;

  // Puts the points of the shown page into the chart now; changes are otherwise put there
  // once the event loop runs. A hidden chart waits until it is shown.
  void Flush();

  // What the chart shows after Flush, first category first: the labels of the page (an
  // empty text for a free place), and the values of a series on it.
  QStringList ShownCategories() const;
  // The marks at the ends of the shown bars, first category first.
  QStringList ShownMarks() const;
  QList<qreal> ShownValues(int series) const;
  QColor SeriesColor(int series) const;
  // The extra axis line's x in the chart's pixels, or -1 while it is not drawn.
  int ExtraAxisX() const;
  // The plotting area of the last layout, in the chart's pixels.
  QRectF PlotArea() const;

 signals:
  void resized(int height);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Series {
    QBarSet* set = nullptr;
    bool stacked = true;
    std::vector<double> values;
  };
  void Changed();
  QAbstractBarSeries* Owner(bool stacked);
  void AttachSeries();
  // After each layout: the category labels beside their bars, then the extra axis line.
  void AfterRedraw();
  void PlaceLabels();
  void DrawAxisLine();

  QChart* chart_;
  QString title_;
  QBarCategoryAxis* categories_;
  QValueAxis* values_;
  QAbstractBarSeries* stacked_ = nullptr;
  QAbstractBarSeries* grouped_ = nullptr;
  QGraphicsLineItem* extraAxis_;
  // The category labels are drawn here as plain text, one per place from the top: Qt
  // Charts lays out rich-text labels anew whenever a category changes, and the labels
  // change with every recalculation.
  std::vector<QGraphicsSimpleTextItem*> labelItems_;
  // The marks of bars that run past the axis, just right of the plot at their bar.
  std::vector<QGraphicsSimpleTextItem*> markItems_;
  std::vector<QString> marks_;  // one per point position
  int labelWidth_ = 0;
  std::vector<Series> series_;
  std::vector<QString> labels_;  // one per point position, over all series
  int perPage_ = 0;
  int page_ = 1;
  bool automatic_ = true;
  bool inverted_ = false;
  std::optional<double> axisLine_;        // the value where the category axis is drawn again
  double minimum_ = 0.0, maximum_ = 0.0;  // the fixed value axis
  bool dirty_ = false;
  bool flushPending_ = false;
};

}  // namespace nv
