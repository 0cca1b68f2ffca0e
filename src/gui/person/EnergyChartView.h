#pragma once
// A small bar chart on Qt Charts for the activity window's energy bars: stacked
// horizontal series whose points each keep their own colour (the first series is red for
// the intake and dark green for the rest), an automatic or fixed value axis with labels in
// a format such as "#,##0". It shows every point; it has no pages.

#include <QChartView>
#include <vector>

#include "core/analysis/Chart.h"

class QBarCategoryAxis;
class QHorizontalStackedBarSeries;
class QValueAxis;

namespace nv {

class EnergyChartView : public QChartView, public BarChart {
  Q_OBJECT
 public:
  explicit EnergyChartView(QWidget* parent = nullptr);

  void SetTitle(std::string_view title) override;
  void SetLegendVisible(bool visible) override;
  void SetFlat(bool) override {}  // Qt Charts draws flat bars only
  void SetVisible(bool visible) override { setVisible(visible); }

  void AddBarSeries(Rgb colour, bool stacked) override;
  int SeriesCount() const override { return static_cast<int>(series_.size()); }
  void ClearSeries(int series) override;
  void AddPoint(int series, double value, std::string_view label, Rgb colour) override;

  void SetValueAxisFixed(double minimum, double maximum) override;
  void SetValueAxisAutomatic() override;
  void SetValueLabelFormat(std::string_view format) override;
  void SetCategoryAxisInverted(bool inverted) override;
  void SetCategoryGridVisible(bool visible) override;
  void SetMaxPointsPerPage(int) override {}
  void SetPage(int) override {}
  void SetCategoryAxisLineAt(double) override {}  // the energy chart draws no second axis

  // Puts the points into the chart now; changes are otherwise put there once the event
  // loop runs.
  void Flush();

  // What is drawn: the category labels, and for a category the colour and value of each
  // part, in series order.
  QStringList Categories();
  struct Part {
    QColor colour;
    double value;
  };
  std::vector<Part> Parts(int category);
  QString ValueLabel(double value) const;

 private:
  struct Point {
    double value;
    QString label;
    QColor colour;
  };
  void Changed();
  void Rebuild();

  QChart* chart_;
  QHorizontalStackedBarSeries* bars_;
  QBarCategoryAxis* categories_;
  QValueAxis* values_;
  std::vector<std::vector<Point>> series_;
  bool automatic_ = true;
  int decimals_ = 0;
  bool grouping_ = false;
  bool dirty_ = false;
  bool pending_ = false;
};

}  // namespace nv
