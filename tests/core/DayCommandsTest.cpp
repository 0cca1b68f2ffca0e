#include <gtest/gtest.h>

#include "ChangeLog.h"
#include "core/app/PlanCommands.h"
#include "core/app/Session.h"
#include "core/ports/ScriptedDialogs.h"

namespace nv::test {
namespace {

class DayCommandsTest : public ::testing::Test {
 protected:
  ScriptedDialogs dialogs;
  Session s{dialogs};
  ChangeLog notices;

  void SetUp() override { notices.Attach(s); }

  // A food in the plan, as a load leaves it: nothing to undo, nothing unsaved.
  void Put(int day, int meal, int row, const std::string& code, float grams) {
    TDietPlan plan = s.Doc.Plan();
    TMealRow& r = plan.Row(day, meal, row);
    r.Code = code;
    r.Name = "Mat " + code;
    r.Grams = grams;
    r.Per100g[Slot(nutrient::EnergyKj)] = 100.0f;
    s.Doc.SetPlan(plan);
    s.History.Clear();
    notices.Clear();
  }
};

TEST_F(DayCommandsTest, CopyThenPasteIntoAnEmptyDayWithoutAsking) {
  Put(0, 0, 1, "1", 100);
  Put(0, 3, 29, "2", 50);
  s.Doc.SelectDay(0);
  notices.Clear();
  CopyDay(s);  // copying changes nothing
  EXPECT_FALSE(s.Modified());
  EXPECT_TRUE(notices.changes.empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);

  // The copy is what the day held when it was copied.
  Put(0, 0, 1, "9", 10);
  s.Doc.SelectDay(4);
  notices.Clear();
  ASSERT_TRUE(PasteDay(s));
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(s.Doc.Row({4, 0, 1}).Code, "1");
  EXPECT_EQ(s.Doc.Row({4, 3, 29}).Grams, 50.0f);
  EXPECT_TRUE(s.Modified());
  // One notice of the two meals that changed, and the totals made once.
  ASSERT_EQ(notices.changes.size(), 1u);
  EXPECT_EQ(notices.Recalculations(), 1);
  const Change& pasted = notices.changes[0];
  EXPECT_TRUE(pasted.MealChanged(4, 0));
  EXPECT_TRUE(pasted.MealChanged(4, 3));
  EXPECT_EQ(pasted.Meals.count(), 2u);
  EXPECT_FLOAT_EQ(s.Analysis.Totals().DaySum[4][Slot(nutrient::EnergyKj)], 150.0f);
  // Pasting again onto the now full day asks.
  dialogs.answers = {Answer::Yes};
  EXPECT_TRUE(PasteDay(s));
  EXPECT_EQ(dialogs.questions, std::vector<std::string>{kReplaceDayQuestion});
  EXPECT_EQ(dialogs.defaults, std::vector<Answer>{Answer::No});  // Enter keeps the day
}

TEST_F(DayCommandsTest, PasteAsksBeforeReplacingFoodAndEveryMealIsReplaced) {
  Put(1, 0, 1, "1", 100);
  s.Doc.SelectDay(1);
  CopyDay(s);
  Put(2, 2, 5, "7", 80);  // day 3's dinner: gone after the paste, though day 2 had no dinner
  s.Doc.SelectDay(2);

  dialogs.answers = {Answer::No};
  EXPECT_FALSE(PasteDay(s));
  EXPECT_EQ(s.Doc.Row({2, 2, 5}).Code, "7");
  EXPECT_FALSE(s.Modified());

  dialogs.answers = {Answer::Yes};
  EXPECT_TRUE(PasteDay(s));
  EXPECT_TRUE(IsEmptyRow(s.Doc.Row({2, 2, 5})));
  EXPECT_EQ(s.Doc.Row({2, 0, 1}).Code, "1");
  EXPECT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(dialogs.questions[1], kReplaceDayQuestion);
}

TEST_F(DayCommandsTest, PasteBeforeAnyCopyChangesNothing) {
  Put(0, 0, 1, "1", 100);
  EXPECT_FALSE(PasteDay(s));
  EXPECT_EQ(s.Doc.Row({0, 0, 1}).Code, "1");
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_TRUE(notices.changes.empty());
}

TEST_F(DayCommandsTest, ClearDayAsksFirstAndEmptiesOnlyThatDay) {
  Put(3, 0, 1, "1", 100);
  Put(3, 3, 2, "2", 100);
  Put(4, 0, 1, "3", 100);
  s.Doc.SelectDay(3);
  dialogs.answers = {Answer::No};
  EXPECT_FALSE(ClearDay(s));
  EXPECT_TRUE(DayHoldsFood(s.Doc.Plan(), 3));
  EXPECT_FALSE(s.Modified());

  notices.Clear();
  dialogs.answers = {Answer::Yes};
  EXPECT_TRUE(ClearDay(s));
  EXPECT_FALSE(DayHoldsFood(s.Doc.Plan(), 3));
  EXPECT_TRUE(DayHoldsFood(s.Doc.Plan(), 4));
  EXPECT_TRUE(s.Modified());
  EXPECT_EQ(notices.Recalculations(), 1);
  EXPECT_EQ(s.Analysis.Totals().DaySum[3][Slot(nutrient::EnergyKj)], 0.0f);
  EXPECT_EQ(dialogs.questions, (std::vector<std::string>{kClearDayQuestion, kClearDayQuestion}));
  EXPECT_EQ(dialogs.defaults, (std::vector<Answer>{Answer::No, Answer::No}));

  // An empty day has nothing to empty: no question.
  EXPECT_FALSE(ClearDay(s));
  EXPECT_EQ(dialogs.questions.size(), 2u);
}

TEST_F(DayCommandsTest, PasteAndClearAreEachOneUndoableStep) {
  Put(0, 0, 1, "1", 100);
  Put(0, 2, 3, "2", 40);
  Put(5, 1, 1, "3", 70);
  const TDietPlan before = s.Doc.Plan();
  CopyDay(s);
  s.Doc.SelectDay(5);
  dialogs.answers = {Answer::Yes, Answer::Yes};
  ASSERT_TRUE(PasteDay(s));
  const TDietPlan pasted = s.Doc.Plan();
  ASSERT_TRUE(ClearDay(s));
  EXPECT_FALSE(DayHoldsFood(s.Doc.Plan(), 5));

  ASSERT_TRUE(s.History.Undo());  // the clear, as a whole
  EXPECT_TRUE(s.Doc.Plan().Days == pasted.Days);
  ASSERT_TRUE(s.History.Undo());  // the paste, every meal of the day
  EXPECT_TRUE(s.Doc.Plan().Days == before.Days);
  EXPECT_FALSE(s.Modified());
  ASSERT_TRUE(s.History.Redo());
  EXPECT_TRUE(s.Doc.Plan().Days == pasted.Days);
  EXPECT_TRUE(s.Modified());
}

}  // namespace
}  // namespace nv::test
