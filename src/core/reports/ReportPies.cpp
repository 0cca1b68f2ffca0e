/*
 * Turns a section's energy shares, and the ideal percentages of the settings, into pie slices. It
 * then turns those slices into drawable segments, each with its angles and a percentage mark.
 */
#include "core/reports/ReportPies.h"

#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

const std::string kActualPieTitle = "Energifördelning, VERKLIG"_w;
const std::string kIdealPieTitle = "Energifördelning, IDEAL"_w;

PieView ReportActualPie(const TEnergyShares& e) {
  PieView pie;
  const double sum = static_cast<double>(e.Protein) + e.Fat + e.Carbohydrate + e.Alcohol;
  // A total of 10 or less yields no slices, and PieSegments then draws nothing.
  if (sum <= 10.0) return pie;
  pie.push_back({"Prot", e.Protein, report_colour::Protein});
  pie.push_back({"Fett", e.Fat, report_colour::Fat});
  pie.push_back({"Kolh", e.Carbohydrate, report_colour::Carbohydrate});
  // Alcohol gets a slice only above 1, so shares of 15, 30, 55 and 0 give three slices.
  if (static_cast<double>(e.Alcohol) > 1.0) {
    pie.push_back({"Alko", e.Alcohol, report_colour::Alcohol});
  }
  return pie;
}

PieView ReportIdealPie(const TCalcSettings& c) {
  return {{"Prot", c.IdealProteinPct, report_colour::Protein},
          {"Fett", c.IdealFatPct, report_colour::Fat},
          {"Kolh", c.IdealCarbohydratePct, report_colour::Carbohydrate}};
}

std::vector<PieSegment> PieSegments(const PieView& pie) {
  double total = 0.0;
  for (const PieSlice& s : pie) {
    if (s.Value > 0.0) total += s.Value;
  }
  std::vector<PieSegment> out;
  if (total <= 0.0) return out;
  double start = 0.0;
  for (const PieSlice& s : pie) {
    if (s.Value <= 0.0) continue;
    // With 15, 30 and 55, Prot spans 0 to 54 degrees, Fett 54 to 162 and Kolh 162 to 360. Each
    // mark is formatted from its own share, so the marks need not add up to 100.
    const double share = s.Value / total;
    PieSegment seg;
    seg.StartDegrees = start;
    seg.SpanDegrees = 360.0 * share;
    seg.Mark = s.Label + " " + Fixed(100.0 * share, 0, 0) + " %";
    seg.Colour = s.Colour;
    start += seg.SpanDegrees;
    out.push_back(std::move(seg));
  }
  return out;
}

}  // namespace nv
