#include <gtest/gtest.h>

#include <set>

#include "Fixture.h"
#include "core/analysis/BarPaging.h"
#include "core/analysis/ChartViews.h"
#include "core/person/NutrientSelection.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

std::vector<int> SelectedNumbers(const Session& s) {
  std::vector<int> v;
  for (int n = 0; n <= kLastNutrient; ++n) {
    if (s.Person.Selection().Selected[n]) v.push_back(n);
  }
  return v;
}

std::vector<int> Ticked(const SelectionTicks& ticks) {
  std::vector<int> v;
  for (int n = 0; n <= kLastNutrient; ++n) {
    if (ticks[n]) v.push_back(n);
  }
  return v;
}

// What the bar chart's paging does with the notices, as the chart area does: a new
// selection fits the bars per page again and goes back to the first page.
void FollowNotices(BarPagingState& paging, const test::ChangeLog& notices, const Session& s) {
  for (const Change& c : notices.changes) {
    if (c.Selection) UpdateBarChartPaging(paging, s.Person.Selection().SelectedCount);
  }
}

TEST(NutrientSelection, ReadingTheFile) {
  struct Case {
    std::string content;
    std::vector<int> selected, ticked;
    int count;
    std::vector<std::string> messages;
  } cases[] = {
      {"16\r\n", {16}, {16}, 1, {}},
      {"48\r\n21\r\n16\r\n", {16, 21, 48}, {16, 21, 48}, 3, {}},
      {"15\r\n15\r\n", {15}, {15}, 1, {}},
      {"", {}, {}, 0, {}},
      // Blanks and empty lines are skipped, numbers outside 0..65 too; the rest of a line
      // after its number is not read.
      {"  19\r\n\r\n99\r\n-3\r\n20 rest\r\n18\r\n3\r\n\r\n\r\n", {3, 18, 19, 20}, {19, 20}, 3, {}},
      {"65\n17\r999999999999\r\n+21", {17, 21, 65}, {17, 21, 65}, 3, {}},
      // A line that is not a whole number stops the reading, with the file and line named.
      {"19\r\n\r\nabc\r\n20\r\n",
       {19},
       {19},
       1,
       {"Fel i nvval.txt p\xE5 rad 3: 'abc' \xE4r inte ett heltal."}},
      {"19\r\n2,5\r\n",
       {19},
       {19},
       1,
       {"Fel i nvval.txt p\xE5 rad 2: '2,5' \xE4r inte ett heltal."}},
  };
  for (const auto& c : cases) {
    test::Fixture f;
    test::WriteFile(f.dir / "nvval.txt", c.content);
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(SelectedNumbers(f.s()), c.selected) << c.content;
    EXPECT_EQ(Ticked(TicksOf(f.s().Person.Selection())), c.ticked) << c.content;
    EXPECT_EQ(f.s().Person.Selection().SelectedCount, c.count) << c.content;
    EXPECT_EQ(f.dialogs.messages, c.messages) << c.content;
  }
}

TEST(NutrientSelection, AnUnreadableFileIsReportedAndSelectsNothing) {
  test::Fixture f;
  std::filesystem::create_directory(f.dir / "nvval.txt");
  ASSERT_TRUE(f.Start());
  EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"Kan inte läsa filen nvval.txt."_w});
  EXPECT_TRUE(SelectedNumbers(f.s()).empty());
  EXPECT_EQ(f.s().Person.Selection().SelectedCount, 0);
}

