#include "core/reports/ReportPages.h"

namespace nv {

namespace {

class PageFiller {
 public:
  explicit PageFiller(std::vector<TReportPage>& pages) : pages_(pages) {}

  void NewPage() {
    pages_.emplace_back();
    y_ = report_layout::kMarginTop;
  }

  // Places a band, on a new page when it does not fit below the last one. A band taller
  // than a whole page stays on the page it starts, which is empty then.
  void Place(TBandKind kind, int section, int line, double height) {
    const bool pageHasBands = !pages_.empty() && !pages_.back().Bands.empty();
    if (pages_.empty() || (pageHasBands && y_ + height > report_layout::kBodyBottom + 1e-6)) {
      NewPage();
    }
    pages_.back().Bands.push_back({kind, section, line, y_});
    y_ += height;
  }

 private:
  std::vector<TReportPage>& pages_;
  double y_ = report_layout::kMarginTop;
};

}  // namespace

std::vector<TReportPage> PaginateReport(const TReportDocument& doc) {
  using namespace report_layout;
  std::vector<TReportPage> pages;
  PageFiller filler(pages);
  for (std::size_t s = 0; s < doc.Sections.size(); ++s) {
    const int section = static_cast<int>(s);
    filler.NewPage();
    filler.Place(TBandKind::Header, section, 0, kHeaderHeight);
    const auto& lines = doc.Sections[s].Lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      filler.Place(TBandKind::Detail, section, static_cast<int>(i), kDetailHeight);
    }
    if (doc.Pies) filler.Place(TBandKind::Footer, section, 0, kFooterHeight);
  }
  return pages;
}

std::vector<int> SectionFirstPages(const std::vector<TReportPage>& pages, std::size_t sections) {
  std::vector<int> first(sections, -1);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (const TPlacedBand& b : pages[p].Bands) {
      const auto s = static_cast<std::size_t>(b.Section);
      if (s < sections && first[s] < 0) first[s] = static_cast<int>(p);
    }
  }
  return first;
}

}  // namespace nv
