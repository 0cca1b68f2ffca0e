#pragma once
// The main window's analysis area: the bar chart with its paging arrows at its lower right,
// or in its place the two energy pies side by side. It keeps how the bars are paged and
// whether the pies show, and repaints a chart only when what it shows changed.

#include <QWidget>

#include "core/analysis/BarPaging.h"
#include "core/analysis/ChartViews.h"

namespace nv {

class BarChartAdapter;
class PieChartAdapter;
class Session;
class SpinButton;
struct Change;

class ChartArea : public QWidget {
  Q_OBJECT
 public:
  ChartArea(Session& session, QWidget* parent = nullptr);

  BarChartAdapter* bars() const { return bars_; }
  PieChartAdapter* actualPie() const { return actual_; }
  PieChartAdapter* idealPie() const { return ideal_; }
  SpinButton* spin() const { return spin_; }

  // "Staplar" (false) or "Energicirklar" (true).
  void ShowPies(bool pies);
  bool PiesShown() const { return pies_; }

  // The title, the bars with their paging and the pies as the session's analysis has them
  // now; each chart is touched only when its view differs from what it shows.
  void Refresh();
  // The same after a change: a new nutrient selection starts on the first page.
  void Refresh(const Change& change);

  const BarPagingState& Paging() const { return paging_; }

 private:
  void FitPaging(int height);
  void Page(bool down);

  Session& s_;
  BarChartAdapter* bars_;
  PieChartAdapter* actual_;
  PieChartAdapter* ideal_;
  SpinButton* spin_;
  BarPagingState paging_;
  bool pies_ = false;
  // What the charts show, so that an unchanged view leaves them alone.
  std::string title_;
  BarChartView shownBars_;
  PieView shownActual_, shownIdeal_;
  bool shownOnce_ = false;
};

}  // namespace nv
