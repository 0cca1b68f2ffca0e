#pragma once
// How the main bar chart is paged: how many bars fit on a page of the chart's height, which
// page is shown, and whether the paging arrows are shown. The chart keeps its paging; the
// rules of the arrows are here.

#include <string>

namespace nv {

struct BarPagingState {
  int ChartHeight = 229;    // the bar chart's last known height in pixels
  int BarsPerPage = 8;      // 0: no paging, all bars on one page
  int Page = 1;             // 1-based
  bool SpinVisible = true;  // the paging arrows (SpinButton1)
};

// Bars per page for a chart height and a count of selected nutrients: height / 28 rounded
// (halves to even), at most the count, then lowered so that the last page does not hold a
// single bar. Never below 0.
int BarsPerPageFor(int chartHeight, int selectedCount);

// Pages needed for a number of bars; at least 1.
int PageCountFor(int bars, int barsPerPage);

// Fits the bars per page to a new chart height (resize) or to the current one (after the
// nutrient selection changed, which also goes back to the first page), and shows the
// arrows only when paging is needed.
void UpdateBarChartPaging(BarPagingState& paging, int chartHeight, int selectedCount);
void UpdateBarChartPaging(BarPagingState& paging, int selectedCount);

// What the chart and the arrows show now.
struct BarPagingView {
  int BarsPerPage = 0;
  int Page = 1;  // limited to the pages there are
  int PageCount = 1;
  bool SpinVisible = false;
  bool CanGoUp = false;    // a previous page exists
  bool CanGoDown = false;  // a next page exists
  std::string PageText;    // "1/3" beside the arrows while they are shown, else ""
};
// barCount: the bars the chart shows (BarCount); pies: the energy pies are shown instead.
BarPagingView BarPagingOf(const BarPagingState& paging, int barCount, bool pies);

// The arrows: previous (up) or next (down) page when paging is active and such a page
// exists. True when the page changed.
bool PreviousBarPage(BarPagingState& paging, int barCount);
bool NextBarPage(BarPagingState& paging, int barCount);

}  // namespace nv
