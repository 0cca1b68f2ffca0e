#include <gtest/gtest.h>

#include "Fixture.h"
#include "PlanCommands.h"
#include "core/app/EditHistory.h"
#include "core/app/EditStep.h"
#include "core/files/CalculationFiles.h"
#include "core/files/Recipes.h"
#include "core/person/Norms.h"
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
  void Add(const std::string& code, int row = 0, bool insert = false) {
    test::AddByCode(s(), code, row, insert);
  }
  void Enter(int row, int col, const std::string& text) { test::EnterInCell(s(), row, col, text); }
};

TEST_F(EditHistoryTest, AMixedSequenceUndoesToTheExactStartAndRedoesToTheEnd) {
  // A plan with some work in it is the start.
  Add("1");
  Add("2");
  SelectMeal(s(), 2);
  Add("3");
  const TDietPlan start = s().Doc.Plan;
  const std::size_t before = s().Doc.History.UndoCount();

  // Amounts, a unit, a price, a removal, a paste, a recipe, a drop, another day.
  SelectMeal(s(), 0);
  Enter(1, 1, "2,5");
  Enter(2, 3, "15");
  ShowUnitChoices(s(), 1);
  ChooseUnit(s(), 2);  // "60  g/dl"
  Enter(2, 4, "99,5");
  IncreaseAmount(s());
  CopyMeal(s());
  SelectDay(s(), 3);
  PasteMeal(s());
  SelectCell(s().Doc, 1, 0);
  RemoveCurrentRow(s());
  LoadRecipeData(s(), RecipeBytes(s().Doc.Plan.Meal(0, 2)), 2);
  Add("2", 1, true);
  const TDietPlan end = s().Doc.Plan;
  const std::size_t steps = s().Doc.History.UndoCount() - before;
  EXPECT_EQ(steps, 9u);  // one step per command that changed the plan

  for (std::size_t i = 0; i < steps; ++i) ASSERT_TRUE(Undo(s())) << i;
  EXPECT_TRUE(s().Doc.Plan.Days == start.Days);
  // The position is where the first undone command ran: the first day's breakfast.
  EXPECT_EQ(s().Doc.Pos.CurrentDay, 0);
  EXPECT_EQ(s().Doc.Pos.CurrentMeal, 0);

  for (std::size_t i = 0; i < steps; ++i) ASSERT_TRUE(Redo(s())) << i;
  EXPECT_TRUE(s().Doc.Plan.Days == end.Days);
  EXPECT_EQ(s().Doc.Pos.CurrentDay, 3);
  EXPECT_FALSE(Redo(s()));

  // A new change after an undo drops what could have been redone.
  Undo(s());
  Add("3");
  EXPECT_FALSE(s().Doc.History.CanRedo());
}

TEST_F(EditHistoryTest, AtLeastAHundredStepsAndNothingForUnchangedCommands) {
  Add("1");
  for (int i = 0; i < 130; ++i) IncreaseAmount(s());
  EXPECT_EQ(s().Doc.History.UndoCount(), EditHistory::kMaxSteps);
  for (std::size_t i = 0; i < EditHistory::kMaxSteps; ++i) ASSERT_TRUE(Undo(s()));
  EXPECT_FLOAT_EQ(s().Doc.Plan.Row(0, 0, 1).Grams, 150.0f + 30 * 15.0f);
  EXPECT_FALSE(Undo(s()));

  // Commands that change nothing leave no step: Enter on the name column, a paste of the
  // same meal, a click.
  const std::size_t steps = s().Doc.History.UndoCount() + s().Doc.History.RedoCount();
  Enter(1, 0, "x");
  CopyMeal(s());
  PasteMeal(s());
  GridLeftClick(s());
  EXPECT_EQ(s().Doc.History.UndoCount() + s().Doc.History.RedoCount(), steps);
}

