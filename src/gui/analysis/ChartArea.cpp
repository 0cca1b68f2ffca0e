/*
 * Holds the bar chart with its spin arrows and, in the same grid cell, the two energy pies, and
 * keeps them in step with the session. Refresh builds views from the session's analysis, document
 * and person. It applies each view to its chart only when the view differs from the one last
 * shown, then sets which charts are visible and flushes them. The paging state changes when the
 * bar chart is resized, when a spin arrow is clicked and when the selection changes; each of these
 * is followed by Refresh.
 */
#include "gui/analysis/ChartArea.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "core/analysis/ChartApply.h"
#include "core/app/Session.h"
#include "core/text/Literal.h"
#include "gui/analysis/BarChartAdapter.h"
#include "gui/analysis/PieChartAdapter.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/SpinButton.h"

namespace nv {
using namespace literals;

ChartArea::ChartArea(Session& session, QWidget* parent) : QWidget(parent), s_(session) {
  setObjectName("ChartArea");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);

  bars_ = new BarChartAdapter(this);
  SetUpMainBarChart(*bars_);
  spin_ = new SpinButton("SpinButton1", this);
  grid->addWidget(bars_, 0, 0);
  grid->addWidget(spin_, 0, 1, Qt::AlignBottom);

  // In the bar chart's place (a layout, so that nothing covers the arrows while the pies
  // are hidden); the ideal pie keeps 8 pixels to the right of the actual one.
  auto* pies = new QHBoxLayout;
  pies->setSpacing(8);
  actual_ = new PieChartAdapter("ChartEnergi", this);
  ideal_ = new PieChartAdapter("ChartEnergiRek", this);
  SetUpEnergyPie(*actual_, "Energifördelning VERKLIG"_wv);
  SetUpEnergyPie(*ideal_, "Energifördelning IDEAL"_wv);
  pies->addWidget(actual_, 1);
  pies->addWidget(ideal_, 1);
  // Spanning both columns puts the pies over the space of both the bars and the arrows; Refresh
  // hides whichever side is not in use.
  grid->addLayout(pies, 0, 0, 1, 2);
  grid->setColumnStretch(0, 1);

  // Each resize refits the paging to the bar chart's new height before refreshing.
  connect(bars_, &BarChartAdapter::resized, this, &ChartArea::FitPaging);
  // The up arrow goes to the previous page and the down arrow to the next.
  connect(spin_, &SpinButton::upClicked, this, [this] { Page(false); });
  connect(spin_, &SpinButton::downClicked, this, [this] { Page(true); });
}

void ChartArea::ShowPies(bool pies) {
  if (pies == pies_) return;
  pies_ = pies;
  Refresh();
}

void ChartArea::FitPaging(int height) {
  UpdateBarChartPaging(paging_, height, s_.Person.Selection().SelectedCount);
  Refresh();
}

void ChartArea::Page(bool down) {
  const int bars = BarCount(s_.Analysis, s_.Doc, s_.Person.Selection());
  // Refresh runs only when NextBarPage or PreviousBarPage reports true, so a click that reports
  // false repaints nothing.
  if (down ? NextBarPage(paging_, bars) : PreviousBarPage(paging_, bars)) Refresh();
}

void ChartArea::Refresh(const Change& change) {
  // Only a selection change resets the paging to the selected count; other changes keep the
  // current page.
  if (change.Selection) UpdateBarChartPaging(paging_, s_.Person.Selection().SelectedCount);
  Refresh();
}

void ChartArea::Refresh() {
  const std::string title = ChartTitle(s_.Analysis, s_.Doc);
  // shownOnce_ forces the first call to apply everything, because the stored views start empty and
  // could compare equal to the first view.
  if (!shownOnce_ || title != title_) {
    title_ = title;
    bars_->SetTitle(title);
  }
  BarChartView bars = BarChartOf(s_.Analysis, s_.Doc, s_.Person, s_.Ref.Catalogue);
  // The title has no room to spare: what the star means is told where the pointer rests.
  QString tip;
  if (bars.Incomplete()) {
    tip = ToQ(kIncompleteNote);
    for (const std::string& line : bars.Missing) tip += '\n' + ToQ(line);
  }
  // An equal tip is not set again, and an empty tip leaves a complete chart without a tooltip.
  if (bars_->toolTip() != tip) bars_->setToolTip(tip);
  if (!shownOnce_ || !(bars == shownBars_)) {
    ApplyBarChart(bars, *bars_);
    shownBars_ = std::move(bars);
  }
  const BarPagingView paging =
      BarPagingOf(paging_, BarCount(s_.Analysis, s_.Doc, s_.Person.Selection()), pies_);
  ApplyBarPaging(paging, *bars_);
  PieView actual = ActualEnergyPie(s_.Analysis, s_.Doc);
  if (!shownOnce_ || !(actual == shownActual_)) {
    ApplyPie(actual, *actual_);
    shownActual_ = std::move(actual);
  }
  PieView ideal = IdealEnergyPie(s_.Analysis, s_.Doc, s_.Person.Settings());
  if (!shownOnce_ || !(ideal == shownIdeal_)) {
    ApplyPie(ideal, *ideal_);
    shownIdeal_ = std::move(ideal);
  }
  shownOnce_ = true;
  // Visibility is set before the Flush calls because the bar chart's Flush does nothing while it
  // is hidden; its pending changes wait until it is shown.
  bars_->SetVisible(!pies_);
  actual_->SetVisible(pies_);
  ideal_->SetVisible(pies_);
  bars_->Flush();
  actual_->Flush();
  ideal_->Flush();
  spin_->setVisible(paging.SpinVisible);
  spin_->SetEnabled(paging.CanGoUp, paging.CanGoDown);
  spin_->SetPageText(ToQ(paging.PageText));
}

}  // namespace nv
