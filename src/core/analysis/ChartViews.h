#pragma once
// What the main window's analysis area shows, computed from the last recalculation: the
// bar chart's title, labels and segments, the two energy pies, the price box, the day
// selector's captions and the meal buttons. Plain data; the GUI only paints it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/Colour.h"
#include "core/catalogue/NutrientCatalogue.h"
#include "core/plan/DietPlan.h"

namespace nv {
class AnalysisResults;
class PersonRecords;
class PlanDocument;
struct TCalcSettings;
struct TNutrientSelection;

constexpr int kBarSeries = 30;

// Colour of bar series 1..30 (period 9).
Rgb SeriesColour(int series);

// The day selector's caption of day d (0..6): "DAG<d+1>" when the day holds energy above
// 0.1 kJ, else "dag<d+1>"; and the caption of the current day.
std::string DayCaption(const AnalysisResults& analysis, int day);

struct DaySelectorView {
  std::array<std::string, kDays> Captions;
  int Selected = 0;
  bool operator==(const DaySelectorView&) const = default;
};
DaySelectorView DaySelector(const AnalysisResults& analysis, int currentDay);

// The bar chart's title line.
std::string ChartTitle(const AnalysisResults& analysis, const PlanDocument& doc);

struct BarSeriesView {
  Rgb Colour;
  std::vector<double> Values;  // empty, or one value per label
  bool operator==(const BarSeriesView&) const = default;
};

// The bar chart's fixed value axis ends here (per cent); a longer bar runs off it.
inline constexpr double kBarAxisMaximum = 200.0;
// The mark at the end of a bar that runs off the axis, as the printed report marks it.
inline constexpr const char* kOverflowMark = "->";
// The mark at the end of a bar past its upper limit (a limit's label says "(hÃ¶gst)").
inline constexpr const char* kOverLimitMark = "!";

struct BarChartView {
  // One label per bar, in nutrient number order; empty when no series has a point.
  std::vector<std::string> Labels;
  // One per label: kOverflowMark when the bar (all its segments) passes the axis, else
  // kOverLimitMark when it passes the 100 % of an upper limit, else "".
  std::vector<std::string> Marks;
  std::array<BarSeriesView, kBarSeries> Series;  // Series[0] is Series1
  // One line per bar whose sum lacks a food's value ("Järn: saknas för 1 av 3 livsmedel
  // (25 % av vikten)"); such a bar's label ends in " *", and the chart tells what the star
  // means (kIncompleteNote) with these lines.
  std::vector<std::string> Missing;
  bool Incomplete() const { return !Missing.empty(); }
  bool operator==(const BarChartView&) const = default;
};

// What the star of an incomplete bar means (Windows-1252).
extern const std::string kIncompleteNote;

// The selected nutrients 15..65 in number order.
std::vector<int> SelectedNutrients(const TNutrientSelection& selection);
// Number of bars the chart shows: the selected nutrients, or 0 when no series gets a point
// (scope "MÃ¥ltid" on a meal without food).
int BarCount(const AnalysisResults& analysis, const PlanDocument& doc,
             const TNutrientSelection& selection);

BarChartView BarChartOf(const AnalysisResults& analysis, const PlanDocument& doc,
                        const PersonRecords& person, const NutrientCatalogue& catalogue);

struct PieSlice {
  std::string Label;
  double Value = 0.0;
  Rgb Colour;
  bool operator==(const PieSlice&) const = default;
};
using PieView = std::vector<PieSlice>;

// The actual energy distribution of the scope, and the ideal one from the settings.
PieView ActualEnergyPie(const AnalysisResults& analysis, const PlanDocument& doc);
PieView IdealEnergyPie(const AnalysisResults& analysis, const PlanDocument& doc,
                       const TCalcSettings& settings);

// The price box's text.
std::string PriceText(const AnalysisResults& analysis, const PlanDocument& doc,
                      char decimalSeparator);

struct MealButtonsView {
  std::array<bool, kMeals> Bold{};
  // Caption colours; nullopt is the system's window-text colour.
  std::array<std::optional<Rgb>, kMeals> CaptionColour{};
  int Pressed = 0;
  bool operator==(const MealButtonsView&) const = default;
};
MealButtonsView MealButtons(const AnalysisResults& analysis, const PlanDocument& doc);

}  // namespace nv