TEST_F(EditHistoryTest, ACommandMadeOfCommandsIsOneStep) {
  Add("1");
  Add("2");
  CopyMeal(s());
  const TDietPlan start = s().Doc.Plan;
  const std::size_t steps = s().Doc.History.UndoCount();
  {
    // As copying a whole day would do: paste into every meal of another day.
    EditStep step(s());
    step.WatchDay(4);
    SelectDay(s(), 4);
    for (int m = 0; m < kMeals; ++m) {
      SelectMeal(s(), m);
      PasteMeal(s());
    }
  }
  EXPECT_EQ(s().Doc.History.UndoCount(), steps + 1);
  EXPECT_EQ(s().Doc.Plan.Row(4, 3, 2).Code, "2");
  Undo(s());
  EXPECT_TRUE(s().Doc.Plan.Days == start.Days);
  EXPECT_EQ(s().Doc.Pos.CurrentDay, 0);
  Redo(s());
  for (int m = 0; m < kMeals; ++m) EXPECT_EQ(s().Doc.Plan.Row(4, m, 1).Code, "1") << m;
}

TEST_F(EditHistoryTest, TheUnsavedMarkFollowsTheHistoryAndTheSaves) {
  EXPECT_FALSE(s().Doc.Pos.Modified);
  Add("1");
  EXPECT_TRUE(s().Doc.Pos.Modified);
  Undo(s());
  EXPECT_FALSE(s().Doc.Pos.Modified);  // as before the step
  Redo(s());
  EXPECT_TRUE(s().Doc.Pos.Modified);

  // Saved after the step: going back is a change from what the file holds.
  f.dialogs.files = {f.dir / "a.dkal"};
  ASSERT_TRUE(SaveCalculation(s()));
  EXPECT_FALSE(s().Doc.Pos.Modified);
  Undo(s());
  EXPECT_TRUE(s().Doc.Pos.Modified);
  Redo(s());
  EXPECT_FALSE(s().Doc.Pos.Modified);

  // A norm picked after the save is kept by undo, and so is its mark.
  ASSERT_TRUE(PositionNormTable(s().Ref, 13));
  ChooseStandardNorm(s());
  EXPECT_TRUE(s().Doc.Pos.Modified);
  Add("2");
  Undo(s());
  EXPECT_TRUE(s().Doc.Pos.Modified);
  EXPECT_EQ(s().Person.Norm.NormName, "Kvinna 19-30 \xE5r");
}

TEST_F(EditHistoryTest, LoadAndNewCalculationAreUndoneWithTheirPersonTitleAndFile) {
  Add("1");
  ASSERT_TRUE(PositionNormTable(s().Ref, 13));
  ChooseStandardNorm(s());
  f.dialogs.files = {f.dir / "a.dkal"};
  ASSERT_TRUE(SaveCalculation(s()));

  ASSERT_TRUE(PositionNormTable(s().Ref, 12));
  ChooseStandardNorm(s());
  Add("2");
  const TDietPlan work = s().Doc.Plan;
  const TCurrentNorm norm = s().Person.Norm;
  const std::string title = s().Doc.Title();

  // Loading a asks about the unsaved work; No throws it away, but undo brings it back.
  f.dialogs.answers = {Answer::No};
  ASSERT_EQ(LoadCalculationFile(s(), f.dir / "a.dkal"), LoadStatus::Loaded);
  EXPECT_FALSE(s().Doc.Pos.Modified);
  EXPECT_EQ(s().Doc.CalcFile, f.dir / "a.dkal");
  EXPECT_EQ(s().Person.Norm.PersonText, "Norm: Kvinna 19-30 \xE5r  9000 kJ/dag (2151 kcal/dag)");
  Undo(s());
  EXPECT_TRUE(s().Doc.Plan.Days == work.Days);
  EXPECT_TRUE(s().Person.Norm == norm);
  EXPECT_EQ(s().Doc.Title(), title);
  EXPECT_TRUE(s().Doc.Pos.Modified);
  Redo(s());
  EXPECT_FALSE(s().Doc.Pos.Modified);
  EXPECT_NE(s().Doc.Title(), title);

  // "Ny beräkning" answered No is undone the same way.
  Add("3");
  f.dialogs.answers = {Answer::No};
  NewCalculationCommand(s());
  EXPECT_TRUE(IsEmptyRow(s().Doc.Plan.Row(0, 0, 1)));
  EXPECT_TRUE(s().Doc.CalcFile.empty());
  Undo(s());
  EXPECT_EQ(s().Doc.Plan.Row(0, 0, 2).Code, "3");
  EXPECT_EQ(s().Doc.CalcFile, f.dir / "a.dkal");
  EXPECT_TRUE(s().Doc.Pos.Modified);
}

}  // namespace
}  // namespace nv
