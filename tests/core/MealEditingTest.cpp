#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "Fixture.h"
#include "PlanCommands.h"
#include "core/analysis/MealGridView.h"
#include "core/plan/MealEditing.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;

namespace {

const std::vector<std::string> kRefreshSteps = {
    "RefreshMealGrid",   "RefreshChartTitle",  "RefreshCharts",      "RefreshEnergyChart",
    "RefreshSaltWindow", "RefreshDaySelector", "RefreshMealButtons", "RefreshNumbersWindow"};

std::string StoredPrice(const std::filesystem::path& dir, const std::string& code) {
  auto foods = TableStore::Open(dir, "nvbase100").value();
  if (!foods || !foods->FindKey(code)) return "<none>";
  return foods->TextByName("kgpris");
}

class MealEditingTest : public ::testing::Test {
 protected:
  test::Fixture f;

  void SetUp() override {
    f.WriteFoods({
        {"1",
         "Havregryn",
         "Spannm\xE5l",
         "",
         "port",
         "150",
         "40",
         {{19, 3.4}, {15, 1500}},
         {{"port", "120.4"}, {"dl", "60"}}},
        {"2", "Sm\xF6r", "Fett", "", "msk", "10", "80,50", {{20, 80}}, {}},
        {"3", "Vatten", "Dryck", "", "glas", "0", "", {}, {{"kg", "1200"}}},
        {"4",
         "Br\xF6"
         "d",
         "Br\xF6"
         "d",
         "",
         "skiva",
         "100",
         "",
         {{21, 50}},
         {}},
    });
    ASSERT_TRUE(f.Start());
    f.dialogs.messages.clear();
    f.sink.Clear();
  }

  Session& s() { return f.s(); }
  std::string StoredPriceOf(const std::string& code) { return StoredPrice(f.dir.path(), code); }
  TMealRow& Row(int r) {
    return s().Doc.Plan.Row(s().Doc.Pos.CurrentDay, s().Doc.Pos.CurrentMeal, r);
  }

  void Pick(const std::string& code) { test::PickFood(s(), code); }
  void Add(const std::string& code, int row = 0, bool insert = false) {
    test::AddByCode(s(), code, row, insert);
  }
  void Enter(int row, int col, const std::string& text) { test::EnterInCell(s(), row, col, text); }
};

TEST_F(MealEditingTest, AddFoodFillsTheFirstEmptyRowWithOneUnit) {
  Add("1");
  Add("2");
  EXPECT_EQ(Row(1).Code, "1");
  EXPECT_EQ(Row(1).Name, "Havregryn");
  EXPECT_EQ(Row(1).Unit, "port");
  EXPECT_EQ(Row(1).Grams, 150.0f);
  EXPECT_EQ(Row(1).PricePerKg, 40.0f);
  EXPECT_EQ(Row(2).Code, "2");
  EXPECT_EQ(Row(2).Grams, 10.0f);
  EXPECT_FLOAT_EQ(Row(2).PricePerKg, 80.5f);  // a decimal comma in the table
  EXPECT_TRUE(s().Doc.Pos.Modified);
  EXPECT_EQ(s().Doc.Pos.CurrentRow, 2);
  EXPECT_EQ(s().Doc.Pos.CurrentCol, 1);
  // The hint is shown once per run; the grid's cursor goes to the new row's count.
  EXPECT_EQ(std::count(f.sink.calls.begin(), f.sink.calls.end(), "ShowUnitHint"), 1);
  EXPECT_FALSE(s().Doc.UnitHintPending);
  EXPECT_EQ(f.sink.gridCells.back(), std::make_pair(2, 1));
  EXPECT_EQ(std::count(f.sink.calls.begin(), f.sink.calls.end(), "FocusGrid"), 2);
  EXPECT_EQ(f.sink.Recalculations(), 2);
  EXPECT_FLOAT_EQ(s().Analysis.Totals().MealSum[0][0][Slot(nutrient::Protein)], 5.1f);
  EXPECT_EQ(MealGridTexts(s()).Cells[1][colCount], "1,0");
}

TEST_F(MealEditingTest, AddFoodToAFullMealReplacesRow29) {
  for (int i = 0; i < 29; ++i) Add("1");
  Add("2");
  EXPECT_EQ(Row(28).Code, "1");
  EXPECT_EQ(Row(29).Code, "2");
  EXPECT_EQ(s().Doc.Pos.CurrentRow, 29);
}

TEST_F(MealEditingTest, DropInsertsAtTheRowUnderIt) {
  for (int i = 1; i <= 8; ++i) {
    Add("1");
    Row(i).Grams = static_cast<float>(i);  // tells the rows apart
  }
  Add("2", 5, true);
  EXPECT_EQ(Row(5).Code, "2");
  EXPECT_EQ(Row(5).Grams, 10.0f);
  for (int r = 6; r <= 9; ++r) EXPECT_EQ(Row(r).Grams, static_cast<float>(r - 1)) << r;
  EXPECT_EQ(Row(4).Grams, 4.0f);
  EXPECT_TRUE(IsEmptyRow(Row(10)));
}

TEST_F(MealEditingTest, AddFoodWithoutSelectionOrWithAnUnknownCode) {
  AddFood(s(), 0, false);  // nothing selected in the food list
  EXPECT_FALSE(s().Doc.Pos.Modified);
  EXPECT_TRUE(f.sink.calls.empty());

  Add("1");
  Add("2");
  const PlanMeal meal = s().Doc.Plan.Meal(0, 0);
  Add("999", 1, true);
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0], "Livsmedel med nr 999 finns ej.");
  // A food that is not found moves nothing: no row is there twice.
  EXPECT_TRUE(s().Doc.Plan.Meal(0, 0) == meal);
  EXPECT_TRUE(IsEmptyRow(Row(3)));
  EXPECT_EQ(f.sink.Recalculations(), 2);
}

