#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/analysis/EnergyChart.h"
#include "core/app/PersonCommands.h"
#include "core/person/Activities.h"
#include "core/person/ActivityFile.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

// A working directory whose norms table holds the standard rows of two bands, each with
// its own vitamin C value so that the row taken can be told apart.
struct ActivityFixture : test::Fixture {
  ActivityFixture() {
    WriteNorms({{2, "Man 15-18 år"_w, {{15, 1}, {28, 90}}},
                {3, "Man 19-30 år"_w, {{15, 1}, {28, 91}}},
                {12, "Kvinna 15-18 år"_w, {{15, 9200}, {16, 2199}, {28, 75}}},
                {16, "Kvinna 76- år"_w, {{15, 1}, {28, 76}}}});
    if (auto started = Start(); !started) throw std::runtime_error(started.error());
  }
  const TActivityList& list() { return s().Person.Activities(); }
  float Req(int n) { return s().Person.Norm().Requirement[Slot(n)]; }
  ActivityChoice Choice(const std::string& name) {
    for (const ActivityChoice& c : ActivityChoices(s().Person.ActivityCatalogue)) {
      if (c.Name == name) return c;
    }
    throw std::runtime_error("no activity " + name);
  }
  struct TypedRow {
    int row;
    std::string name, minutes, factor;
  };
  // Rows typed into the list, then the list applied as the window applies it.
  void SetRows(const std::vector<TypedRow>& rows) {
    TActivityList l = list();
    for (const TypedRow& t : rows) {
      ActivityRow& row = l.Rows[static_cast<std::size_t>(t.row)];
      row.ActivityName = t.name;
      row.Minutes = t.minutes;
      row.BmrFactor = t.factor;
    }
    ApplyActivities(s(), std::move(l));
  }
  void SetMinutes(int r, const std::string& minutes) {
    TActivityList l = list();
    l.Rows[static_cast<std::size_t>(r)].Minutes = minutes;
    ApplyActivities(s(), std::move(l));
  }
};

}  // namespace

TEST(Activities, BmrByBandSexAndRoundedAge) {
  struct Case {
    int sex;
    const char* age;
    const char* weight;
    double expected;
  } cases[] = {
      {0, "15", "55", 12.2 * 55 + 746},   {1, "3", "15", 60.9 * 15 - 54},
      {0, "4", "20", 22.5 * 20 + 499},    {1, "10", "30", 22.7 * 30 + 495},
      {1, "18.5", "70", 17.5 * 70 + 651},  // 18.5 rounds to the even 18
      {1, "19.5", "70", 15.3 * 70 + 679},  // 19.5 rounds to 20
      {1, "30,4", "80", 15.3 * 80 + 679}, {0, "60", "70", 8.7 * 70 + 829},
      {1, "61", "80", 13.5 * 80 + 487},   {0, "110", "60", 10.5 * 60 + 596},
      {0, "0,5", "7", 61.0 * 7 - 51},  // six months rounds to the even 0
      {1, "40", "400", 11.6 * 400 + 879}, {1, "110,5", "2", 13.5 * 2 + 487},
      {7, "40", "50", 8.7 * 50 + 829},  // any sex but 1 is a woman
  };
  for (const auto& c : cases) {
    TActivityList list;
    list.Sex = c.sex;
    list.AgeText = c.age;
    list.WeightText = c.weight;
    ComputeBmr(list);
    EXPECT_FLOAT_EQ(list.BmrKcal, static_cast<float>(c.expected)) << c.age << " " << c.weight;
    EXPECT_FLOAT_EQ(list.BmrPerMinute, static_cast<float>(list.BmrKcal / 1440.0));
  }
  // A person no one can be has none, whatever the previous person had.
  for (const char* age : {"111", "-1", "1e30", "0", ""}) {
    TActivityList list;
    list.BmrKcal = 1234.0f;
    list.AgeText = age;
    ComputeBmr(list);
    EXPECT_EQ(list.BmrKcal, 0.0f) << age;
    EXPECT_EQ(list.BmrText, "0");
  }
}

