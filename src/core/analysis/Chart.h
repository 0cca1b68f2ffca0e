#pragma once
// The chart operations the program relies on, so that the GUI's chart adapter (Qt Charts)
// has a precise contract and the core can say exactly what each chart shows. Texts are
// Windows-1252 like every program text; the adapter converts them at its border.

#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/Colour.h"

namespace nv {

// What every chart has: one title line, legend, flat or 3D look, visibility.
class Chart {
 public:
  virtual ~Chart() = default;
  virtual void SetTitle(std::string_view title) = 0;
  virtual void SetLegendVisible(bool visible) = 0;
  virtual void SetFlat(bool flat) = 0;  // no 3D
  virtual void SetVisible(bool visible) = 0;
};

// Horizontal bar series stacked on one category axis. Series are numbered from 0 in the
// order they were added; a point's label names its category.
class BarChart : public Chart {
 public:
  // Adds a bar series of the given colour; stacked series sum along the value axis.
  virtual void AddBarSeries(Rgb colour, bool stacked) = 0;
  virtual int SeriesCount() const = 0;
  virtual void ClearSeries(int series) = 0;
  virtual void AddPoint(int series, double value, std::string_view label, Rgb colour) = 0;
  // A mark drawn at the end of each bar, by point position over all series ("" none).
  virtual void SetBarMarks(const std::vector<std::string>& marks) {}

  // Value axis: fixed range, or automatic; value labels in a format such as "#,##0".
  virtual void SetValueAxisFixed(double minimum, double maximum) = 0;
  virtual void SetValueAxisAutomatic() = 0;
  virtual void SetValueLabelFormat(std::string_view format) = 0;
  // Category axis: inverted puts the first point at the top.
  virtual void SetCategoryAxisInverted(bool inverted) = 0;
  virtual void SetCategoryGridVisible(bool visible) = 0;

  // Paging: points per page (0: all on one page) and the page (1-based) to show. Which
  // page is shown, and whether there is a next or previous one, is decided by the core.
  virtual void SetMaxPointsPerPage(int points) = 0;
  virtual void SetPage(int page) = 0;

  // The category axis drawn a second time with its line at this value of the value axis
  // (labels and title at the first one, no grid); none while no value was given.
  virtual void SetCategoryAxisLineAt(double value) = 0;
};

// A pie series: slices of (value, label, colour), marks showing the label and the per cent.
class PieChart : public Chart {
 public:
  virtual void ClearSlices() = 0;
  virtual void AddSlice(double value, std::string_view label, Rgb colour) = 0;
  // Marks show "label percent" with the per cent in a format such as "##0%".
  virtual void SetMarksPercentFormat(std::string_view format) = 0;
};

}  // namespace nv
