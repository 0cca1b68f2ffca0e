#include "core/analysis/BarPaging.h"

#include <algorithm>

#include "core/analysis/ChartViews.h"
#include "core/app/Session.h"
#include "core/text/Numbers.h"

namespace nv {

int BarsPerPageFor(int chartHeight, int selectedCount) {
  int p = static_cast<int>(RoundHalfEven(chartHeight / 28.0));
  if (selectedCount < p) p = selectedCount;
  // Keep the last page from holding a single bar.
  for (int k = 1; k <= 4; ++k) {
    if (k * p + 1 == selectedCount) p = p - 1;
  }
  // A chart too low for one bar pages nothing rather than a negative count.
  return std::max(p, 0);
}

int PageCountFor(int bars, int barsPerPage) {
  if (barsPerPage <= 0 || bars <= 0) return 1;
  return (bars + barsPerPage - 1) / barsPerPage;
}

void UpdateBarChartPaging(Session& s, int chartHeight) {
  BarPagingState& p = s.Analysis.BarPaging;
  const int count = s.Person.Selection.SelectedCount;
  const int perPage = BarsPerPageFor(chartHeight, count);
  p.ChartHeight = chartHeight;
  if (perPage != p.BarsPerPage) p.Page = 1;
  p.BarsPerPage = perPage;
  p.SpinVisible = perPage > 0 && perPage < count;
}

void UpdateBarChartPaging(Session& s) {
  // Other nutrients: the first of them are shown first.
  s.Analysis.BarPaging.Page = 1;
  UpdateBarChartPaging(s, s.Analysis.BarPaging.ChartHeight);
}

BarPagingView BarPagingOf(const Session& s) {
  const BarPagingState& p = s.Analysis.BarPaging;
  BarPagingView v;
  v.BarsPerPage = p.BarsPerPage;
  v.PageCount = PageCountFor(BarCount(s), p.BarsPerPage);
  v.Page = std::clamp(p.Page, 1, v.PageCount);
  v.SpinVisible = p.SpinVisible && !s.Analysis.ShowEnergyPies;
  const bool paging = p.BarsPerPage > 0;
  v.CanGoUp = paging && v.Page > 1;
  v.CanGoDown = paging && v.Page < v.PageCount;
  if (v.SpinVisible) v.PageText = std::to_string(v.Page) + "/" + std::to_string(v.PageCount);
  return v;
}

bool PreviousBarPage(Session& s) {
  const BarPagingView v = BarPagingOf(s);
  if (!v.CanGoUp) return false;
  s.Analysis.BarPaging.Page = v.Page - 1;
  return true;
}

bool NextBarPage(Session& s) {
  const BarPagingView v = BarPagingOf(s);
  if (!v.CanGoDown) return false;
  s.Analysis.BarPaging.Page = v.Page + 1;
  return true;
}

}  // namespace nv