// Every person the arithmetic refuses keeps the requirement and title as they were, says
// why, and shows no basal metabolism; the last rows are a possible person whose activities
// use up more than the day's rest can make up.
TEST(Activities, AnImpossiblePersonOrDayGivesNoRequirement) {
  const std::string age = "Åldern ska vara mellan 0,5 och 110 år."_w;
  const std::string weight = "Vikten ska vara mellan 2 och 400 kg.";
  const std::string day = "Dygnets energiförbrukning blir inte större än 0: minska minuterna."_w;
  struct Case {
    std::string age, weight, factor, minutes, why;
  } cases[] = {
      {"", "", "", "", age},          {"0", "55", "", "", age},
      {"-3", "55", "", "", age},      {"110,6", "55", "", "", age},
      {"15 år"_w, "55", "", "", age}, {"15", "", "", "", weight},
      {"15", "1,9", "", "", weight},  {"15", "400,5", "", "", weight},
      {"15", "-55", "", "", weight},  {"15", "55", "0", "1500", day},
  };
  for (const Case& c : cases) {
    ActivityFixture f;
    ASSERT_EQ(ApplyActivities(f.s(), f.list()), std::nullopt);
    const TCurrentNorm before = f.s().Person.Norm();
    const std::string title = f.s().Doc.Title();
    TActivityList l = f.list();
    l.AgeText = c.age;
    l.WeightText = c.weight;
    if (!c.factor.empty()) l.Rows[1] = {"Vila", "", c.minutes, "", c.factor, "", ""};
    EXPECT_EQ(ApplyActivities(f.s(), l), c.why) << c.age << " " << c.weight;
    EXPECT_EQ(f.s().Person.Norm(), before) << c.age << " " << c.weight;
    EXPECT_EQ(f.s().Doc.Title(), title);
    EXPECT_EQ(f.list().AgeText, c.age);  // kept as typed
    EXPECT_EQ(WhyNoActivityNorm(f.list()), c.why);
    if (c.factor.empty()) {
      EXPECT_EQ(f.list().BmrText, "0");
    }
    // Undo brings back the person that gave the requirement.
    f.s().History.Undo();
    EXPECT_EQ(f.list().AgeText, "15");
  }
}

TEST(Activities, AgeOutsideTheBandsKeepsTheValuesButRecomputesTheEnergyShares) {
  ActivityFixture f;
  ApplyActivities(f.s(), f.list());
  TCalcSettings settings = f.s().Person.Settings();
  settings.IdealProteinPct = 20.0f;
  f.s().Person.SetSettings(settings);
  TCurrentNorm norm = f.s().Person.Norm();
  norm.Requirement[Slot(28)] = 1234.0f;
  f.s().Person.SetNorm(norm);
  SetActivityAge(f.s(), "10");
  const double bmr = 22.5 * 55 + 499;
  EXPECT_FLOAT_EQ(f.list().BmrKcal, static_cast<float>(bmr));
  EXPECT_EQ(f.Req(28), 1234.0f);  // no standard row taken
  EXPECT_FLOAT_EQ(f.Req(19), static_cast<float>(20 * static_cast<float>(bmr) * 4.184 / 1700));

  // The bands of the standard rows: 18.5 is in 15-18, 19.5 in 19-30; 76-110 for women.
  SetActivitySex(f.s(), 1);
  EXPECT_EQ(f.Req(28), 1234.0f);  // still 10 years
  SetActivityAge(f.s(), "18.5");
  EXPECT_EQ(f.Req(28), 90.0f);
  SetActivityAge(f.s(), "19.5");
  EXPECT_EQ(f.Req(28), 91.0f);
  SetActivitySex(f.s(), 0);
  SetActivityAge(f.s(), "110");
  EXPECT_EQ(f.Req(28), 76.0f);
  // A band without a row in the table leaves the values as they were.
  SetActivityAge(f.s(), "40");
  EXPECT_EQ(f.Req(28), 76.0f);
  EXPECT_EQ(f.s().Person.Norm().NormName, "Kvinna 76- år"_w);
}

TEST(Activities, RowsTheirTextsAndTheKjView) {
  ActivityFixture f;
  EXPECT_EQ(AddActivity(f.s(), f.Choice("Cykla")), 1);  // factor 4.0
  const ActivityRow& row = f.list().Rows[1];
  EXPECT_EQ(row.Minutes, "30");
  EXPECT_EQ(row.KcalPerMinute, "2.95");  // 3 x 1417 / 1440
  EXPECT_EQ(row.ActivityKcal, "89");     // 2.95 x 30 = 88.5, half away from zero
  EXPECT_EQ(row.KjPerMinute, "12");      // 2.95 x 4.184
  EXPECT_EQ(row.ActivityKj, "372");      // 89 x 4.184
  EXPECT_EQ(f.list().ActivityText, "89");
  EXPECT_EQ(f.list().MinutesLeftText, "1410");
  EXPECT_EQ(f.s().Person.Norm().PersonText, "Kvinna 15 år, 55 kg.  6299 kJ/dag (1506 kcal/dag)"_w);

  EXPECT_EQ(AddActivity(f.s(), f.Choice("Sova")), 2);  // factor "1,0"
  EXPECT_EQ(f.list().Rows[2].KcalPerMinute, "0.00");

  f.SetRows({{3, "Vila", "60", "0.5"}, {4, "Natt", "1500", "1"}});
  EXPECT_EQ(f.list().Rows[3].KcalPerMinute, "-0.49");
  EXPECT_EQ(f.list().Rows[3].ActivityKcal, "-29");  // a factor below 1 lowers the total
  EXPECT_EQ(f.list().ActivityText, "59");           // 88.5 + 0 - 29.4
  EXPECT_EQ(f.list().MinutesLeftText, "-180");
}

