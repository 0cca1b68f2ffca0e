/*
 * Checks the day-at-a-glance summary, which gives energy, the three energy shares, fibre and salt,
 * each with a text, a percent of its target and a colour band. The fixture sets a norm of 2200
 * kcal and 25 g of fibre with a comma separator. Eat places one 100 g food on day index 2, and
 * Glance reads that day back. Salt is measured against a limit that depends on the person's sex,
 * set here through either the norm name or the activity list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/analysis/DayGlance.h"
#include "core/app/Session.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/text/Literal.h"
#include "core/text/Utf8Bytes.h"

namespace nv::test {
namespace {
using namespace literals;

class DayGlanceTest : public ::testing::Test {
 protected:
  ScriptedDialogs dialogs;
  Session s{dialogs};

  void SetUp() override {
    TCurrentNorm norm = s.Person.Norm();
    norm.NormName = "Kvinna 31-60 år"_w;
    norm.Requirement[Slot(nutrient::EnergyKcal)] = 2200.0f;
    norm.Requirement[Slot(nutrient::Fibre)] = 25.0f;
    s.Person.SetNorm(norm);
    s.DecimalSeparator = ',';
  }
  void ChangeNorm(const std::function<void(TCurrentNorm&)>& change) {
    TCurrentNorm norm = s.Person.Norm();
    change(norm);
    s.Person.SetNorm(norm);
  }

  // One food on day 3 (index 2) with these amounts in 100 g.
  void Eat(std::map<int, float> amounts) {
    // Only the given amounts are written, so amounts left by an earlier call stay on the row.
    PlanMeal lunch = s.Doc.Meal(2, 1);
    TMealRow& row = lunch[1];
    row.Code = "1";
    row.Grams = 100.0f;
    for (auto [n, v] : amounts) row.Per100g[Slot(n)] = v;
    s.Doc.SetMeal(2, 1, lunch);
  }
  DayGlance Glance() { return DayGlanceOf(s.Analysis, 2, s.Person, s.DecimalSeparator); }
};

TEST_F(DayGlanceTest, EachTopicAgainstItsTarget) {
  TCalcSettings settings = s.Person.Settings();
  settings.IdealFatPct = 28.5f;
  s.Person.SetSettings(settings);
  // 1870 of 2200 kcal is 85 %, right on the green edge. The shares come from grams weighted 17, 37
  // and 17: 340, 370 and 850 of 1560. Fibre at 21.25 of 25 g is 85 %, and 2600 mg of sodium is 6.5
  // g of salt.
  Eat({{nutrient::EnergyKcal, 1870.0f},
       {nutrient::Protein, 20.0f},
       {nutrient::Fat, 10.0f},
       {nutrient::Carbohydrate, 50.0f},
       {nutrient::Fibre, 21.25f},
       {nutrient::Sodium, 2600.0f}});
  const DayGlance g = Glance();
  EXPECT_EQ(g.Day, "Dag 3");
  struct Expected {
    const char* text;
    double percent;
    GlanceColour colour;
  };
  // Shares of the energy: protein 21.79, fat 23.72, carbohydrate 54.49 per cent.
  const Expected expected[kGlanceTopics] = {
      {"Energi 1870 av 2200 kcal", 85.0, GlanceColour::Green},
      {"Protein 20 g = 22 E% av 15", 100 * 21.7949 / 15, GlanceColour::Red},
      {"Fett 10 g = 24 E% av 28,5", 100 * 23.7179 / 28.5, GlanceColour::Yellow},
      {"Kolhydrat 50 g = 54 E% av 55", 100 * 54.4872 / 55, GlanceColour::Green},
      {"Fiber 21,3 av 25 g", 85.0, GlanceColour::Green},
      // Over the limit is red, as over any target.
      {"Salt 6,5 av högst 6 g", 100 * 6.5 / 6, GlanceColour::Red},
  };
  // Protein at 145 % of its target is red, while fat at 83 % falls just under the green band.
  for (int i = 0; i < kGlanceTopics; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.Items[i].Text, FromUtf8Chars(expected[i].text));
    EXPECT_NEAR(g.Items[i].Percent, expected[i].percent, 1e-3);
    EXPECT_EQ(g.Items[i].Colour, expected[i].colour);
  }
}

TEST_F(DayGlanceTest, AnEmptyDayAndNoRequirement) {
  // With a fibre need of 0 the fibre percent is 0, and an energy of 0 falls in the yellow band
  // under 85 %.
  ChangeNorm([](TCurrentNorm& n) { n.Requirement[Slot(nutrient::Fibre)] = 0.0f; });
  Eat({});
  const DayGlance g = Glance();
  EXPECT_EQ(g.Items[kGlanceEnergy].Text, "Energi 0 av 2200 kcal");
  EXPECT_EQ(g.Items[kGlanceProtein].Text, "Protein 0 g = 0 E% av 15");
  for (const GlanceItem& item : g.Items) EXPECT_EQ(item.Percent, 0.0);
  EXPECT_EQ(g.Items[kGlanceEnergy].Colour, GlanceColour::Yellow);
  // No salt at all is within its limit, not a warning.
  EXPECT_EQ(g.Items[kGlanceSalt].Colour, GlanceColour::Green);
}

// Below 85 % is yellow, 85 up to below 115 % is green, and 115 % and above is red.
TEST(DayGlance, BandsOfTheAdvice) {
  const std::pair<double, GlanceColour> cases[] = {
      {0.0, GlanceColour::Yellow},   {84.99, GlanceColour::Yellow}, {85.0, GlanceColour::Green},
      {114.99, GlanceColour::Green}, {115.0, GlanceColour::Red},    {300.0, GlanceColour::Red}};
  for (auto [percent, colour] : cases) EXPECT_EQ(GlanceColourOf(percent), colour) << percent;
  // A limit has no "too little".
  const std::pair<double, GlanceColour> limits[] = {
      {0.0, GlanceColour::Green}, {100.0, GlanceColour::Green}, {100.01, GlanceColour::Red}};
  for (auto [percent, colour] : limits) EXPECT_EQ(LimitColourOf(percent), colour) << percent;
}

// The limit is 6 g for a woman and 7 g for a man. 1500 mg is 3.75 g of salt, shown rounded to 3,8.
TEST_F(DayGlanceTest, SaltAgainstTheLimitOfThePersonsSex) {
  struct Case {
    bool man;
    float sodium;
    GlanceColour colour;
    const char* text;
  };
  const Case cases[] = {
      {false, 1500, GlanceColour::Green, "Salt 3,8 av högst 6 g"},
      {false, 2000, GlanceColour::Green, "Salt 5,0 av högst 6 g"},
      {false, 3000, GlanceColour::Red, "Salt 7,5 av högst 6 g"},
      {true, 2600, GlanceColour::Green, "Salt 6,5 av högst 7 g"},
      {true, 3000, GlanceColour::Red, "Salt 7,5 av högst 7 g"},
      {true, 3400, GlanceColour::Red, "Salt 8,5 av högst 7 g"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A man either by his standard norm or by his activity list.
    const bool byActivities = c.man && c.sodium < 3000;
    ChangeNorm([&](TCurrentNorm& n) {
      n.NormKind = byActivities ? kActivityNorm : kStandardNorm;
      n.NormName = byActivities ? "" : c.man ? "Man 31-60 år"_w : "Kvinna 31-60 år"_w;
    });
    TActivityList list = s.Person.Activities();
    list.Sex = c.man ? 1 : 0;
    s.Person.SetActivities(list);
    Eat({{nutrient::Sodium, c.sodium}});
    const GlanceItem salt = Glance().Items[kGlanceSalt];
    EXPECT_EQ(salt.Colour, c.colour);
    EXPECT_EQ(salt.Text, FromUtf8Chars(c.text));
  }
}

}  // namespace
}  // namespace nv::test
