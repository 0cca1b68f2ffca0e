#pragma once
// Puts the core's chart view models onto charts through the Chart interface: the main bar
// chart's fixed set-up with its 100 % line, its bars and paging, and the two energy pies.

#include <string_view>

#include "core/analysis/BarPaging.h"
#include "core/analysis/Chart.h"
#include "core/analysis/ChartViews.h"

namespace nv {

// The main bar chart as the window is built: 30 stacked series in their colours, value
// axis fixed 0..200, categories inverted without grid and drawn again at 100 %, 8 points
// per page, no legend, flat.
void SetUpMainBarChart(BarChart& chart);
// An energy pie as the window is built: its title, "##0%" marks, no legend, flat, hidden.
void SetUpEnergyPie(PieChart& chart, std::string_view title);

// Clears every series, then adds each series' points with their labels and its colour.
void ApplyBarChart(const BarChartView& view, BarChart& chart);
void ApplyPie(const PieView& view, PieChart& chart);
void ApplyBarPaging(const BarPagingView& view, BarChart& chart);

}  // namespace nv