TEST_F(MealEditingTest, EnterInCountAndGrams) {
  struct Case {
    const char* code;
    int col;
    const char* text;
    float unitGrams;
    float grams;
  } cases[] = {
      {"1", 1, "2", 150, 300},     {"3", 1, "2", 0, 0},       {"4", 1, "1,5", 100, 150},
      {"4", 1, "1.5", 100, 150},   {"4", 3, "250", 100, 250}, {"4", 3, "12 ", 100, 12},
      {"1", 3, " 7,5", 150, 7.5f}, {"4", 3, "-", 100, 0},     {"4", 1, "", 100, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    Add(c.code);
    s().Doc.Pos.Modified = false;
    f.sink.Clear();
    Enter(1, c.col, c.text);
    EXPECT_EQ(Row(1).UnitGrams, c.unitGrams) << c.text;
    EXPECT_FLOAT_EQ(Row(1).Grams, c.grams) << c.col << " " << c.text;
    EXPECT_TRUE(s().Doc.Pos.Modified);
    EXPECT_EQ(f.sink.Recalculations(), 1);
  }
}

TEST_F(MealEditingTest, TypedTextThatIsNotANumberIsRefused) {
  Add("1");
  for (int col : {1, 3, 4}) {
    for (const char* typed : {"abc", "2 st", "2 dl", "1/2", "1,5,1"}) {
      s().Doc.Pos.Modified = false;
      f.dialogs.messages.clear();
      f.sink.Clear();
      SelectCell(s().Doc, 1, col);
      EXPECT_FALSE(GridEnter(s(), typed)) << col << " " << typed;
      EXPECT_EQ(f.dialogs.messages,
                std::vector<std::string>{"'" + std::string(typed) + "' \xE4r inte ett tal."});
      EXPECT_EQ(Row(1).Grams, 150.0f);
      EXPECT_EQ(Row(1).PricePerKg, 40.0f);
      EXPECT_FALSE(s().Doc.Pos.Modified);
      EXPECT_EQ(f.sink.Recalculations(), 0);
    }
  }
  EXPECT_EQ(StoredPriceOf("1"), "40");
}

TEST_F(MealEditingTest, NumbersNoRowCanHoldAreRefusedLikeText) {
  Add("1");  // 150 g at 40 kr/kg; its unit is 150 g
  const struct {
    int col;
    const char* typed;
    const char* message;
  } cases[] = {
      {3, "-5", "M\xE4ngden m\xE5ste ligga mellan 0 och 100 000 g."},
      {3, "100001", "M\xE4ngden m\xE5ste ligga mellan 0 och 100 000 g."},
      {1, "1000", "M\xE4ngden m\xE5ste ligga mellan 0 och 100 000 g."},
      {4, "1000001", "Priset m\xE5ste ligga mellan 0 och 1 000 000 kr/kg."},
      {4, "-1", "Priset m\xE5ste ligga mellan 0 och 1 000 000 kr/kg."},
  };
  for (const auto& c : cases) {
    s().Doc.Pos.Modified = false;
    f.dialogs.messages.clear();
    SelectCell(s().Doc, 1, c.col);
    EXPECT_FALSE(GridEnter(s(), c.typed)) << c.col << " " << c.typed;
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{c.message}) << c.typed;
    EXPECT_EQ(Row(1).Grams, 150.0f);
    EXPECT_EQ(Row(1).PricePerKg, 40.0f);
    EXPECT_FALSE(s().Doc.Pos.Modified);
  }
  EXPECT_EQ(StoredPriceOf("1"), "40");
}