TEST(NutrientSelection, OkWritesTheTickedBoxesAscendingAndApplies) {
  test::Fixture f;
  test::WriteFile(f.dir / "nvval.txt", "48\r\n18\r\n21\r\n3\r\n");
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  SelectionTicks ticks = TicksOf(s.Person.Selection());
  SetSelectionTick(ticks, 16, true);
  SetSelectionTick(ticks, 21, false);
  SetSelectionTick(ticks, 18, true);  // no box: ignored
  // The pending choice is not in use before "OK".
  EXPECT_TRUE(s.Person.Selection().Selected[21]);
  f.notices.Clear();
  ApplyNutrientSelection(s.Person, s.Dir, ticks);
  EXPECT_EQ(test::ReadFile(f.dir / "nvval.txt"), "16\r\n48\r\n");
  EXPECT_EQ(SelectedNumbers(s), (std::vector<int>{16, 48}));
  EXPECT_EQ(s.Person.Selection().SelectedCount, 2);
  // One notice of the selection; the totals do not depend on it.
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_TRUE(f.notices.changes[0].Selection);
  EXPECT_EQ(f.notices.Recalculations(), 0);
  EXPECT_FALSE(s.History.CanUndo());

  BarPagingState paging;
  f.notices.Clear();
  for (const auto& box : SelectionBoxes()) SetSelectionTick(ticks, box.Number, false);
  ApplyNutrientSelection(s.Person, s.Dir, ticks);
  EXPECT_EQ(test::ReadFile(f.dir / "nvval.txt"), "");
  EXPECT_EQ(s.Person.Selection().SelectedCount, 0);
  EXPECT_EQ(BarCount(s.Analysis, s.Doc, s.Person.Selection()), 0);
  FollowNotices(paging, f.notices, s);
  EXPECT_FALSE(paging.SpinVisible);
}

TEST(NutrientSelection, AWriteErrorIsSilentAndTheChoiceStillApplies) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  std::filesystem::remove(f.dir / "nvval.txt");
  std::filesystem::create_directory(f.dir / "nvval.txt");
  SelectionTicks ticks = TicksOf(s.Person.Selection());
  for (int n = 15; n <= 32; ++n) SetSelectionTick(ticks, n, true);  // 17 boxes (no 18)
  BarPagingState paging;
  UpdateBarChartPaging(paging, 229, s.Person.Selection().SelectedCount);
  f.notices.Clear();
  ApplyNutrientSelection(s.Person, s.Dir, ticks);
  EXPECT_TRUE(f.dialogs.messages.empty());
  EXPECT_EQ(s.Person.Selection().SelectedCount, 17);
  FollowNotices(paging, f.notices, s);
  EXPECT_EQ(paging.BarsPerPage, 7);
  EXPECT_TRUE(paging.SpinVisible);
  EXPECT_EQ(f.notices.Recalculations(), 0);
  // Another choice of as many nutrients shows its first page, not the page last shown.
  paging.Page = 3;
  SetSelectionTick(ticks, 15, false);
  SetSelectionTick(ticks, 33, true);
  f.notices.Clear();
  ApplyNutrientSelection(s.Person, s.Dir, ticks);
  FollowNotices(paging, f.notices, s);
  EXPECT_EQ(paging.Page, 1);
}

TEST(NutrientSelection, TheBoxes) {
  const auto& boxes = SelectionBoxes();
  ASSERT_EQ(boxes.size(), 50u);
  std::set<int> numbers;
  int perColumn[3] = {};
  for (const auto& b : boxes) {
    numbers.insert(b.Number);
    ++perColumn[b.Column];
    EXPECT_FALSE(b.Label.empty());
  }
  EXPECT_EQ(numbers.size(), 50u);
  EXPECT_EQ(*numbers.begin(), 15);
  EXPECT_EQ(*numbers.rbegin(), 65);
  EXPECT_FALSE(numbers.count(18));
  EXPECT_EQ(perColumn[0], 18);
  EXPECT_EQ(perColumn[1], 17);
  EXPECT_EQ(perColumn[2], 15);
  EXPECT_EQ(boxes[7].Number, 36);
  EXPECT_EQ(boxes[7].Label, "järn mg"_w);
  EXPECT_EQ(boxes[33].Label, "F410, smörsyra g"_w);
  EXPECT_EQ(boxes.back().Number, 17);
  EXPECT_EQ(boxes.back().Label, "vatten g");
}

}  // namespace
}  // namespace nv
