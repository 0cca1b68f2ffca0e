#pragma once
// The two energy pies of a printed section footer: what each shows, in which colours, the
// mark beside each slice and the slice angles, so the page painter, the HTML pies and the
// spreadsheet charts all draw the same thing.

#include <string>
#include <vector>

#include "core/analysis/ChartViews.h"
#include "core/analysis/NutrientTotals.h"
#include "core/person/Records.h"

namespace nv {

extern const std::string kActualPieTitle;  // "Energifördelning, VERKLIG"
extern const std::string kIdealPieTitle;   // "Energifördelning, IDEAL"

// Report pie colours: protein green, fat red, carbohydrate blue, alcohol yellow.
namespace report_colour {
constexpr Rgb Protein{0, 128, 0};
constexpr Rgb Fat{255, 0, 0};
constexpr Rgb Carbohydrate{0, 0, 255};
constexpr Rgb Alcohol{255, 255, 0};
}  // namespace report_colour

// The section's own distribution: "Prot", "Fett", "Kolh" and, above 1 per cent, "Alko";
// nothing when the four shares add up to 10 or less.
PieView ReportActualPie(const TEnergyShares& shares);
// The ideal distribution of the settings: "Prot", "Fett", "Kolh".
PieView ReportIdealPie(const TCalcSettings& settings);

// One drawn slice: angles in degrees, counter-clockwise from three o'clock.
struct PieSegment {
  double StartDegrees = 0.0;
  double SpanDegrees = 0.0;
  std::string Mark;  // label and share of the whole, "Prot 15 %"
  Rgb Colour;
};

// The slices with a positive value, in order, each with its share of the pie's total in
// the form "##0 %". Empty when nothing is positive.
std::vector<PieSegment> PieSegments(const PieView& pie);

}  // namespace nv