TEST_F(MealEditingTest, LeavingAnEditedCellAppliesItAndKeepsWhereTheUserWent) {
  Add("1");
  Add("2");
  // Typed into row 1's count, then the user went to row 2's grams.
  SelectCell(s().Doc, 2, 3);
  EXPECT_TRUE(LeaveEditedCell(s(), 1, 1, "2"));
  EXPECT_EQ(Row(1).Grams, 300.0f);
  EXPECT_EQ(s().Doc.Pos.CurrentRow, 2);
  EXPECT_EQ(s().Doc.Pos.CurrentCol, 3);
  // The same messages as Enter; refused text leaves the edited cell current.
  f.dialogs.messages.clear();
  EXPECT_FALSE(LeaveEditedCell(s(), 1, 4, "tio"));
  EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"'tio' \xE4r inte ett tal."});
  EXPECT_EQ(s().Doc.Pos.CurrentRow, 1);
  EXPECT_EQ(s().Doc.Pos.CurrentCol, 4);
  SelectCell(s().Doc, 2, 0);
  EXPECT_TRUE(LeaveEditedCell(s(), 1, 0, "Ost"));
  EXPECT_EQ(f.dialogs.messages.back(), "Du kan inte \xE4ndra i denna kolumn");
  EXPECT_EQ(Row(1).Name, "Havregryn");
}

TEST_F(MealEditingTest, EnterInNameOrUnitIsRefused) {
  Add("1");
  for (int col : {0, 2}) {
    f.dialogs.messages.clear();
    f.sink.Clear();
    Enter(1, col, "x");
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"Du kan inte \xE4ndra i denna kolumn"});
    EXPECT_EQ(f.sink.Recalculations(), 1);
    EXPECT_EQ(Row(1).Grams, 150.0f);
  }
}

TEST_F(MealEditingTest, PriceIsWrittenThroughToTheFoodTable) {
  Add("2");
  s().Doc.Pos.Modified = false;
  Enter(1, 4, "12,50");
  EXPECT_FLOAT_EQ(Row(1).PricePerKg, 12.5f);
  EXPECT_TRUE(s().Doc.Pos.Modified);  // the plan's price changed: the calculation is unsaved
  EXPECT_TRUE(f.dialogs.messages.empty());
  EXPECT_EQ(StoredPrice(f.dir.path(), "2"), "12,50");
  EXPECT_FLOAT_EQ(s().Analysis.Totals().MealPrice[0][0], 0.125f);
  // The next time the food is added it carries the new price.
  Add("2");
  EXPECT_FLOAT_EQ(Row(2).PricePerKg, 12.5f);
}

TEST_F(MealEditingTest, PricesLockedRefusesThePriceColumn) {
  Add("1");
  s().Person.Settings.PricesLocked = true;
  f.sink.Clear();
  Enter(1, 4, "99");
  EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"Du kan inte \xE4ndra i denna kolumn"});
  EXPECT_EQ(Row(1).PricePerKg, 40.0f);
  EXPECT_EQ(f.sink.Recalculations(), 0);
  EXPECT_EQ(StoredPrice(f.dir.path(), "1"), "40");
}

