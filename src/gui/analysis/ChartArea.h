#pragma once
// The main window's analysis area: the bar chart with its paging arrows at its lower right,
// or in its place the two energy pies side by side.

#include <QWidget>

namespace nv {

class BarChartAdapter;
class PieChartAdapter;
class SpinButton;

class ChartArea : public QWidget {
  Q_OBJECT
 public:
  explicit ChartArea(QWidget* parent = nullptr);

  BarChartAdapter* bars() const { return bars_; }
  PieChartAdapter* actualPie() const { return actual_; }
  PieChartAdapter* idealPie() const { return ideal_; }
  SpinButton* spin() const { return spin_; }

 private:
  BarChartAdapter* bars_;
  PieChartAdapter* actual_;
  PieChartAdapter* ideal_;
  SpinButton* spin_;
};

}  // namespace nv
