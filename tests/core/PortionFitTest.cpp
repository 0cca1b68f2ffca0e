#include <gtest/gtest.h>

#include "ChangeLog.h"
#include "core/analysis/PortionFit.h"
#include "core/app/Session.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/text/Literal.h"

namespace nv::test {
namespace {
using namespace literals;

// Small plans whose best amounts can be worked out by hand.
class PortionFitTest : public ::testing::Test {
 protected:
  ScriptedDialogs dialogs;
  Session s{dialogs};
  ChangeLog notices;
  TCurrentNorm norm;
  TCalcSettings settings;

  void SetUp() override {
    s.Ref.Catalogue[nutrient::EnergyKj].ShortName = "Energi";
    s.Ref.Catalogue[nutrient::Protein].ShortName = "Protein";
    norm.Requirement.fill(0.0f);
    notices.Attach(s);
  }
  void Need(int n, float amount) { norm.Requirement[Slot(n)] = amount; }
  // A food of day 3, as a load leaves it: nothing to undo, nothing unsaved.
  void Put(int meal, int row, const std::string& code, float grams, std::map<int, float> per100) {
    TDietPlan plan = s.Doc.Plan();
    TMealRow& r = plan.Row(2, meal, row);
    r.Code = code;
    r.Name = "Mat " + code;
    r.Unit = "st";
    r.UnitGrams = 50.0f;
    r.Grams = grams;
    for (auto [n, v] : per100) r.Per100g[Slot(n)] = v;
    s.Doc.SetPlan(plan);
    s.History.Clear();
  }
  FitResult Fit(FitScope scope, std::vector<int> nutrients) {
    s.Doc.SelectDay(2);
    FitRequest r = FitRequestOf(s.Doc, scope);
    r.Nutrients = std::move(nutrients);
    return FitPortions(s.Doc.Plan(), norm, settings, s.Ref.Catalogue, r);
  }
  static std::vector<float> Proposed(const FitResult& r) {
    std::vector<float> out;
    for (const FitRow& row : r.Rows) out.push_back(row.Proposed);
    return out;
  }
};

TEST_F(PortionFitTest, EnergyAloneScalesToTheRequirementInWholeGrams) {
  Put(0, 1, "1", 100, {{nutrient::EnergyKj, 400}});
  Need(nutrient::EnergyKj, 600);
  const FitResult r = Fit(FitScope::Day, {});
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(Proposed(r), std::vector<float>{150});
  ASSERT_EQ(r.Nutrients.size(), 1u);
  EXPECT_NEAR(r.Nutrients[0].Today, 66.667, 1e-3);
  EXPECT_NEAR(r.Nutrients[0].Proposed, 100.0, 1e-9);
}

// No proposal past what a row may hold (100 000 g): a saved calculation would lose the row.
TEST_F(PortionFitTest, NoAmountPastWhatARowMayHold) {
  Put(0, 1, "1", 80'000, {{nutrient::EnergyKj, 1}});
  Need(nutrient::EnergyKj, 1200);
  FitResult r = Fit(FitScope::Day, {});
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Message, "Energi n\xE5r h\xF6gst 83 % av behovet inom gr\xE4nserna.");
  Need(nutrient::EnergyKj, 1000);
  r = Fit(FitScope::Day, {});
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(Proposed(r), std::vector<float>{100'000});
}

// Energy 10a + 4b = 2000 and protein 0.2b = 30 give b = 150 g and a = 140 g; a's missing
// protein value (below zero) counts as none.
TEST_F(PortionFitTest, EnergyAndProteinBothMet) {
  Put(0, 1, "1", 100, {{nutrient::EnergyKj, 1000}, {nutrient::Protein, -1}});
  Put(2, 4, "2", 100, {{nutrient::EnergyKj, 400}, {nutrient::Protein, 20}});
  Need(nutrient::EnergyKj, 2000);
  Need(nutrient::Protein, 30);
  const FitResult r = Fit(FitScope::Day, {nutrient::Protein});
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(Proposed(r), (std::vector<float>{140, 150}));
  ASSERT_EQ(r.Nutrients.size(), 2u);
  EXPECT_EQ(r.Nutrients[1].Number, nutrient::Protein);
  EXPECT_NEAR(r.Nutrients[1].Today, 100.0 * 20 / 30, 1e-9);
  EXPECT_NEAR(r.Nutrients[1].Proposed, 100.0, 1e-9);
  EXPECT_EQ(r.Rows[1].Meal, 2);
  EXPECT_EQ(r.Rows[1].Row, 4);
}

// When protein cannot reach 100 % it comes as close as the energy lets it: all of b's
// energy goes to protein. 10a + 4b = 2000 with a >= 50 leaves b <= 375 g, which its limit
// of 200 % (200 g) cuts to 200 g: protein 40 g of 60 g.
TEST_F(PortionFitTest, ANutrientComesAsCloseAsTheLimitsAllow) {
  Put(0, 1, "1", 100, {{nutrient::EnergyKj, 1000}});
  Put(0, 2, "2", 100, {{nutrient::EnergyKj, 400}, {nutrient::Protein, 20}});
  Need(nutrient::EnergyKj, 2000);
  Need(nutrient::Protein, 60);
  const FitResult r = Fit(FitScope::Day, {nutrient::Protein});
  ASSERT_TRUE(r.Ok) << r.Message;
  EXPECT_EQ(Proposed(r), (std::vector<float>{120, 200}));
  EXPECT_NEAR(r.Nutrients[1].Proposed, 100.0 * 40 / 60, 1e-9);
}

TEST_F(PortionFitTest, NoProposalNamesTheNutrientThatCannotBeReached) {
  struct Case {
    const char* what;
    float energyNeed, proteinNeed;
    int unreachable;
    std::string message;
  };
  // Today: a 100 g (1000 kJ), b 100 g (400 kJ, 40 g protein); each 50 to 200 g.
  const Case cases[] = {
      {"too little energy", 5000, 0, nutrient::EnergyKj,
       "Energi når högst 56 % av behovet inom gränserna."_w},
      {"too much energy", 500, 0, nutrient::EnergyKj,
       "Energi blir minst 140 % av behovet inom gränserna."_w},
      // b's 50 g give 20 g of protein, twice the 10 g allowed.
      {"protein over its limit", 1400, 10, nutrient::Protein,
       "Protein kan inte hållas under 115 % av behovet när energin är 100 %."_w},
  };
  Put(0, 1, "1", 100, {{nutrient::EnergyKj, 1000}});
  Put(0, 2, "2", 100, {{nutrient::EnergyKj, 400}, {nutrient::Protein, 40}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Need(nutrient::EnergyKj, c.energyNeed);
    Need(nutrient::Protein, c.proteinNeed);
    const FitResult r = Fit(FitScope::Day, {nutrient::Protein});
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Unreachable, c.unreachable);
    EXPECT_EQ(r.Message, c.message);
  }
}

TEST_F(PortionFitTest, AMealIsFittedToItsShareAndOtherMealsStay) {
  settings.MealShare[1] = 0.25f;
  Need(nutrient::EnergyKj, 8000);
  Put(1, 3, "1", 150, {{nutrient::EnergyKj, 1000}});
  Put(0, 1, "2", 100, {{nutrient::EnergyKj, 1000}});
  s.Doc.SelectMeal(1);
  const FitResult r = Fit(FitScope::Meal, {});
  ASSERT_TRUE(r.Ok) << r.Message;
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0].Meal, 1);
  EXPECT_EQ(r.Rows[0].Proposed, 200.0f);

  ASSERT_TRUE(ApplyPortions(s.Doc, r));
  EXPECT_EQ(s.Doc.Row({2, 1, 3}).Grams, 200.0f);
  EXPECT_EQ(s.Doc.Row({2, 0, 1}).Grams, 100.0f);
  EXPECT_TRUE(s.Modified());
  EXPECT_FLOAT_EQ(s.Analysis.Totals().MealSum[2][1][Slot(nutrient::EnergyKj)], 2000.0f);
}

TEST_F(PortionFitTest, ApplyRefusesAProposalThePlanNoLongerMatches) {
  Put(0, 1, "1", 100, {{nutrient::EnergyKj, 400}});
  Need(nutrient::EnergyKj, 600);
  const FitResult r = Fit(FitScope::Day, {});
  ASSERT_TRUE(r.Ok);
  Put(0, 1, "9", 100, {{nutrient::EnergyKj, 400}});
  EXPECT_FALSE(ApplyPortions(s.Doc, r));
  EXPECT_EQ(s.Doc.Row({2, 0, 1}).Grams, 100.0f);
  EXPECT_FALSE(s.Modified());
  EXPECT_FALSE(ApplyPortions(s.Doc, FitResult{}));
}

TEST_F(PortionFitTest, AnAppliedProposalIsOneUndoableStep) {
  Put(0, 1, "1", 100, {{nutrient::EnergyKj, 400}});
  Put(2, 4, "2", 80, {{nutrient::EnergyKj, 200}});
  Need(nutrient::EnergyKj, 900);
  const TDietPlan before = s.Doc.Plan();
  const FitResult r = Fit(FitScope::Day, {});
  ASSERT_TRUE(r.Ok) << r.Message;
  notices.Clear();
  ASSERT_TRUE(ApplyPortions(s.Doc, r));
  EXPECT_TRUE(s.Modified());
  // Every proposed amount at once: one notice, the totals made once.
  ASSERT_EQ(notices.changes.size(), 1u);
  EXPECT_TRUE(notices.changes[0].DayChanged(2));
  EXPECT_EQ(notices.Recalculations(), 1);
  ASSERT_TRUE(s.History.Undo());
  EXPECT_TRUE(s.Doc.Plan().Days == before.Days);
  EXPECT_FALSE(s.Modified());
  EXPECT_FALSE(s.History.Undo());
}

TEST_F(PortionFitTest, EachFoodRowNamesItsMeal) {
  // The same food at lunch and at dinner: only the meal tells the rows apart.
  Put(1, 1, "1", 100, {{nutrient::EnergyKj, 400}});
  Put(2, 1, "1", 100, {{nutrient::EnergyKj, 400}});
  Need(nutrient::EnergyKj, 1000);
  const FitResult r = Fit(FitScope::Day, {});
  ASSERT_TRUE(r.Ok) << r.Message;
  const auto cells = FitFoodCells(r, ',');
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(kFitFoodColumns[0], "Måltid"_w);
  EXPECT_EQ(kFitFoodColumns.size(), cells[0].size());
  EXPECT_EQ(cells[0][0], "Lunch");
  EXPECT_EQ(cells[1][0], "Middag");
  EXPECT_EQ(cells[0][1], cells[1][1]);
}

}  // namespace
}  // namespace nv::test
