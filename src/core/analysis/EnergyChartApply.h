#pragma once
// Puts the activity window's energy chart onto a bar chart: two stacked series over the
// bars "Intag" and "Förbrukn.", the first coloured per bar.

#include "core/analysis/Chart.h"
#include "core/analysis/EnergyChart.h"

namespace nv {

// The chart as the window is built: two stacked series, automatic value axis with labels
// "#,##0", no legend, flat, the title.
void SetUpEnergyChart(BarChart& chart);

// Clears both series and adds the model's bars with their colours.
void ApplyEnergyChart(const EnergyChartModel& model, BarChart& chart);

}  // namespace nv
