#include "core/reports/ReportPages.h"

namespace nv {

namespace {

class PageFiller {
 public:
  explicit PageFiller(std::vector<ReportPage>& pages) : pages_(pages) {}

  void NewPage() {
    pages_.emplace_back();
    y_ = report_layout::kMarginTop;
  }

  // Places a band, on a new page when it does not fit below the last one. A band taller
  // than a whole page stays on the page it starts, which is empty then.
  void Place(BandKind kind, int section, int line, double height) {
    const bool pageHasBands = !pages_.empty() && !pages_.back().Bands.empty();
    if (pages_.empty() || (pageHasBands && y_ + height > report_layout::kBodyBottom + 1e-6)) {
      NewPage();
    }
    pages_.back().Bands.push_back({kind, section, line, y_});
    y_ += height;
  }

 private:
  std::vector<ReportPage>& pages_;
  double y_ = report_layout::kMarginTop;
};

}  // namespace

std::vector<ReportPage> PaginateReport(const ReportDocument& doc) {
  using namespace report_layout;
  std::vector<ReportPage> pages;
  PageFiller filler(pages);
  for (std::size_t s = 0; s < doc.Sections.size(); ++s) {
    const int section = static_cast<int>(s);
    filler.NewPage();
    filler.Place(BandKind::Header, section, 0, kHeaderHeight);
    const auto& lines = doc.Sections[s].Lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      filler.Place(BandKind::Detail, section, static_cast<int>(i), kDetailHeight);
    }
    if (doc.Pies) filler.Place(BandKind::Footer, section, 0, kFooterHeight);
  }
  return pages;
}

std::vector<int> SectionFirstPages(const std::vector<ReportPage>& pages, std::size_t sections) {
  std::vector<int> first(sections, -1);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (const PlacedBand& b : pages[p].Bands) {
      const auto s = static_cast<std::size_t>(b.Section);
      if (s < sections && first[s] < 0) first[s] = static_cast<int>(p);
    }
  }
  return first;
}

}  // namespace nv