TEST_F(MealEditingTest, AFailedPriceWriteIsReportedOnceAndChangesOnlyThePlanAfterwards) {
  Add("1");
  Add("2");
  ASSERT_EQ(sqlite3_exec(s().Ref.Foods->Handle(),
                         "CREATE TRIGGER refuse BEFORE UPDATE ON nvbase100 "
                         "BEGIN SELECT RAISE(ABORT, 'read-only'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  Enter(1, 4, "55");
  EXPECT_EQ(f.dialogs.messages,
            std::vector<std::string>{"Priserna \xE4ndras endast tempor\xE4rt."});
  EXPECT_FALSE(s().Doc.PriceWriteThrough);
  EXPECT_EQ(Row(1).PricePerKg, 55.0f);
  Enter(2, 4, "66");
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(Row(2).PricePerKg, 66.0f);
  EXPECT_EQ(StoredPrice(f.dir.path(), "1"), "40");
  EXPECT_EQ(StoredPrice(f.dir.path(), "2"), "80,50");
}

TEST_F(MealEditingTest, UnitChoicesListTheAlternativeUnits) {
  Add("1");
  Add("3");
  SelectCell(s().Doc, 2, 3);
  const auto items = ShowUnitChoices(s(), 1);
  EXPECT_EQ(items, (std::vector<std::string>{"Havregryn", "120 g/port", "60  g/dl", "9   g/msk",
                                             "3   g/tsk"}));
  EXPECT_EQ(s().Doc.Pos.CurrentRow, 1);
  EXPECT_EQ(ShowUnitChoices(s(), 2), (std::vector<std::string>{"Vatten", "1200 g/kg"}));
  // The header row or no row at all lists nothing.
  EXPECT_TRUE(ShowUnitChoices(s(), 0).empty());
  EXPECT_TRUE(ShowUnitChoices(s(), 30).empty());
}

TEST_F(MealEditingTest, ChoosingAUnitSetsOneOfIt) {
  Add("1");
  s().Doc.Pos.Modified = false;
  ShowUnitChoices(s(), 1);
  f.sink.Clear();
  ChooseUnit(s(), 3);  // msk
  EXPECT_EQ(Row(1).Unit, "msk");
  EXPECT_EQ(Row(1).UnitGrams, 9.0f);
  EXPECT_EQ(Row(1).Grams, 9.0f);
  EXPECT_EQ(s().Doc.Pos.CurrentCol, 1);
  EXPECT_TRUE(s().Doc.Pos.Modified);  // the unit is saved with the calculation
  EXPECT_EQ(f.sink.Recalculations(), 1);
  EXPECT_TRUE(f.sink.Saw("FocusGrid"));
  EXPECT_TRUE(f.sink.Saw("HideUnitList"));

  ShowUnitChoices(s(), 1);
  ChooseUnit(s(), 1);  // the rounded grams of an alternative unit of 120.4 g
  EXPECT_EQ(Row(1).Unit, "port");
  EXPECT_EQ(Row(1).UnitGrams, 120.0f);

  // The name item changes nothing but hides the list.
  ShowUnitChoices(s(), 1);
  f.sink.Clear();
  ChooseUnit(s(), 0);
  EXPECT_EQ(Row(1).Unit, "port");
  EXPECT_EQ(f.sink.calls, std::vector<std::string>{"HideUnitList"});
}

TEST_F(MealEditingTest, IncreaseAndDecrease) {
  Add("4");  // 100 g a unit
  Row(1).Grams = 150.0f;
  DecreaseAmount(s());
  EXPECT_FLOAT_EQ(Row(1).Grams, 140.0f);
  IncreaseAmount(s());
  IncreaseAmount(s());
  EXPECT_FLOAT_EQ(Row(1).Grams, 160.0f);
  EXPECT_TRUE(f.dialogs.questions.empty());

  // At or below one step "Minska" asks before it removes the row.
  Row(1).Grams = 10.0f;
  f.dialogs.answers = {Answer::No};
  DecreaseAmount(s());
  EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{"Vill du ta bort denna rad?"});
  EXPECT_EQ(Row(1).Grams, 10.0f);
  f.dialogs.answers = {Answer::Yes};
  DecreaseAmount(s());
  EXPECT_TRUE(IsEmptyRow(Row(1)));

  // A unit of 0 grams: "Öka" changes nothing but still marks the plan as changed.
  Add("3");
  Row(1).Grams = 5.0f;
  s().Doc.Pos.Modified = false;
  IncreaseAmount(s());
  EXPECT_EQ(Row(1).Grams, 5.0f);
  EXPECT_TRUE(s().Doc.Pos.Modified);
}

TEST_F(MealEditingTest, RowCommandsBeforeAnyRowIsSelectedActOnRowOne) {
  // A meal put in place without selecting a row (as a load does).
  Add("1");
  Add("2");
  s().Doc.Pos.CurrentRow = 0;
  s().Doc.Pos.CurrentCol = 0;
  s().Doc.Plan.Row(0, 0, 0) = Row(2);  // row 0 holds a food: never touched
  IncreaseAmount(s());
  EXPECT_FLOAT_EQ(Row(1).Grams, 165.0f);
  SelectCell(s().Doc, 0, 3);  // the header cannot be selected
  EXPECT_EQ(s().Doc.Pos.CurrentRow, 0);
  RemoveCurrentRow(s());
  EXPECT_EQ(Row(1).Code, "2");
  EXPECT_TRUE(IsEmptyRow(Row(2)));
  EXPECT_EQ(s().Doc.Plan.Row(0, 0, 0).Code, "2");
  EXPECT_TRUE(s().Doc.Pos.Modified);
}

TEST_F(MealEditingTest, RemoveRowClosesTheGap) {
  Add("1");
  Add("2");
  Add("4");
  SelectCell(s().Doc, 2, 0);
  RemoveCurrentRow(s());
  EXPECT_EQ(Row(1).Code, "1");
  EXPECT_EQ(Row(2).Code, "4");
  EXPECT_TRUE(IsEmptyRow(Row(3)));
  EXPECT_TRUE(f.dialogs.questions.empty());
}

TEST_F(MealEditingTest, DayMealCopyAndPaste) {
  Add("1");
  CopyMeal(s());
  EXPECT_EQ(f.dialogs.messages,
            std::vector<std::string>{
                "M\xE5ltiden \xE4r nu lagrad och kan klistras in i en annan m\xE5ltid."});
  f.sink.Clear();
  SelectDay(s(), 2);
  EXPECT_EQ(s().Doc.Pos.CurrentDay, 2);
  std::vector<std::string> expected = kRefreshSteps;
  expected.push_back("RefreshMealGrid");
  EXPECT_EQ(f.sink.calls, expected);

  SelectMeal(s(), 3);
  EXPECT_EQ(s().Doc.Pos.CurrentMeal, 3);
  EXPECT_EQ(s().Doc.Pos.CurrentMealName, "Mellanm\xE5l");
  s().Doc.Pos.Modified = false;
  PasteMeal(s());
  EXPECT_EQ(s().Doc.Plan.Row(2, 3, 1).Code, "1");
  EXPECT_TRUE(s().Doc.Pos.Modified);  // a paste changes what a save writes
  EXPECT_FLOAT_EQ(s().Analysis.Totals().DaySum[2][Slot(nutrient::Protein)], 5.1f);

  SelectDay(s(), 7);  // no such day
  SelectMeal(s(), -1);
  EXPECT_EQ(s().Doc.Pos.CurrentDay, 2);
  EXPECT_EQ(s().Doc.Pos.CurrentMeal, 3);
}

TEST_F(MealEditingTest, NewCalculationAsksAboutUnsavedChanges) {
  Add("1");
  SelectDay(s(), 3);
  SelectMeal(s(), 2);
  f.dialogs.answers = {Answer::Cancel};
  NewCalculationCommand(s());
  ASSERT_EQ(f.dialogs.questions.size(), 1u);
  EXPECT_EQ(f.dialogs.questions[0],
            "Vill du spara p\xE5g\xE5"
            "ende ber\xE4kning innan ny startas?");
  EXPECT_EQ(s().Doc.Plan.Row(0, 0, 1).Code, "1");
  EXPECT_EQ(s().Doc.Pos.CurrentDay, 3);

  // Yes runs the save dialog; cancelling it keeps the work the user wanted saved.
  f.dialogs.answers = {Answer::Yes};
  NewCalculationCommand(s());
  EXPECT_EQ(f.dialogs.fileTitles.size(), 1u);
  EXPECT_EQ(s().Doc.Plan.Row(0, 0, 1).Code, "1");
  EXPECT_TRUE(s().Doc.Pos.Modified);

  // Yes and a name: saved, then a new calculation.
  f.dialogs.answers = {Answer::Yes};
  f.dialogs.files = {f.dir / "vecka.dkal"};
  f.sink.Clear();
  NewCalculationCommand(s());
  EXPECT_TRUE(std::filesystem::exists(f.dir / "vecka.dkal"));
  EXPECT_TRUE(IsEmptyRow(s().Doc.Plan.Row(0, 0, 1)));
  EXPECT_EQ(s().Doc.Pos.CurrentDay, 0);
  EXPECT_EQ(s().Doc.Pos.CurrentMeal, 0);
  EXPECT_EQ(s().Doc.Pos.CurrentMealName, "Frukost");
  EXPECT_FALSE(s().Doc.Pos.Modified);
  EXPECT_EQ(s().Doc.Title(), s().Person.Norm.PersonText);
  EXPECT_EQ(f.sink.Recalculations(), 1);

  // Nothing unsaved: no question.
  NewCalculationCommand(s());
  EXPECT_EQ(f.dialogs.questions.size(), 3u);
}

TEST_F(MealEditingTest, RecalculateRefreshesTheViewsInOrder) {
  GridLeftClick(s());
  std::vector<std::string> expected = kRefreshSteps;
  expected.push_back("HideUnitList");
  EXPECT_EQ(f.sink.calls, expected);
}

}  // namespace
}  // namespace nv
