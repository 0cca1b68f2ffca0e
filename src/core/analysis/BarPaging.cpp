/*
 * Works out bars per page from the chart height and the nutrient count, and keeps the page and the
 * arrows' visibility in BarPagingState. From these it derives the clamped page, the page count and
 * the arrow states the view shows. The arrow functions change Page only through that derived view.
 */
#include "core/analysis/BarPaging.h"

#include <algorithm>

#include "core/text/Numbers.h"

namespace nv {

int BarsPerPageFor(int chartHeight, int selectedCount) {
  // 28 pixels per bar: the default height 229 gives 8.18, rounded to 8.
  int p = static_cast<int>(RoundHalfEven(chartHeight / 28.0));
  if (selectedCount < p) p = selectedCount;
  // Keep the last page from holding a single bar.
  for (int k = 1; k <= 4; ++k) {
    // With 9 bars and 8 per page, k = 1 matches, and 7 per page leaves pages of 7 and 2.
    if (k * p + 1 == selectedCount) p = p - 1;
  }
  // A chart too low for one bar pages nothing rather than a negative count.
  return std::max(p, 0);
}

int PageCountFor(int bars, int barsPerPage) {
  if (barsPerPage <= 0 || bars <= 0) return 1;
  return (bars + barsPerPage - 1) / barsPerPage;
}

void UpdateBarChartPaging(BarPagingState& p, int chartHeight, int count) {
  const int perPage = BarsPerPageFor(chartHeight, count);
  p.ChartHeight = chartHeight;
  // A new page size can leave the old page pointing elsewhere, so it goes back to the first.
  if (perPage != p.BarsPerPage) p.Page = 1;
  p.BarsPerPage = perPage;
  p.SpinVisible = perPage > 0 && perPage < count;
}

void UpdateBarChartPaging(BarPagingState& p, int count) {
  // Other nutrients: the first of them are shown first.
  p.Page = 1;
  UpdateBarChartPaging(p, p.ChartHeight, count);
}

BarPagingView BarPagingOf(const BarPagingState& p, int barCount, bool pies) {
  BarPagingView v;
  v.BarsPerPage = p.BarsPerPage;
  v.PageCount = PageCountFor(barCount, p.BarsPerPage);
  // The stored page may exceed the pages there are after the bar count shrank.
  v.Page = std::clamp(p.Page, 1, v.PageCount);
  v.SpinVisible = p.SpinVisible && !pies;
  // With 0 bars per page everything is on one page, so both arrows stay disabled.
  const bool paging = p.BarsPerPage > 0;
  v.CanGoUp = paging && v.Page > 1;
  v.CanGoDown = paging && v.Page < v.PageCount;
  if (v.SpinVisible) v.PageText = std::to_string(v.Page) + "/" + std::to_string(v.PageCount);
  return v;
}

bool PreviousBarPage(BarPagingState& p, int barCount) {
  const BarPagingView v = BarPagingOf(p, barCount, false);
  if (!v.CanGoUp) return false;
  p.Page = v.Page - 1;
  return true;
}

bool NextBarPage(BarPagingState& p, int barCount) {
  const BarPagingView v = BarPagingOf(p, barCount, false);
  if (!v.CanGoDown) return false;
  p.Page = v.Page + 1;
  return true;
}

}  // namespace nv
