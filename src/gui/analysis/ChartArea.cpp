#include "gui/analysis/ChartArea.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "core/analysis/ChartApply.h"
#include "core/text/Literal.h"
#include "gui/analysis/BarChartAdapter.h"
#include "gui/analysis/PieChartAdapter.h"
#include "gui/widgets/SpinButton.h"

namespace nv {
using namespace literals;

ChartArea::ChartArea(QWidget* parent) : QWidget(parent) {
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
  grid->addLayout(pies, 0, 0, 1, 2);
  grid->setColumnStretch(0, 1);
}

}  // namespace nv
