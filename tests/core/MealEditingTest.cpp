/*
 * Tests meal editing through a session that test::Fixture starts on a food table written in SetUp.
 * The editing covers adding foods by code, typing into the count, grams and price columns,
 * choosing units, stepping amounts up and down, removing rows, copying and pasting meals, and
 * starting a new calculation. Each test acts through s().Doc, the plan, or through the command
 * functions. It then checks the rows, f.notices (change notices and recalculation count),
 * f.dialogs (messages shown, questions asked, answers queued beforehand) and s().Modified().
 * Saved() marks the history as saved, so a later true from Modified() proves that this step made
 * the calculation unsaved.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "Fixture.h"
#include "PlanCommands.h"
#include "core/analysis/MealGridView.h"
#include "core/app/CalculationCommands.h"
#include "core/plan/MealEditing.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;

namespace {

std::string StoredPrice(const std::filesystem::path& dir, const std::string& code) {
  auto foods = TableStore::Open(dir, "nvbase100").value();
  if (!foods || !foods->FindKey(code)) return "<none>";
  return foods->TextByName("kgpris");
}

// The answer for columns that take no typing: name (0), unit (2), and price while prices are
// locked. The entry is not refused with it.
const std::string kReadOnlyColumn = "Du kan inte \xE4ndra i denna kolumn";

class MealEditingTest : public ::testing::Test {
 protected:
  test::Fixture f;

  // Four foods with their code, name, group, unit, grams of one unit and price per kg, then values
  // by field and alternative units with their grams. Food 2's price has a decimal comma, water has
  // a 0-gram unit and no price, and bread has no alternative units.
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
    // Start's own messages and notices are dropped, so each test counts only what it caused.
    f.dialogs.messages.clear();
    f.notices.Clear();
  }

  Session& s() { return f.s(); }
  std::string StoredPriceOf(const std::string& code) { return StoredPrice(f.dir.path(), code); }
  // Rows are addressed within the day and meal selected at the time of the call.
  PlanCell Cell(int r) { return s().Doc.CellAt(r); }
  const TMealRow& Row(int r) { return s().Doc.Row(Cell(r)); }

  // A failed addition fails the test, naming the code, and returns a default PlanCell so that the
  // test can go on.
  PlanCell Add(const std::string& code, int row = 0, bool insert = false) {
    const Result<PlanCell> added = test::AddByCode(s(), code, row, insert);
    EXPECT_TRUE(added) << code;
    return added ? *added : PlanCell{};
  }
  // The returned CellEntry says whether the text was refused and which message goes with it.
  CellEntry Enter(int row, int col, const std::string& text) {
    return test::TypeInCell(s(), row, col, text);
  }
  // As after a save: what follows is what makes the calculation unsaved.
  void Saved() { s().History.MarkSaved(); }
};

// A new row gets one unit of the food: food 1's 150-gram unit gives 150 g.
TEST_F(MealEditingTest, AddFoodFillsTheFirstEmptyRowWithOneUnit) {
  EXPECT_EQ(Add("1"), (PlanCell{0, 0, 1}));
  EXPECT_EQ(Add("2"), (PlanCell{0, 0, 2}));
  EXPECT_EQ(Row(1).Code, "1");
  EXPECT_EQ(Row(1).Name, "Havregryn");
  EXPECT_EQ(Row(1).Unit, "port");
  EXPECT_EQ(Row(1).Grams, 150.0f);
  EXPECT_EQ(Row(1).PricePerKg, 40.0f);
  EXPECT_EQ(Row(2).Code, "2");
  EXPECT_EQ(Row(2).Grams, 10.0f);
  EXPECT_FLOAT_EQ(Row(2).PricePerKg, 80.5f);  // a decimal comma in the table
  EXPECT_TRUE(s().Modified());
  // Each addition is told once, with the row it went into (where the grid's cursor goes).
  ASSERT_EQ(f.notices.changes.size(), 2u);
  EXPECT_EQ(f.notices.changes[1].Cell, (PlanCell{0, 0, 2}));
  EXPECT_TRUE(f.notices.changes[1].MealChanged(0, 0));
  EXPECT_EQ(f.notices.changes[1].Meals.count(), 1u);
  // Two additions give two recalculations.
  EXPECT_EQ(f.notices.Recalculations(), 2);
  // Food 1 has 3.4 in field 19 and the row holds 150 g: 3.4 × 150 / 100 = 5.1 of protein for the
  // meal.
  EXPECT_FLOAT_EQ(s().Analysis.Totals().MealSum[0][0][Slot(nutrient::Protein)], 5.1f);
  // Row 1 holds 150 g of a 150-gram unit, so one unit, shown to one decimal with ',' as the
  // separator.
  EXPECT_EQ(MealGridTexts(s().Analysis, s().Doc, ',').Cells[1][colCount], "1,0");
}

// 29 additions fill rows 1 to 29. The 30th goes into row 29 and replaces food 1 there, while row
// 28 keeps it.
TEST_F(MealEditingTest, AddFoodToAFullMealReplacesRow29) {
  for (int i = 0; i < 29; ++i) Add("1");
  EXPECT_EQ(Add("2"), (PlanCell{0, 0, 29}));
  EXPECT_EQ(Row(28).Code, "1");
  EXPECT_EQ(Row(29).Code, "2");
}

// Rows 1 to 8 hold 1 to 8 g. Inserting at row 5 shifts the old rows 5 to 8 down one, so row r then
// holds r − 1 g, for example row 9 holds 8 g, and row 10 stays empty.
TEST_F(MealEditingTest, DropInsertsAtTheRowUnderIt) {
  for (int i = 1; i <= 8; ++i) {
    Add("1");
    ASSERT_TRUE(s().Doc.SetGrams(Cell(i), i));  // tells the rows apart
  }
  EXPECT_EQ(Add("2", 5, true), (PlanCell{0, 0, 5}));
  EXPECT_EQ(Row(5).Code, "2");
  EXPECT_EQ(Row(5).Grams, 10.0f);
  for (int r = 6; r <= 9; ++r) EXPECT_EQ(Row(r).Grams, static_cast<float>(r - 1)) << r;
  EXPECT_EQ(Row(4).Grams, 4.0f);
  EXPECT_TRUE(IsEmptyRow(Row(10)));
}

// The error text goes back in the Result and no dialog shows it. Rows -1 and 30 fail with an empty
// error text.
TEST_F(MealEditingTest, AddFoodWithAnUnknownCodeOrOutsideTheRows) {
  Add("1");
  Add("2");
  const PlanMeal meal = s().Doc.Meal(0, 0);
  f.notices.Clear();
  const Result<PlanCell> unknown = test::AddByCode(s(), "999", 1, true);
  ASSERT_FALSE(unknown);
  // The message is the caller's to show.
  EXPECT_EQ(unknown.error(), "Livsmedel med nr 999 finns ej.");
  EXPECT_TRUE(f.dialogs.messages.empty());
  // A food that is not found moves nothing: no row is there twice.
  EXPECT_TRUE(s().Doc.Meal(0, 0) == meal);
  EXPECT_TRUE(IsEmptyRow(Row(3)));
  // The header row and rows past the meal take no food, and say nothing.
  for (int row : {-1, 30}) {
    const Result<PlanCell> outside = test::AddByCode(s(), "1", row, false);
    ASSERT_FALSE(outside) << row;
    EXPECT_EQ(outside.error(), "") << row;
  }
  EXPECT_TRUE(s().Doc.Meal(0, 0) == meal);
  EXPECT_TRUE(f.notices.changes.empty());
}

// Column 1 takes a count of units and column 3 takes grams. For example, "1,5" in column 1 for
// bread gives 1.5 × 100 = 150 g. A comma or a point, surrounding spaces, "-" and empty text are
// each read as shown, and the last two give 0.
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
    // Setup runs again so that Add puts each case's food into row 1, which the checks on Row(1)
    // need.
    SetUp();
    Add(c.code);
    Saved();
    f.notices.Clear();
    const CellEntry e = Enter(1, c.col, c.text);
    EXPECT_FALSE(e.Refused) << c.text;
    EXPECT_EQ(e.Message, "") << c.text;
    EXPECT_EQ(Row(1).UnitGrams, c.unitGrams) << c.text;
    EXPECT_FLOAT_EQ(Row(1).Grams, c.grams) << c.col << " " << c.text;
    // A unit without grams has no amount to change: the water stays at 0 g, unchanged.
    const bool changed = c.unitGrams > 0;
    EXPECT_EQ(s().Modified(), changed) << c.text;
    EXPECT_EQ(f.notices.Recalculations(), changed ? 1 : 0) << c.text;
  }
}

// Only one plain number is taken in count, grams and price. A unit word, a fraction or two decimal
// commas are refused with the text quoted back, and the row, the saved state, the notices and the
// stored price all stay as they were.
TEST_F(MealEditingTest, TypedTextThatIsNotANumberIsRefused) {
  Add("1");
  for (int col : {1, 3, 4}) {
    for (const char* typed : {"abc", "2 st", "2 dl", "1/2", "1,5,1"}) {
      Saved();
      f.notices.Clear();
      const CellEntry e = Enter(1, col, typed);
      EXPECT_TRUE(e.Refused) << col << " " << typed;
      EXPECT_EQ(e.Message, "'" + std::string(typed) + "' \xE4r inte ett tal.");
      EXPECT_EQ(Row(1).Grams, 150.0f);
      EXPECT_EQ(Row(1).PricePerKg, 40.0f);
      EXPECT_FALSE(s().Modified());
      EXPECT_TRUE(f.notices.changes.empty());
    }
  }
  EXPECT_TRUE(f.dialogs.messages.empty());
  EXPECT_EQ(StoredPriceOf("1"), "40");
}

// Grams must lie in 0 to 100 000 and price in 0 to 1 000 000 kr/kg. A count is checked by the
// grams it gives: 1000 × 150 g = 150 000 g, so it gets the grams message.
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
    Saved();
    const CellEntry e = Enter(1, c.col, c.typed);
    EXPECT_TRUE(e.Refused) << c.col << " " << c.typed;
    EXPECT_EQ(e.Message, c.message) << c.typed;
    EXPECT_EQ(Row(1).Grams, 150.0f);
    EXPECT_EQ(Row(1).PricePerKg, 40.0f);
    EXPECT_FALSE(s().Modified());
  }
  EXPECT_EQ(StoredPriceOf("1"), "40");
}

// EnterInCell takes the PlanCell captured before the selection moved, so the entry lands in day 0,
// meal 0, row 1 and the selection stays on day 2, meal 3. Row 1 of the selected meal stays empty.
TEST_F(MealEditingTest, ACellIsTakenIntoItsOwnMealWhereverTheUserWent) {
  Add("1");
  Add("2");
  // Typed into breakfast's row 1, handed over after the user went to another day and meal.
  const PlanCell typedIn = Cell(1);
  s().Doc.SelectDay(2);
  s().Doc.SelectMeal(3);
  CellEntry e = EnterInCell(s(), typedIn, 1, "2");
  EXPECT_FALSE(e.Refused);
  EXPECT_EQ(s().Doc.Row(typedIn).Grams, 300.0f);
  EXPECT_TRUE(IsEmptyRow(Row(1)));
  EXPECT_EQ(s().Doc.Day(), 2);
  EXPECT_EQ(s().Doc.Meal(), 3);
  // The same answers as Enter.
  e = EnterInCell(s(), typedIn, 4, "tio");
  EXPECT_TRUE(e.Refused);
  EXPECT_EQ(e.Message, "'tio' \xE4r inte ett tal.");
  e = EnterInCell(s(), typedIn, 0, "Ost");
  EXPECT_FALSE(e.Refused);
  EXPECT_EQ(e.Message, kReadOnlyColumn);
  EXPECT_EQ(s().Doc.Row(typedIn).Name, "Havregryn");
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST_F(MealEditingTest, EnterInNameOrUnitIsRefused) {
  Add("1");
  for (int col : {0, 2}) {
    f.notices.Clear();
    const CellEntry e = Enter(1, col, "x");
    EXPECT_FALSE(e.Refused);  // nothing to type again: the cell shows what it held
    EXPECT_EQ(e.Message, kReadOnlyColumn);
    EXPECT_TRUE(f.notices.changes.empty());
    EXPECT_EQ(Row(1).Grams, 150.0f);
    EXPECT_EQ(Row(1).Name, "Havregryn");
  }
}

// The typed text is stored in the food table as typed. The meal's price follows from food 2's 10
// g: 0.010 kg × 12.5 kr/kg = 0.125.
TEST_F(MealEditingTest, PriceIsWrittenThroughToTheFoodTable) {
  Add("2");
  Saved();
  const CellEntry e = Enter(1, 4, "12,50");
  EXPECT_FALSE(e.Refused);
  EXPECT_EQ(e.Message, "");
  EXPECT_FLOAT_EQ(Row(1).PricePerKg, 12.5f);
  EXPECT_TRUE(s().Modified());  // the plan's price changed: the calculation is unsaved
  EXPECT_EQ(StoredPrice(f.dir.path(), "2"), "12,50");
  EXPECT_FLOAT_EQ(s().Analysis.Totals().MealPrice[0][0], 0.125f);
  // The next time the food is added it carries the new price.
  Add("2");
  EXPECT_FLOAT_EQ(Row(2).PricePerKg, 12.5f);
}

// Locking prices in the person's settings makes the price column read-only, with nothing changed
// in the plan or the table.
TEST_F(MealEditingTest, PricesLockedRefusesThePriceColumn) {
  Add("1");
  TCalcSettings locked = s().Person.Settings();
  locked.PricesLocked = true;
  s().Person.SetSettings(locked);
  f.notices.Clear();
  const CellEntry e = Enter(1, 4, "99");
  EXPECT_EQ(e.Message, kReadOnlyColumn);
  EXPECT_EQ(Row(1).PricePerKg, 40.0f);
  EXPECT_TRUE(f.notices.changes.empty());
  EXPECT_EQ(StoredPrice(f.dir.path(), "1"), "40");
}

// The trigger aborts every update of the food table, so the first price write fails. The plan
// still takes 55 and the message comes once, as PriceWriteThrough turns false. The second entry
// brings no message, and both stored prices keep their old text.
TEST_F(MealEditingTest, AFailedPriceWriteIsReportedOnceAndChangesOnlyThePlanAfterwards) {
  Add("1");
  Add("2");
  ASSERT_EQ(sqlite3_exec(s().Ref.Foods->Handle(),
                         "CREATE TRIGGER refuse BEFORE UPDATE ON nvbase100 "
                         "BEGIN SELECT RAISE(ABORT, 'read-only'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  CellEntry e = Enter(1, 4, "55");
  EXPECT_FALSE(e.Refused);  // the plan took it
  EXPECT_EQ(e.Message, "Priserna \xE4ndras endast tempor\xE4rt.");
  EXPECT_FALSE(s().Doc.PriceWriteThrough);
  EXPECT_EQ(Row(1).PricePerKg, 55.0f);
  e = Enter(2, 4, "66");
  EXPECT_FALSE(e.Refused);
  EXPECT_EQ(e.Message, "");
  EXPECT_EQ(Row(2).PricePerKg, 66.0f);
  EXPECT_EQ(StoredPrice(f.dir.path(), "1"), "40");
  EXPECT_EQ(StoredPrice(f.dir.path(), "2"), "80,50");
}

// Keeps only the display text of each choice, in order.
std::vector<std::string> Texts(const std::vector<UnitChoice>& choices) {
  std::vector<std::string> texts;
  for (const UnitChoice& c : choices) texts.push_back(c.Text);
  return texts;
}

TEST_F(MealEditingTest, UnitChoicesListTheAlternativeUnits) {
  Add("1");
  Add("3");
  const auto items = UnitChoices(Row(1));
  EXPECT_EQ(Texts(items), (std::vector<std::string>{"Havregryn", "120 g/port", "60  g/dl",
                                                    "9   g/msk", "3   g/tsk"}));
  // The name item is no unit.
  EXPECT_EQ(items[0].Unit, "");
  EXPECT_EQ(items[0].Grams, 0.0f);
  EXPECT_EQ(Texts(UnitChoices(Row(2))), (std::vector<std::string>{"Vatten", "1200 g/kg"}));
}

// Choosing an item sets the unit, its grams and an amount of exactly one unit. Choice 3 is msk at
// 9 g, so the row gets 9 g. The change is told once for this cell.
TEST_F(MealEditingTest, ChoosingAUnitSetsOneOfIt) {
  Add("1");
  Saved();
  f.notices.Clear();
  auto choices = UnitChoices(Row(1));
  s().Doc.SetUnit(Cell(1), choices[3].Unit, choices[3].Grams);  // msk
  EXPECT_EQ(Row(1).Unit, "msk");
  EXPECT_EQ(Row(1).UnitGrams, 9.0f);
  EXPECT_EQ(Row(1).Grams, 9.0f);
  EXPECT_TRUE(s().Modified());  // the unit is saved with the calculation
  EXPECT_EQ(f.notices.Recalculations(), 1);
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_EQ(f.notices.changes[0].Cell, Cell(1));

  choices = UnitChoices(Row(1));
  s().Doc.SetUnit(Cell(1), choices[1].Unit, choices[1].Grams);
  // The rounded grams of an alternative unit of 120.4 g.
  EXPECT_EQ(Row(1).Unit, "port");
  EXPECT_EQ(Row(1).UnitGrams, 120.0f);
  EXPECT_EQ(Row(1).Grams, 120.0f);
}

// For bread's 100-gram unit each step is 10 g: 150 − 10 = 140, then + 20 = 160. For food 1's
// 150-gram unit one step is 15 g. Both fit a step of a tenth of the unit.
TEST_F(MealEditingTest, IncreaseAndDecrease) {
  Add("4");  // 100 g a unit
  ASSERT_TRUE(s().Doc.SetGrams(Cell(1), 150));
  DecreaseAmount(s(), Cell(1));
  EXPECT_FLOAT_EQ(Row(1).Grams, 140.0f);
  s().Doc.Increase(Cell(1));
  s().Doc.Increase(Cell(1));
  EXPECT_FLOAT_EQ(Row(1).Grams, 160.0f);
  EXPECT_TRUE(f.dialogs.questions.empty());

  // "Öka" stops where typing does: a calculation saved past it would lose the row.
  ASSERT_TRUE(s().Doc.SetGrams(Cell(1), 99'995));
  Saved();
  f.dialogs.messages.clear();
  // 99 995 + 10 would pass 100 000, so nothing changes and a message is shown. From 99 990 the
  // step reaches exactly 100 000, which is allowed.
  IncreaseAmount(s(), Cell(1));
  EXPECT_EQ(f.dialogs.messages,
            std::vector<std::string>{"Mängden måste ligga mellan 0 och 100 000 g."_w});
  EXPECT_EQ(Row(1).Grams, 99'995.0f);
  EXPECT_FALSE(s().Modified());
  ASSERT_TRUE(s().Doc.SetGrams(Cell(1), 99'990));
  IncreaseAmount(s(), Cell(1));
  EXPECT_EQ(Row(1).Grams, 100'000.0f);
  ASSERT_TRUE(s().Doc.SetGrams(Cell(1), 150));

  // At or below one step "Minska" asks before it removes the row.
  ASSERT_TRUE(s().Doc.SetGrams(Cell(1), 10));
  // At 10 g a decrease would empty bread's row, so the user is asked, with No as the default. No
  // keeps the row and Yes empties it.
  f.dialogs.answers = {Answer::No};
  DecreaseAmount(s(), Cell(1));
  EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{"Vill du ta bort denna rad?"});
  EXPECT_EQ(f.dialogs.defaults, std::vector<Answer>{Answer::No});
  EXPECT_EQ(Row(1).Grams, 10.0f);
  f.dialogs.answers = {Answer::Yes};
  DecreaseAmount(s(), Cell(1));
  EXPECT_TRUE(IsEmptyRow(Row(1)));

  // A unit of 0 grams: "Öka" changes nothing, and nothing is unsaved by it.
  Add("3");
  ASSERT_TRUE(s().Doc.SetGrams(Cell(1), 5));
  Saved();
  const std::size_t steps = s().History.UndoCount();
  s().Doc.Increase(Cell(1));
  EXPECT_EQ(Row(1).Grams, 5.0f);
  EXPECT_FALSE(s().Modified());
  EXPECT_EQ(s().History.UndoCount(), steps);
}

TEST_F(MealEditingTest, RowCommandsNeverTouchTheHeaderRow) {
  // A meal whose row 0 holds a food (as a first-generation file can leave it).
  Add("1");
  Add("2");
  PlanMeal meal = s().Doc.Meal(0, 0);
  // Copies food 2 into the header row 0. The row commands on Cell(0) then leave the whole meal
  // untouched, even though Decrease and SetGrams report true and Enter gives no message.
  meal[0] = meal[2];
  s().Doc.SetMeal(0, 0, meal);
  Saved();
  const PlanMeal before = s().Doc.Meal(0, 0);
  f.notices.Clear();
  s().Doc.Increase(Cell(0));
  EXPECT_TRUE(s().Doc.Decrease(Cell(0)));  // nothing to decrease, nothing to remove
  s().Doc.RemoveRow(Cell(0));
  EXPECT_TRUE(s().Doc.SetGrams(Cell(0), 50));
  EXPECT_EQ(Enter(0, 3, "50").Message, "");
  EXPECT_TRUE(s().Doc.Meal(0, 0) == before);
  EXPECT_FALSE(s().Modified());
  EXPECT_TRUE(f.notices.changes.empty());

  // Row 1 is a row like the others.
  s().Doc.Increase(Cell(1));
  EXPECT_FLOAT_EQ(Row(1).Grams, 165.0f);
  // Removing row 1 moves food 2 up from row 2. Row 0 keeps its copy of food 2.
  s().Doc.RemoveRow(Cell(1));
  EXPECT_EQ(Row(1).Code, "2");
  EXPECT_TRUE(IsEmptyRow(Row(2)));
  EXPECT_EQ(s().Doc.Row(Cell(0)).Code, "2");
  EXPECT_TRUE(s().Modified());
}

TEST_F(MealEditingTest, RemoveRowClosesTheGap) {
  Add("1");
  Add("2");
  Add("4");
  // The rows below the removed one move up one, and no question is asked.
  s().Doc.RemoveRow(Cell(2));
  EXPECT_EQ(Row(1).Code, "1");
  EXPECT_EQ(Row(2).Code, "4");
  EXPECT_TRUE(IsEmptyRow(Row(3)));
  EXPECT_TRUE(f.dialogs.questions.empty());
}

TEST_F(MealEditingTest, DayMealCopyAndPaste) {
  Add("1");
  // CopyMeal stores the selected meal (day 0, meal 0) and tells the user so. PasteMeal later
  // writes it into another day and meal.
  CopyMeal(s());
  EXPECT_EQ(f.dialogs.messages,
            std::vector<std::string>{
                "M\xE5ltiden \xE4r nu lagrad och kan klistras in i en annan m\xE5ltid."});
  f.notices.Clear();
  s().Doc.SelectDay(2);
  EXPECT_EQ(s().Doc.Day(), 2);
  // Another day is shown: the views hear of it, the totals stay as they are.
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_TRUE(f.notices.changes[0].Focus);
  EXPECT_FALSE(f.notices.changes[0].ChangesTotals());

  s().Doc.SelectMeal(3);
  EXPECT_EQ(s().Doc.Meal(), 3);
  EXPECT_EQ(s().Doc.MealName(), "Mellanm\xE5l");
  Saved();
  s().Doc.PasteMeal(2, 3);
  EXPECT_EQ(s().Doc.Row({2, 3, 1}).Code, "1");
  EXPECT_TRUE(s().Modified());  // a paste changes what a save writes
  // Day 2 now has the copied 150 g of food 1, so its protein is the same 5.1 as breakfast's.
  EXPECT_FLOAT_EQ(s().Analysis.Totals().DaySum[2][Slot(nutrient::Protein)], 5.1f);

  f.notices.Clear();
  // Day 7 and meal -1 are out of range. Both selections are ignored, with no notice.
  s().Doc.SelectDay(7);  // no such day
  s().Doc.SelectMeal(-1);
  EXPECT_EQ(s().Doc.Day(), 2);
  EXPECT_EQ(s().Doc.Meal(), 3);
  EXPECT_TRUE(f.notices.changes.empty());
}

TEST_F(MealEditingTest, NewCalculationAsksAboutUnsavedChanges) {
  Add("1");
  s().Doc.SelectDay(3);
  s().Doc.SelectMeal(2);
  // Cancel leaves the plan and the selected day as they were.
  f.dialogs.answers = {Answer::Cancel};
  EXPECT_FALSE(NewCalculation(s()));
  ASSERT_EQ(f.dialogs.questions.size(), 1u);
  EXPECT_EQ(f.dialogs.questions[0],
            "Vill du spara p\xE5g\xE5"
            "ende ber\xE4kning innan ny startas?");
  EXPECT_EQ(s().Doc.Row({0, 0, 1}).Code, "1");
  EXPECT_EQ(s().Doc.Day(), 3);

  // Yes runs the save dialog; cancelling it keeps the work the user wanted saved.
  f.dialogs.answers = {Answer::Yes};
  EXPECT_FALSE(NewCalculation(s()));
  EXPECT_EQ(f.dialogs.fileTitles.size(), 1u);
  EXPECT_EQ(s().Doc.Row({0, 0, 1}).Code, "1");
  EXPECT_TRUE(s().Modified());

  // Yes and a name: saved, then a new calculation.
  f.dialogs.answers = {Answer::Yes};
  f.dialogs.files = {f.dir / "vecka.dkal"};
  f.notices.Clear();
  EXPECT_TRUE(NewCalculation(s()));
  EXPECT_TRUE(std::filesystem::exists(f.dir / "vecka.dkal"));
  EXPECT_TRUE(IsEmptyRow(s().Doc.Row({0, 0, 1})));
  EXPECT_EQ(s().Doc.Day(), 0);
  EXPECT_EQ(s().Doc.Meal(), 0);
  EXPECT_EQ(s().Doc.MealName(), "Frukost");
  EXPECT_FALSE(s().Modified());
  EXPECT_EQ(s().Doc.Title(), s().Person.Norm().PersonText);
  EXPECT_EQ(f.notices.Recalculations(), 1);

  // Nothing unsaved: no question.
  EXPECT_TRUE(NewCalculation(s()));
  EXPECT_EQ(f.dialogs.questions.size(), 3u);
}

}  // namespace
}  // namespace nv
