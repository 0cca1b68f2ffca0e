#include <gtest/gtest.h>

#include "Fixture.h"
#include "PlanCommands.h"
#include "core/app/CalculationCommands.h"
#include "core/app/EditHistory.h"
#include "core/app/PersonCommands.h"
#include "core/files/Recipes.h"
#include "core/plan/MealEditing.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

class EditHistoryTest : public ::testing::Test {
 protected:
  test::Fixture f;

  void SetUp() override {
    f.WriteFoods({
        {"1",
         "Havregryn",
         "",
         "",
         "port",
         "150",
         "40",
         {{19, 3.4}},
         {{"port", "120"}, {"dl", "60"}}},
        {"2", "Sm\xF6r", "", "", "msk", "10", "80", {{20, 80}}, {}},
        {"3", "Mj\xF6lk", "", "", "dl", "103", "12", {{19, 3.4}}, {}},
    });
    f.WriteNorms({{12, "Kvinna 15-18 \xE5r", {{15, 9200}, {16, 2199}}},
                  {13, "Kvinna 19-30 \xE5r", {{15, 9000}, {16, 2151}}}});
    ASSERT_TRUE(f.Start());
    f.dialogs.messages.clear();
  }

  Session& s() { return f.s(); }
  PlanCell Cell(int row) { return s().Doc.CellAt(row); }
  void Add(const std::string& code, int row = 0, bool insert = false) {
    ASSERT_TRUE(test::AddByCode(s(), code, row, insert)) << code;
  }
  void Enter(int row, int col, const std::string& text) {
    EXPECT_FALSE(test::TypeInCell(s(), row, col, text).Refused) << text;
  }
  // The unit list's item index of a row, chosen.
  void ChooseUnit(int row, std::size_t index) {
    const auto choices = UnitChoices(s().Doc.Row(Cell(row)));
    ASSERT_LT(index, choices.size());
    s().Doc.SetUnit(Cell(row), choices[index].Unit, choices[index].Grams);
  }
  void Save(const std::string& name) {
    f.dialogs.files = {f.dir / name};
    ASSERT_TRUE(SaveCalculation(s()));
  }
};

TEST_F(EditHistoryTest, AMixedSequenceUndoesToTheExactStartAndRedoesToTheEnd) {
  // A plan with some work in it is the start.
  Add("1");
  Add("2");
  s().Doc.SelectMeal(2);
  Add("3");
  const TDietPlan start = s().Doc.Plan();
  const std::size_t before = s().History.UndoCount();

  // Amounts, a unit, a price, a removal, a paste, a recipe, a drop, another day.
  s().Doc.SelectMeal(0);
  Enter(1, 1, "2,5");
  Enter(2, 3, "15");
  ChooseUnit(1, 2);  // "60  g/dl"
  Enter(2, 4, "99,5");
  s().Doc.Increase(Cell(2));
  CopyMeal(s());
  s().Doc.SelectDay(3);
  s().Doc.PasteMeal(3, 0);
  s().Doc.RemoveRow(Cell(1));
  LoadRecipeData(f.dialogs, s().Doc, RecipeBytes(s().Doc.Meal(0, 2)), 2);
  Add("2", 1, true);
  const TDietPlan end = s().Doc.Plan();
  const std::size_t steps = s().History.UndoCount() - before;
  EXPECT_EQ(steps, 9u);  // one step per command that changed the plan

  for (std::size_t i = 0; i < steps; ++i) ASSERT_TRUE(s().History.Undo()) << i;
  EXPECT_TRUE(s().Doc.Plan().Days == start.Days);
  // The position is where the first undone command ran: the first day's breakfast.
  EXPECT_EQ(s().Doc.Day(), 0);
  EXPECT_EQ(s().Doc.Meal(), 0);

  for (std::size_t i = 0; i < steps; ++i) ASSERT_TRUE(s().History.Redo()) << i;
  EXPECT_TRUE(s().Doc.Plan().Days == end.Days);
  EXPECT_EQ(s().Doc.Day(), 3);
  EXPECT_FALSE(s().History.Redo());

  // A new change after an undo drops what could have been redone.
  s().History.Undo();
  Add("3");
  EXPECT_FALSE(s().History.CanRedo());
}

TEST_F(EditHistoryTest, UndoTellsTheRowItPutBack) {
  Add("1");
  Add("2");
  ASSERT_TRUE(s().Doc.SetGrams(Cell(2), 25));
  s().Doc.SelectDay(4);
  f.notices.Clear();
  const auto undone = s().History.Undo();
  ASSERT_TRUE(undone);
  // Back on the day of the step, at the row it changed: the grid's cursor goes there.
  EXPECT_EQ(s().Doc.Day(), 0);
  EXPECT_TRUE(undone->Focus);
  EXPECT_EQ(undone->Cell, (PlanCell{0, 0, 2}));
  EXPECT_TRUE(undone->MealChanged(0, 0));
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_EQ(f.notices.Recalculations(), 1);
  EXPECT_FLOAT_EQ(s().Analysis.Totals().MealSum[0][0][Slot(nutrient::Fat)], 8.0f);
}

