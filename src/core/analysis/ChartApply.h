#pragma once
// Puts the core's chart view models onto charts through the Chart interface: the main bar
// chart's fixed set-up, its bars, paging and 100 % line, and the two energy pies.

#include <string_view>

#include "core/analysis/BarPaging.h"
#include "core/analysis/Chart.h"
#include "core/analysis/ChartViews.h"

namespace nv {
class Session;

// The main bar chart as the window is built: 30 stacked series in their colours, value
// axis fixed 0..200, categories inverted without grid, 8 points per page, no legend, flat.
void SetUpMainBarChart(BarChart& chart);
// An energy pie as the window is built: its title, "##0%" marks, no legend, flat, hidden.
void SetUpEnergyPie(PieChart& chart, std::string_view title);

// Clears every series, then adds each series' points with their labels and its colour.
void ApplyBarChart(const BarChartView& view, BarChart& chart);
void ApplyPie(const PieView& view, PieChart& chart);
void ApplyBarPaging(const BarPagingView& view, BarChart& chart);

// The horizontal pixel of the 100 % line on the fixed 0..200 axis.
int HundredPercentX(int plotLeft, int plotWidth);
// The after-draw step: the category axis again at the 100 % line.
void AfterBarChartDraw(BarChart& chart);

// RefreshChartTitle and RefreshCharts of the main window: title; bars, paging and pies of
// the session; which of them is visible.
void ApplyChartTitle(const Session& session, BarChart& chart);
void ApplyCharts(const Session& session, BarChart& bars, PieChart& actual, PieChart& ideal);

}  // namespace nv
