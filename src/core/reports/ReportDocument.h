#pragma once
// A composed print run as the printed pages and the exported files show it: its sections
// (consecutive records with the same title), each line either plain text or a bar line
// taken apart into its pieces, and the two pies of each section footer. The page painter
// and the PDF, HTML, RTF and spreadsheet writers all lay out this one structure.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/ChartViews.h"
#include "core/person/Records.h"
#include "core/reports/BarLine.h"
#include "core/reports/ReportLines.h"

namespace nv {

// The caption of a bar line, "name amount unit ", in its pieces.
struct BarCaption {
  std::string Name;    // the nutrient's short name (up to the first blank)
  std::string Amount;  // the amount as composed ("12.5")
  std::string Unit;    // the rest, without the trailing blank
};
BarCaption SplitBarCaption(std::string_view caption);

struct ReportLine {
  int Record = 0;
  std::string Text;                  // the line as composed
  std::optional<BarLineLayout> Bar;  // set for a bar line
  BarCaption Caption;                // of a bar line
  // The whole-number percentage of a bar line ("  " counts as 0); nullopt when the text
  // between the markers is not a whole number.
  std::optional<std::int64_t> Percent;
  ReportCells Cells;  // the line's pieces, when it was composed with them
};

struct ReportPie {
  std::string Title;
  PieView Slices;  // empty: an empty pie
};

struct ReportSection {
  std::string Title;
  std::vector<ReportLine> Lines;
  ReportPie Actual, Ideal;  // the footer's pies, when the report has pies
};

struct ReportDocument {
  std::string Heading;  // "Utskriftsrubrik", printed on every section's first page
  std::string Date;     // today's date, beside the heading
  bool Pies = false;    // the section footers with the two pies
  std::vector<ReportSection> Sections;

  std::size_t LineCount() const;
};

// The records 0 .. RecordCount() - 1 of the run in sections. Record 0 has no title of its
// own and opens the first section (under FirstSectionTitle). With pies, each section's
// footer takes its own pie entry (an empty pie when its summary was skipped) and the
// ideal distribution of the settings.
ReportDocument BuildReportDocument(const ReportState& state, const TCalcSettings& settings,
                                   std::string heading, std::string date, bool pies);

}  // namespace nv