TEST_F(EditHistoryTest, AtLeastAHundredStepsAndNothingForUnchangedCommands) {
  Add("1");
  for (int i = 0; i < 130; ++i) s().Doc.Increase(Cell(1));
  EXPECT_EQ(s().History.UndoCount(), EditHistory::kMaxSteps);
  for (std::size_t i = 0; i < EditHistory::kMaxSteps; ++i) ASSERT_TRUE(s().History.Undo());
  EXPECT_FLOAT_EQ(s().Doc.Row(Cell(1)).Grams, 150.0f + 30 * 15.0f);
  EXPECT_FALSE(s().History.Undo());

  // Commands that change nothing leave no step: Enter on the name column, a paste of the
  // same meal, another day and back.
  const std::size_t steps = s().History.UndoCount() + s().History.RedoCount();
  EXPECT_FALSE(test::TypeInCell(s(), 1, 0, "x").Refused);
  CopyMeal(s());
  s().Doc.PasteMeal(0, 0);
  s().Doc.SelectDay(2);
  s().Doc.SelectDay(0);
  EXPECT_EQ(s().History.UndoCount() + s().History.RedoCount(), steps);
}

TEST_F(EditHistoryTest, ACommandMadeOfCommandsIsOneStepAndOneNotice) {
  Add("1");
  Add("2");
  CopyMeal(s());
  const TDietPlan start = s().Doc.Plan();
  const std::size_t steps = s().History.UndoCount();
  f.notices.Clear();
  {
    // As copying a whole day would do: paste into every meal of another day.
    Step step(s().History);
    s().Doc.SelectDay(4);
    for (int m = 0; m < kMeals; ++m) {
      s().Doc.SelectMeal(m);
      s().Doc.PasteMeal(4, m);
    }
  }
  EXPECT_EQ(s().History.UndoCount(), steps + 1);
  EXPECT_EQ(s().Doc.Row({4, 3, 2}).Code, "2");
  // The views hear once, of the four meals and the new day, and the totals are made once.
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_EQ(f.notices.Recalculations(), 1);
  EXPECT_EQ(f.notices.changes[0].Meals.count(), 4u);
  EXPECT_TRUE(f.notices.changes[0].DayChanged(4));
  EXPECT_TRUE(f.notices.changes[0].Focus);
  EXPECT_FLOAT_EQ(s().Analysis.Totals().DaySum[4][Slot(nutrient::Fat)], 4 * 8.0f);

  s().History.Undo();
  EXPECT_TRUE(s().Doc.Plan().Days == start.Days);
  EXPECT_EQ(s().Doc.Day(), 0);
  s().History.Redo();
  for (int m = 0; m < kMeals; ++m) EXPECT_EQ(s().Doc.Row({4, m, 1}).Code, "1") << m;
}

TEST_F(EditHistoryTest, TheUnsavedMarkFollowsTheHistoryAndTheSaves) {
  EXPECT_FALSE(s().Modified());
  Add("1");
  EXPECT_TRUE(s().Modified());
  EXPECT_EQ(s().ShownTitle(), "*" + s().Doc.Title());
  s().History.Undo();
  EXPECT_FALSE(s().Modified());  // as before the step
  EXPECT_EQ(s().ShownTitle(), s().Doc.Title());
  s().History.Redo();
  EXPECT_TRUE(s().Modified());

  // Saved after the step: going back is a change from what the file holds.
  Save("a.dkal");
  EXPECT_FALSE(s().Modified());
  f.notices.Clear();
  s().History.Undo();
  EXPECT_TRUE(s().Modified());
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_TRUE(f.notices.changes[0].Title);  // the title's "*" came back
  s().History.Redo();
  EXPECT_FALSE(s().Modified());

  // Saved again after an undo: only the position the file holds is unmodified.
  s().History.Undo();
  Save("a.dkal");
  EXPECT_FALSE(s().Modified());
  s().History.Redo();
  EXPECT_TRUE(s().Modified());
}

TEST_F(EditHistoryTest, ANormPickIsUndoneByItselfAfterTheFoodThatFollowedIt) {
  Add("1");
  Save("a.dkal");
  const std::string savedTitle = s().Doc.Title();
  const TCurrentNorm savedNorm = s().Person.Norm();

  f.notices.Clear();
  ASSERT_TRUE(ChooseStandardNorm(s(), 13));
  EXPECT_TRUE(s().Modified());
  EXPECT_EQ(s().ShownTitle(), "*Norm: Kvinna 19-30 \xE5r  9000 kJ/dag (2151 kcal/dag)");
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_TRUE(f.notices.changes[0].Norm);
  EXPECT_TRUE(f.notices.changes[0].Title);
  EXPECT_EQ(f.notices.Recalculations(), 1);
  Add("2");

  // Ctrl+Z: first the food, then the norm with its title; the saved food stays.
  ASSERT_TRUE(s().History.Undo());
  EXPECT_TRUE(IsEmptyRow(s().Doc.Row(Cell(2))));
  EXPECT_EQ(s().Person.Norm().NormName, "Kvinna 19-30 \xE5r");
  EXPECT_TRUE(s().Modified());
  const auto picked = s().History.Undo();
  ASSERT_TRUE(picked);
  EXPECT_TRUE(picked->Norm);
  EXPECT_TRUE(picked->Title);
  EXPECT_TRUE(s().Person.Norm() == savedNorm);
  EXPECT_EQ(s().Doc.Title(), savedTitle);
  EXPECT_FALSE(s().Modified());
  EXPECT_EQ(s().ShownTitle(), savedTitle);
  EXPECT_EQ(s().Doc.Row(Cell(1)).Code, "1");
  EXPECT_EQ(s().History.UndoCount(), 1u);  // the food added before the save

  // And forward again.
  ASSERT_TRUE(s().History.Redo());
  EXPECT_EQ(s().Person.Norm().NormName, "Kvinna 19-30 \xE5r");
  EXPECT_EQ(s().Doc.Title(), s().Person.Norm().PersonText);
  EXPECT_TRUE(s().Modified());
}

