#pragma once
// The printed report's geometry and its division into pages: an A4 portrait page in report
// pixels (96 per inch), a group header on the first page of every section, one detail band
// per line, and a footer with the pies when the report has them. Where each band lands is
// decided here, so the preview, the printer and the PDF break pages alike.

#include <vector>

#include "core/reports/ReportDocument.h"

namespace nv {

// Millimetres to report pixels.
constexpr double ReportPx(double mm) {
  return mm * 96.0 / 25.4;
}

// Positions of the banded report, in report pixels. Page positions are from the paper's
// top left corner; band contents from the band's top and the left margin.
namespace report_layout {
inline constexpr double kPageWidth = ReportPx(210.080);
inline constexpr double kPageHeight = ReportPx(296.863);
inline constexpr double kMarginTop = ReportPx(6.35);
inline constexpr double kMarginBottom = ReportPx(6.35);
inline constexpr double kMarginLeft = ReportPx(12.7);
inline constexpr double kMarginRight = ReportPx(6.35);
inline constexpr double kBodyBottom = kPageHeight - kMarginBottom;

// Group header: the section title, the heading text and the date.
inline constexpr double kHeaderHeight = ReportPx(18.785);
inline constexpr double kTitleLeft = ReportPx(2.381);
inline constexpr double kTitleTop = ReportPx(8.996);
inline constexpr double kHeadingBoxLeft = ReportPx(141.817);  // right-aligned in the box
inline constexpr double kHeadingBoxWidth = ReportPx(11.377);
inline constexpr double kHeadingTop = ReportPx(2.381);
inline constexpr double kDateLeft = ReportPx(160.338);
inline constexpr double kDateTop = ReportPx(2.381);

// Detail band: the line, or the parts of a bar line (see BarLineLayout).
inline constexpr double kDetailHeight = ReportPx(3.969);
inline constexpr double kTextLeft = ReportPx(2.117);
inline constexpr double kBarTop = ReportPx(1.323);
inline constexpr double kBarHeight = ReportPx(1.588);
inline constexpr double kScaleLineWidth = ReportPx(0.4);
inline constexpr double kLine50Height = ReportPx(4.233);
inline constexpr double kLine100Height = ReportPx(4.763);
inline constexpr double kLine150Height = ReportPx(3.969);

// Group footer: the two pies.
inline constexpr double kFooterHeight = ReportPx(51.065);
inline constexpr double kPieWidth = ReportPx(77.523);
inline constexpr double kPieHeight = ReportPx(45.244);
inline constexpr double kPieTop = ReportPx(5.292);
inline constexpr double kActualPieLeft = ReportPx(1.058);
inline constexpr double kIdealPieLeft = ReportPx(88.371);

// Font sizes in points.
inline constexpr double kTitlePoints = 16.0;
inline constexpr double kTextPoints = 9.0;
}  // namespace report_layout

enum class BandKind { Header, Detail, Footer };

struct PlacedBand {
  BandKind Kind = BandKind::Detail;
  int Section = 0;
  int Line = 0;      // index in the section's lines (detail bands)
  double Top = 0.0;  // from the paper's top edge
};

struct ReportPage {
  std::vector<PlacedBand> Bands;
};

// Every section starts on a new page with its header; the header is not repeated on the
// section's later pages. A band that would reach below the bottom margin goes to the next
// page. The footer follows the section's last line when the document has pies.
std::vector<ReportPage> PaginateReport(const ReportDocument& doc);

// The page (from 0) on which each section starts.
std::vector<int> SectionFirstPages(const std::vector<ReportPage>& pages, std::size_t sections);

}  // namespace nv
