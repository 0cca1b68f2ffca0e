/*
 * Tests that turn a composed report state into a document, pie views and pages. The fixture
 * composes the report, `BuildReportDocument` groups its records into sections by title and
 * attaches each section's actual and ideal pie, and `PaginateReport` stacks header, detail and
 * footer bands onto pages. `ExpectSoundPages` checks the page rules shared by the pagination
 * tests. The last argument of `BuildReportDocument` turns the pies on or off, and with it the
 * footers: one per section when on, none when off.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "core/reports/ReportDocument.h"
#include "core/reports/ReportPages.h"
#include "core/reports/ReportPies.h"
#include "core/text/Literal.h"

namespace nv::test {
namespace {
using namespace literals;

// Breakfast on day 1, a day 2 with less than 1 kJ (its day summary is skipped), all days.
struct WeekWithTinyDay : ReportFixture {
  // Each selected nutrient gets a requirement of 100, so percentages are easy to trace: 300 g of
  // porridge at 260 kJ per 100 g gives 780 kJ, which is 780 %.
  WeekWithTinyDay() {
    Select({15, 19, 20, 21});
    for (int n : {15, 19, 20, 21}) norm.Requirement[Slot(n)] = 100.0f;
    Add(0, 0, "Gröt"_w, 300.0f, {{15, 260.0f}, {19, 2.3f}, {20, 1.2f}, {21, 10.0f}});
    // This is 100 g at 0.7 kJ per 100 g on day 2, meal 2, so the day totals 0.7 kJ and gets a
    // section with no summary.
    Add(1, 2, "Vatten", 100.0f, {{15, 0.7f}});
    options.Scope = ReportScope::AllDays;
  }
};

TEST(ReportDocument, SectionsFollowTheTitlesAndRecordZeroOpensTheFirst) {
  WeekWithTinyDay f;
  f.Compose();
  // The last argument is false, so the document has no pies.
  const ReportDocument doc =
      BuildReportDocument(f.state, f.settings, "Vecka 3", "2026-12-12", false);
  std::vector<std::string> titles;
  for (const auto& s : doc.Sections) titles.push_back(s.Title);
  const std::vector<std::string> expected = {"Dag 1 Frukost  ", "Dag 1", "Dag 2",
                                             kPeriodSectionTitle};
  EXPECT_EQ(titles, expected);
  ASSERT_FALSE(doc.Sections[0].Lines.empty());
  // Record 0 is an empty line, and it is placed at the start of the first section rather than
  // being dropped.
  EXPECT_EQ(doc.Sections[0].Lines[0].Record, 0);
  EXPECT_EQ(doc.Sections[0].Lines[0].Text, "");
  // Every record of the state becomes exactly one line of the document, whichever section holds
  // it.
  EXPECT_EQ(doc.LineCount(), static_cast<std::size_t>(f.state.RecordCount()));

  // Bar lines come apart into name, amount, unit, percentage and reference.
  const ReportLine* energy = nullptr;
  for (const auto& line : doc.Sections[1].Lines) {
    if (line.Bar && line.Caption.Name == "Energi") energy = &line;
  }
  ASSERT_NE(energy, nullptr);
  EXPECT_EQ(energy->Caption.Amount, "780");
  EXPECT_EQ(energy->Caption.Unit, "kJ");
  EXPECT_EQ(energy->Percent, 780);
  EXPECT_EQ(energy->Bar->Reference, "100");
  // 780 % is far past the scale, so the bar is clamped to its widest.
  EXPECT_EQ(energy->Bar->BarWidth, BarLineLayout::kMaxBarWidth);
}

TEST(ReportDocument, EachFooterGetsItsOwnSectionsPie) {
  WeekWithTinyDay f;
  f.settings.IdealProteinPct = 20.0f;
  f.Compose();
  const ReportDocument doc = BuildReportDocument(f.state, f.settings, "", "", true);
  ASSERT_EQ(doc.Sections.size(), 4u);
  const TEnergyShares& day1 = f.totals.DayEnergy[0];
  const PieView expectedDay1 = ReportActualPie(day1);
  // Slice order is protein, fat, carbohydrate, then alcohol, so slice 0 is protein and slice 1 is
  // fat.
  ASSERT_EQ(doc.Sections[1].Actual.Slices.size(), expectedDay1.size());
  EXPECT_FLOAT_EQ(doc.Sections[1].Actual.Slices[0].Value, day1.Protein);
  EXPECT_EQ(doc.Sections[1].Actual.Title, kActualPieTitle);
  // Day 2 has no summary, so no entry: its pie is empty and the period keeps its own.
  EXPECT_TRUE(doc.Sections[2].Actual.Slices.empty());
  ASSERT_FALSE(doc.Sections[3].Actual.Slices.empty());
  EXPECT_FLOAT_EQ(doc.Sections[3].Actual.Slices[1].Value, f.totals.PeriodEnergy.Fat);
  for (const auto& s : doc.Sections) {
    // Every section, including the one whose actual pie is empty, gets the same three-slice ideal
    // pie, headed by `IdealProteinPct`.
    ASSERT_EQ(s.Ideal.Slices.size(), 3u);
    EXPECT_FLOAT_EQ(s.Ideal.Slices[0].Value, 20.0f);
    EXPECT_EQ(s.Ideal.Title, kIdealPieTitle);
  }
}

TEST(ReportDocument, BarCaptionPieces) {
  struct Case {
    const char* caption;
    BarCaption parts;
  };
  const Case cases[] = {
      {"Energi 2068 kJ ", {"Energi", "2068", "kJ"}},
      {"Energi 496 kcal ", {"Energi", "496", "kcal"}},
      {"C16:0 -0.25 g ", {"C16:0", "-0.25", "g"}},
      {" 12.0 g ", {"", "12.0", "g"}},  // a catalogue name without a blank
      {"Prot 12   ", {"Prot", "12", ""}},
      {"Prot", {"Prot", "", ""}},
  };
  for (const Case& c : cases) {
    // A caption is split at blanks into name, amount and unit. Trailing blanks are ignored, and
    // missing parts stay empty.
    const BarCaption got = SplitBarCaption(c.caption);
    EXPECT_EQ(got.Name, c.parts.Name) << c.caption;
    EXPECT_EQ(got.Amount, c.parts.Amount) << c.caption;
    EXPECT_EQ(got.Unit, c.parts.Unit) << c.caption;
  }
}

TEST(ReportPies, SlicesColoursAndMarks) {
  EXPECT_TRUE(ReportActualPie({4.0f, 3.0f, 3.0f, 0.0f}).empty());  // exactly 10
  // An alcohol value of 1 still gives three slices, while an alcohol value of 5 adds the yellow
  // "Alko" slice.
  const PieView three = ReportActualPie({20.0f, 20.0f, 20.0f, 1.0f});
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0].Colour, (Rgb{0, 128, 0}));
  EXPECT_EQ(three[1].Colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(three[2].Colour, (Rgb{0, 0, 255}));
  const PieView four = ReportActualPie({15.0f, 30.0f, 50.0f, 5.0f});
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(four[3].Label, "Alko");
  EXPECT_EQ(four[3].Colour, (Rgb{255, 255, 0}));

  // Marks give each slice's share of the whole pie, which need not add up to 100.
  const auto segs = PieSegments(three);
  ASSERT_EQ(segs.size(), 3u);
  EXPECT_EQ(segs[0].Mark, "Prot 33 %");
  double total = 0.0;
  for (const auto& s : segs) total += s.SpanDegrees;
  EXPECT_NEAR(total, 360.0, 1e-9);
  EXPECT_NEAR(segs[2].StartDegrees, 240.0, 1e-9);
  const auto withAlcohol = PieSegments(four);
  // The four values add up to 100, so each mark equals its value.
  EXPECT_EQ(withAlcohol[1].Mark, "Fett 30 %");
  EXPECT_EQ(withAlcohol[3].Mark, "Alko 5 %");
  // A zero slice takes no room; nothing positive draws nothing.
  EXPECT_EQ(PieSegments({{"Prot", 10, {}}, {"Fett", 0, {}}, {"Kolh", 30, {}}}).size(), 2u);
  EXPECT_TRUE(PieSegments({{"Prot", 0, {}}}).empty());
}

// Checks the page rules on any paginated document.
void ExpectSoundPages(const ReportDocument& doc, const std::vector<ReportPage>& pages) {
  using namespace report_layout;
  // Each band kind has a fixed height, used to check stacking and overflow.
  auto height = [](BandKind k) {
    return k == BandKind::Header   ? kHeaderHeight
           : k == BandKind::Detail ? kDetailHeight
                                   : kFooterHeight;
  };
  std::size_t details = 0;
  int lastSection = -1;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const auto& bands = pages[p].Bands;
    ASSERT_FALSE(bands.empty()) << "page " << p;
    EXPECT_NEAR(bands.front().Top, kMarginTop, 1e-9);
    for (std::size_t i = 0; i < bands.size(); ++i) {
      const PlacedBand& b = bands[i];
      // No band may reach below the bottom of the page body.
      EXPECT_LE(b.Top + height(b.Kind), kBodyBottom + 1e-6) << "page " << p;
      if (i > 0) {
        // Bands follow each other with no gap and no overlap.
        EXPECT_NEAR(b.Top, bands[i - 1].Top + height(bands[i - 1].Kind), 1e-9);
      }
      if (b.Kind == BandKind::Detail) ++details;
      // A new section always begins a page with its header.
      if (b.Section != lastSection) {
        EXPECT_EQ(i, 0u) << "section " << b.Section;
        EXPECT_EQ(b.Kind, BandKind::Header);
        lastSection = b.Section;
      } else {
        EXPECT_NE(b.Kind, BandKind::Header);
      }
    }
    // A page of a section ends early only when the next band would not fit.
    if (p + 1 < pages.size() && pages[p + 1].Bands.front().Section == bands.back().Section) {
      const PlacedBand& last = bands.back();
      const PlacedBand& next = pages[p + 1].Bands.front();
      // Adding the next band's height to this page would have passed the body bottom.
      EXPECT_GT(last.Top + height(last.Kind) + height(next.Kind), kBodyBottom);
    }
  }
  // Each document line becomes exactly one detail band across all pages.
  EXPECT_EQ(details, doc.LineCount());
}

TEST(ReportPages, EverySectionOnANewPageAndNothingBelowTheMargin) {
  WeekWithTinyDay f;
  f.Compose();
  for (bool pies : {false, true}) {
    const ReportDocument doc = BuildReportDocument(f.state, f.settings, "", "", pies);
    const auto pages = PaginateReport(doc);
    ExpectSoundPages(doc, pages);
    // There is one first page for each section, as every section opens a page.
    EXPECT_EQ(SectionFirstPages(pages, doc.Sections.size()).size(), doc.Sections.size());
    int footers = 0;
    for (const auto& page : pages) {
      for (const auto& b : page.Bands) footers += b.Kind == BandKind::Footer;
    }
    EXPECT_EQ(footers, pies ? static_cast<int>(doc.Sections.size()) : 0);
    // The first page begins with the first section's title and record 0.
    ASSERT_GE(pages[0].Bands.size(), 2u);
    EXPECT_EQ(pages[0].Bands[1].Kind, BandKind::Detail);
    // Band 0 is the first section's header, and band 1 must be its record 0.
    EXPECT_EQ(doc.Sections[pages[0].Bands[1].Section].Lines[0].Record, 0);
  }
}

TEST(ReportPages, LongSectionsRunOnWithoutRepeatingTheHeader) {
  ReportDocument doc;
  // The sections hold 1, 300 and 67 default lines, so only their count matters to pagination.
  for (int lines : {1, 300, 67}) {
    ReportSection s;
    s.Title = "Sektion " + std::to_string(lines);
    s.Lines.resize(static_cast<std::size_t>(lines));
    doc.Sections.push_back(s);
  }
  for (bool pies : {false, true}) {
    doc.Pies = pies;
    const auto pages = PaginateReport(doc);
    ExpectSoundPages(doc, pages);
    const auto first = SectionFirstPages(pages, 3);
    EXPECT_EQ(first[0], 0);
    // The one-line section fills page 0 alone, because the next section must start a new page.
    EXPECT_EQ(first[1], 1);
    EXPECT_GT(first[2], first[1] + 3);  // 300 lines take several pages
    // The footer follows the section's last line, on its page or the next.
    if (pies) {
      // The page just before section 2 opens ends section 1, with its footer as the last band.
      const auto& lastOfSecond = pages[static_cast<std::size_t>(first[2]) - 1].Bands.back();
      EXPECT_EQ(lastOfSecond.Kind, BandKind::Footer);
      EXPECT_EQ(lastOfSecond.Section, 1);
    }
  }
}

}  // namespace
}  // namespace nv::test