TEST_F(EditHistoryTest, AnActivityChangeIsOneStepWithItsNormAndTitle) {
  Save("a.dkal");
  const TCurrentNorm norm = s().Person.Norm();
  const TActivityList activities = s().Person.Activities();
  const std::string title = s().Doc.Title();

  f.notices.Clear();
  SetActivityAge(s(), "40");
  // The list, the activity norm and the title: one step, one notice, one recalculation.
  EXPECT_EQ(s().Person.Activities().AgeText, "40");
  EXPECT_EQ(s().Person.Norm().NormKind, kActivityNorm);
  EXPECT_EQ(s().Doc.Title(), "Norm: " + s().Person.Norm().PersonText);
  EXPECT_EQ(s().History.UndoCount(), 1u);
  EXPECT_TRUE(s().Modified());
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_TRUE(f.notices.changes[0].Activities);
  EXPECT_TRUE(f.notices.changes[0].Norm);
  EXPECT_TRUE(f.notices.changes[0].Title);
  EXPECT_EQ(f.notices.Recalculations(), 1);

  const auto added = AddActivity(s(), {"Cykla", "4.0"});
  ASSERT_EQ(added, std::optional<int>(1));
  EXPECT_EQ(s().History.UndoCount(), 2u);

  ASSERT_TRUE(s().History.Undo());
  EXPECT_TRUE(s().Person.Activities().Rows[1].ActivityName.empty());
  EXPECT_EQ(s().Person.Activities().AgeText, "40");
  ASSERT_TRUE(s().History.Undo());
  EXPECT_TRUE(s().Person.Activities() == activities);
  EXPECT_TRUE(s().Person.Norm() == norm);
  EXPECT_EQ(s().Doc.Title(), title);
  EXPECT_FALSE(s().Modified());
}

TEST_F(EditHistoryTest, LoadAndNewCalculationAreUndoneWithTheirPersonTitleAndFile) {
  Add("1");
  ASSERT_TRUE(ChooseStandardNorm(s(), 13));
  Save("a.dkal");

  ASSERT_TRUE(ChooseStandardNorm(s(), 12));
  Add("2");
  const TDietPlan work = s().Doc.Plan();
  const TCurrentNorm norm = s().Person.Norm();
  const std::string title = s().Doc.Title();

  // Loading a asks about the unsaved work; No throws it away, but undo brings it back.
  f.dialogs.answers = {Answer::No};
  f.notices.Clear();
  ASSERT_EQ(LoadCalculationFile(s(), f.dir / "a.dkal"), LoadStatus::Loaded);
  EXPECT_FALSE(s().Modified());
  EXPECT_EQ(s().Doc.File(), f.dir / "a.dkal");
  EXPECT_EQ(s().Person.Norm().PersonText, "Norm: Kvinna 19-30 \xE5r  9000 kJ/dag (2151 kcal/dag)");
  // The load is one step: the views hear once and the totals are made once.
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_EQ(f.notices.Recalculations(), 1);
  s().History.Undo();
  EXPECT_TRUE(s().Doc.Plan().Days == work.Days);
  EXPECT_TRUE(s().Person.Norm() == norm);
  EXPECT_EQ(s().Doc.Title(), title);
  EXPECT_TRUE(s().Modified());
  s().History.Redo();
  EXPECT_FALSE(s().Modified());
  EXPECT_NE(s().Doc.Title(), title);

  // "Ny beräkning" answered No is undone the same way.
  Add("3");
  f.dialogs.answers = {Answer::No};
  ASSERT_TRUE(NewCalculation(s()));
  EXPECT_TRUE(IsEmptyRow(s().Doc.Row({0, 0, 1})));
  EXPECT_TRUE(s().Doc.File().empty());
  s().History.Undo();
  EXPECT_EQ(s().Doc.Row({0, 0, 2}).Code, "3");
  EXPECT_EQ(s().Doc.File(), f.dir / "a.dkal");
  EXPECT_TRUE(s().Modified());
}

}  // namespace
}  // namespace nv
