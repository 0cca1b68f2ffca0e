/*
 * Tests the guideline section that ComposeReport adds when it is given a guideline report and the
 * Guidelines option is on. Each test builds a Breakfast fixture, computes totals with
 * ComputeTotals and calls ComposeReport itself, because ReportFixture::Compose passes no guideline
 * report. The section's records carry kGuidelineSectionTitle in the title column, so SectionLines
 * picks them out by title. The tests check four things: without the option or without a report the
 * output is unchanged; the captions follow scope, detail level and current day; line texts and
 * workbook cells are as expected; BuildReportDocument gives the section a page of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GuidelineSample.h"
#include "ReportFixture.h"
#include "core/reports/ReportDocument.h"
#include "core/text/Literal.h"

namespace nv::test {
namespace {
using namespace literals;

// Foods on day 1 and day 3 only, so day 2 is unplanned and the period caption counts two days.
struct Breakfast : ReportFixture {
  Breakfast() {
    Select({15, 19});
    Add(0, 0, "Mjölk"_w, 300.0f, {{15, 270.0f}, {19, 3.4f}});
    Add(2, 0, "Gröt"_w, 200.0f, {{15, 250.0f}, {19, 2.0f}});
  }
};

// The lines of the Kostråd section.
std::vector<std::string> SectionLines(const ReportFixture& f) {
  std::vector<std::string> out;
  const auto lines = f.Lines();
  const auto titles = f.Titles();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (titles[i] == kGuidelineSectionTitle) out.push_back(lines[i]);
  }
  return out;
}

TEST(ReportGuidelines, OffOrWithoutGuidelinesTheReportIsUnchanged) {
  const GuidelineReport guidelines = SampleGuidelines();
  for (ReportScope scope :
       {ReportScope::CurrentMeal, ReportScope::CurrentDay, ReportScope::AllDays}) {
    // Three fixtures: plain goes through Compose with no guideline report, off passes the report
    // while the option is off, and none turns the option on but passes nullptr. Both off and none
    // must equal plain.
    Breakfast plain, off, none;
    for (ReportFixture* f : {static_cast<ReportFixture*>(&plain), static_cast<ReportFixture*>(&off),
                             static_cast<ReportFixture*>(&none)}) {
      f->options.Scope = scope;
    }
    none.options.Guidelines = true;
    plain.Compose();
    ComputeTotals(off.plan, off.norm, off.totals);
    ComposeReport(off.Source(), off.options, off.state, 0, 0, &guidelines);
    ComputeTotals(none.plan, none.norm, none.totals);
    ComposeReport(none.Source(), none.options, none.state, 0, 0, nullptr);
    // The scope is printed as a number so a failure shows which scope broke.
    EXPECT_EQ(off.Lines(), plain.Lines()) << int(scope);
    EXPECT_EQ(off.Titles(), plain.Titles()) << int(scope);
    EXPECT_EQ(none.Lines(), plain.Lines()) << int(scope);
  }
}

TEST(ReportGuidelines, TheScopesFollowWhatTheReportCovers) {
  struct Case {
    ReportScope scope;
    int detail;
    int day;
    std::vector<std::string> captions;
  };
  const std::string period = "Hela perioden, 2 dagar";
  // The day field is 0-based. Index 2 gives "Dag 3". Index 1 is the unplanned day 2, so only the
  // period caption appears. With AllDays, each planned day gets a caption unless only the period
  // sum is shown.
  const Case cases[] = {
      {ReportScope::CurrentMeal, kAllFoodsInDetail, 0, {period}},
      {ReportScope::CurrentDay, kAllFoodsInDetail, 2, {"Dag 3", period}},
      {ReportScope::CurrentDay, kDaySumsOnly, 0, {"Dag 1", period}},
      {ReportScope::CurrentDay, kAllFoodsInDetail, 1, {period}},  // day 2 is not planned
      {ReportScope::AllDays, kAllFoodsInDetail, 0, {"Dag 1", "Dag 3", period}},
      {ReportScope::AllDays, kDaySumsOnly, 0, {"Dag 1", "Dag 3", period}},
      {ReportScope::AllDays, kPeriodSumOnly, 0, {period}},
  };
  const GuidelineReport guidelines = SampleGuidelines();
  for (const Case& c : cases) {
    Breakfast f;
    f.options.Scope = c.scope;
    f.options.DetailLevel = c.detail;
    f.options.Guidelines = true;
    ComputeTotals(f.plan, f.norm, f.totals);
    ComposeReport(f.Source(), f.options, f.state, c.day, 0, &guidelines);
    // The section ends the report.
    EXPECT_EQ(f.Titles().back(), kGuidelineSectionTitle);
    std::vector<std::string> captions;
    for (const std::string& line : SectionLines(f)) {
      // rfind with position 0 is a prefix test, so only caption lines count, not lines that merely
      // contain these words.
      if (line.rfind("Dag ", 0) == 0 || line.rfind("Hela perioden", 0) == 0) {
        captions.push_back(line);
      }
    }
    EXPECT_EQ(captions, c.captions) << int(c.scope) << " " << c.detail << " " << c.day;
  }
}

TEST(ReportGuidelines, LinesSayTheSetTheGroupEachGuidelineAndTheSources) {
  Breakfast f;
  f.options.Guidelines = true;
  const GuidelineReport guidelines = SampleGuidelines();
  ComputeTotals(f.plan, f.norm, f.totals);
  ComposeReport(f.Source(), f.options, f.state, 0, 0, &guidelines);
  // The whole section: title, person line, blank line, period caption, column heading, one line
  // per guideline, a blank line and the sources.
  const std::vector<std::string> expected = {
      "Kostråd enligt NNR 2023"_w,
      "Jod och vitamin K för: Kvinna 31-60 år"_w,
      "",
      "Hela perioden, 2 dagar",
      "Kostråd                               Ätit  Mål                       Bedömning"_w,
      "Grönsaker, frukt och bär             552 g  minst 500 g               för lite"_w,
      "    (2 rätter kunde inte delas upp)"_w,
      "Tillsatt socker                     4,5 E%  så lite som möjligt       inget mål"_w,
      "",
      "Källor:"_w,
      "  Nordic Nutrition Recommendations 2023, Nordic Council of Ministers, Copenhagen 2023:",
      "  food-based dietary guidelines for the Nordic countries",
      "  Livsmedelsverkets livsmedelsdatabas version 2024-05-29",
  };
  EXPECT_EQ(SectionLines(f), expected);

  // Each guideline line in its pieces for the workbook; the unknown part among them.
  const auto lines = f.Lines();
  const int at = FindLine(lines, "Grönsaker"_w);
  ASSERT_GE(at, 0);
  // Lines() starts at record 1, so index at in it is record at + 1 in the cell table.
  const ReportCells& cells = f.state.Lines.Cells(at + 1);
  // Five pieces: the guideline, the amount eaten, the target, the assessment and the note that
  // stood on its own indented line.
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[0].Text, "Grönsaker, frukt och bär"_w);
  // The eaten amount stays a text label with its unit ("552 g") rather than a number cell.
  EXPECT_EQ(cells[1].Kind, ReportCell::Kind::Label);
  EXPECT_EQ(cells[1].Text, "552 g");
  EXPECT_EQ(cells[2].Text, "minst 500 g");
  EXPECT_EQ(cells[3].Text, "för lite"_w);
  EXPECT_EQ(cells[4].Text, "2 rätter kunde inte delas upp"_w);
}

TEST(ReportGuidelines, TheSectionIsItsOwnPageWithAnEmptyPie) {
  Breakfast f;
  f.options.Scope = ReportScope::CurrentDay;
  f.options.Guidelines = true;
  const GuidelineReport guidelines = SampleGuidelines();
  ComputeTotals(f.plan, f.norm, f.totals);
  ComposeReport(f.Source(), f.options, f.state, 0, 0, &guidelines);
  const ReportDocument doc = BuildReportDocument(f.state, f.settings, "Vecka 12", "1/4", true);
  // At least the day section and the guideline section.
  ASSERT_GE(doc.Sections.size(), 2u);
  const ReportSection& last = doc.Sections.back();
  EXPECT_EQ(last.Title, kGuidelineSectionTitle);
  EXPECT_EQ(last.Lines.front().Text, "Kostråd enligt NNR 2023"_w);
  // The guideline page gets an empty pie. The section before it, the day's own, keeps its slices.
  EXPECT_TRUE(last.Actual.Slices.empty());
  // The day's own pie stays with the day.
  EXPECT_FALSE(doc.Sections[doc.Sections.size() - 2].Actual.Slices.empty());
}

}  // namespace
}  // namespace nv::test