TEST(Activities, MinuteButtons) {
  ActivityFixture f;
  ASSERT_EQ(AddActivity(f.s(), f.Choice("Cykla")), 1);
  struct Case {
    const char* before;
    int delta;
    const char* after;
  } cases[] = {{"20", -30, "0"}, {"45", -30, "15"}, {"30", 5, "35"},
               {"0", 15, "15"},  {"1", -1, "0"},    {"2,5", -2, "1"}};
  for (const auto& c : cases) {
    f.SetMinutes(1, c.before);
    ChangeMinutes(f.s(), 1, c.delta);
    EXPECT_EQ(f.list().Rows[1].Minutes, c.after) << c.before << " " << c.delta;
  }
  EXPECT_EQ(f.list().Rows[1].ActivityKcal, "3");  // 2.95 x 1 minute

  // A row without an energy text is left alone.
  ChangeMinutes(f.s(), 5, 30);
  EXPECT_EQ(f.list().Rows[5].Minutes, "");
}

TEST(Activities, RemovingRowTwoOfFive) {
  ActivityFixture f;
  const char* names[] = {"A-aktivitet", "B-aktivitet", "C-aktivitet", "D-aktivitet", "E-aktivitet"};
  std::vector<ActivityFixture::TypedRow> rows;
  for (int i = 0; i < 5; ++i) {
    rows.push_back({i + 1, names[i], std::to_string(10 * (i + 1)), std::to_string(i + 2)});
  }
  f.SetRows(rows);
  RemoveActivity(f.s(), 2);

  const auto lines = ActivityListLines(f.list());
  ASSERT_EQ(lines.size(), 120u);
  EXPECT_EQ(
      std::vector<std::string>(lines.begin(), lines.begin() + 15),
      (std::vector<std::string>{"15", "55", "0", "A-aktivitet", "10", "2", "C-aktivitet", "30", "4",
                                "D-aktivitet", "40", "5", "E-aktivitet", "50", "6"}));
  for (std::size_t i = 15; i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << i;
  // Both views moved: the old fifth row left no kJ texts behind.
  EXPECT_EQ(f.list().Rows[5].KjPerMinute, "");
  EXPECT_EQ(f.list().Rows[4].KjPerMinute,
            Whole(ParseNumber(f.list().Rows[4].KcalPerMinute) * 4.184));

  // Removing an empty row is allowed and changes nothing else.
  RemoveActivity(f.s(), 30);
  EXPECT_EQ(ActivityListLines(f.list()), lines);
}

TEST(Activities, ChoiceListAndAFullList) {
  ActivityFixture f;
  // Sorted by name; "Gå" (two characters) is not offered.
  std::vector<std::string> names;
  for (const auto& c : ActivityChoices(f.s().Person.ActivityCatalogue)) {
    names.push_back(c.Name + "|" + c.Factor);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Arbete vid dator|1.5", "Cykla|4.0", "Sova|1,0"}));

  std::vector<ActivityFixture::TypedRow> rows;
  for (int r = 1; r <= kActivityRows; ++r) rows.push_back({r, "Rad" + std::to_string(r), "1", "2"});
  f.SetRows(rows);
  const std::size_t steps = f.s().History.UndoCount();
  EXPECT_EQ(AddActivity(f.s(), f.Choice("Cykla")), std::nullopt);
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_NE(f.dialogs.messages[0].find("full"), std::string::npos);
  EXPECT_EQ(f.s().History.UndoCount(), steps);  // a refused row is no step
  for (int r = 1; r <= kActivityRows; ++r) {
    EXPECT_EQ(f.list().Rows[r].ActivityName, "Rad" + std::to_string(r));
  }
}

TEST(Activities, EnergyChartInBothUnits) {
  ActivityFixture f;
  Session& s = f.s();
  PlanMeal lunch = s.Doc.Meal(2, 1);
  TMealRow& row = lunch[1];
  row.Code = "1";
  row.Grams = 200.0f;
  row.Per100g[Slot(15)] = 1000.0f;
  row.Per100g[Slot(16)] = 240.0f;
  s.Doc.SetMeal(2, 1, lunch);
  auto chart = [&] { return EnergyChart(s.Analysis, 2, s.Person.Activities()); };
  EnergyChartModel before = chart();
  EXPECT_EQ(before.First[1], 0.0f);  // no expenditure before the first recomputation
  EXPECT_EQ(before.Second[1], 0.0f);

  ASSERT_TRUE(AddActivity(s, f.Choice("Cykla")));
  EnergyChartModel kcal = chart();
  EXPECT_EQ(kcal.Labels[0], "Intag");
  EXPECT_EQ(kcal.Labels[1], "Förbrukn."_w);
  EXPECT_FLOAT_EQ(kcal.First[0], 480.0f);
  EXPECT_FLOAT_EQ(kcal.First[1], 1417.0f);
  EXPECT_EQ(kcal.Second[0], 0.0f);
  EXPECT_FLOAT_EQ(kcal.Second[1], s.Person.Activities().ActivityTotalKcal);
  EXPECT_EQ(kcal.FirstColours[0], 0xFF0000u);
  EXPECT_EQ(kcal.FirstColours[1], 0x008000u);

  SetActivityDisplayUnit(s, 1);
  EnergyChartModel kj = chart();
  EXPECT_FLOAT_EQ(kj.First[0], 2000.0f);
  EXPECT_FLOAT_EQ(kj.First[1], static_cast<float>(1417 * 4.184));
  EXPECT_FLOAT_EQ(kj.Second[1],
                  static_cast<float>(s.Person.Activities().ActivityTotalKcal * 4.184));
}

TEST(Activities, EachChangeIsOneUndoableStepOfNormListAndTitle) {
  ActivityFixture f;
  Session& s = f.s();
  const TCurrentNorm norm = s.Person.Norm();
  const TActivityList list = f.list();
  const std::string title = s.Doc.Title();
  f.notices.Clear();
  ASSERT_EQ(AddActivity(s, f.Choice("Cykla")), 1);
  ASSERT_EQ(f.notices.changes.size(), 1u);
  const Change& c = f.notices.changes[0];
  EXPECT_TRUE(c.Norm && c.Activities && c.Title);
  EXPECT_TRUE(c.Meals.none());
  EXPECT_EQ(f.notices.Recalculations(), 1);  // the requirement changed
  EXPECT_EQ(s.History.UndoCount(), 1u);
  EXPECT_TRUE(s.Modified());

  // The same value typed again is no change at all.
  f.notices.Clear();
  SetActivityAge(s, list.AgeText);
  EXPECT_TRUE(f.notices.changes.empty());
  EXPECT_EQ(s.History.UndoCount(), 1u);

  ASSERT_TRUE(s.History.Undo());
  EXPECT_EQ(s.Person.Norm(), norm);
  EXPECT_EQ(f.list(), list);
  EXPECT_EQ(s.Doc.Title(), title);
  EXPECT_FALSE(s.Modified());
  ASSERT_TRUE(s.History.Redo());
  EXPECT_EQ(f.list().Rows[1].ActivityName, "Cykla");
  EXPECT_EQ(s.Person.Norm().NormKind, "aktivnorm");
}

TEST(Activities, PrintedList) {
  ActivityFixture f;
  EXPECT_FALSE(PrintActivityList(f.s()));  // the title was cancelled
  ASSERT_TRUE(AddActivity(f.s(), f.Choice("Arbete vid dator")));
  SetActivityDisplayUnit(f.s(), 1);
  f.dialogs.inputs.push_back("Min dag");
  auto lines = PrintActivityList(f.s());
  ASSERT_TRUE(lines);
  EXPECT_EQ(f.dialogs.prompts.back(), "Rubrik till utskriften");
  const std::vector<std::string> expected = {
      "Min dag   2026-12-12",
      "",
      "AKTIVITETSLISTA för Kvinna 15 år  55 kg"_w,
      "",
      "Aktivitet                                  +kcal/min  Minuter      +kcal",
      "",
      "Arbete vid dator                                0.49       30         15",
      "",
      "Grundförbrukn. kJ   5929"_w,  // the last two lines follow the display unit
      "Aktivitet kJ  62",            // 0.49 x 30 x 4.184 = 61.5
  };
  EXPECT_EQ(*lines, expected);
}

}  // namespace nv
