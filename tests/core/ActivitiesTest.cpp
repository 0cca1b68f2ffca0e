#include <gtest/gtest.h>

#include "Fixture.h"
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
  TActivityList& list() { return s().Person.Activities; }
  float Req(int n) { return s().Person.Norm.Requirement[Slot(n)]; }
  int Choice(const std::string& name) {
    for (std::size_t i = 0; i < s().Person.ActivityChoices.size(); ++i) {
      if (s().Person.ActivityChoices[i].Name == name) return static_cast<int>(i);
    }
    return -1;
  }
  void SetRow(int r, const std::string& name, const std::string& minutes,
              const std::string& factor) {
    list().Rows[r].ActivityName = name;
    list().Rows[r].Minutes = minutes;
    list().Rows[r].BmrFactor = factor;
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
      {0, "-0,4", "10", 61.0 * 10 - 51},  {1, "40", "", 879},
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
  // Outside 0..110 the previous value stays.
  for (const char* age : {"111", "-1", "1e30"}) {
    TActivityList list;
    list.BmrKcal = 1234.0f;
    list.AgeText = age;
    ComputeBmr(list);
    EXPECT_EQ(list.BmrKcal, 1234.0f) << age;
    EXPECT_EQ(list.BmrText, "1234");
  }
}

TEST(Activities, WomanOf15WithoutActivities) {
  ActivityFixture f;
  RecomputeActivities(f.s());
  EXPECT_FLOAT_EQ(f.list().BmrKcal, 1417.0f);
  EXPECT_EQ(f.list().BmrText, "1417");
  EXPECT_EQ(f.list().MinutesLeftText, "1440");
  EXPECT_EQ(f.list().ActivityText, "0");
  EXPECT_EQ(f.s().Person.Norm.NormName, "Kvinna 15-18 år"_w);  // standard row Nr 12
  EXPECT_EQ(f.Req(28), 75.0f);
  EXPECT_FLOAT_EQ(f.Req(16), 1417.0f);
  EXPECT_FLOAT_EQ(f.Req(15), static_cast<float>(1417 * 4.184));
  EXPECT_FLOAT_EQ(f.Req(19), static_cast<float>(15 * 1417 * 4.184 / 1700));
  EXPECT_FLOAT_EQ(f.Req(20), static_cast<float>(30 * 1417 * 4.184 / 3700));
  EXPECT_FLOAT_EQ(f.Req(21), static_cast<float>(55 * 1417 * 4.184 / 1700));
  EXPECT_FLOAT_EQ(f.Req(41), static_cast<float>(10 * 1417 * 4.184 / 3700));
  EXPECT_FLOAT_EQ(f.Req(42), static_cast<float>(12.5 * 1417 * 4.184 / 3700));
  EXPECT_FLOAT_EQ(f.Req(43), static_cast<float>(7.5 * 1417 * 4.184 / 3700));
  EXPECT_EQ(f.s().Person.Norm.NormKind, "aktivnorm");
  EXPECT_EQ(f.s().Person.Norm.PersonText, "Kvinna 15 år, 55 kg.  5929 kJ/dag (1417 kcal/dag)"_w);
  EXPECT_EQ(f.s().Doc.Title(), "Norm: Kvinna 15 år, 55 kg.  5929 kJ/dag (1417 kcal/dag)"_w);
  EXPECT_EQ(f.list().BmrLabel, "Grundförbrukn. kcal"_w);
  EXPECT_EQ(f.list().ActivityLabel, "Aktivitet kcal");

  // Switching the unit alone recomputes: the kJ texts and labels.
  f.s().Person.Norm.NormKind = "standardnorm";
  SetActivityDisplayUnit(f.s(), 1);
  EXPECT_EQ(f.list().BmrText, "5929");
  EXPECT_EQ(f.list().BmrLabel, "Grundförbrukn. kJ"_w);
  EXPECT_EQ(f.list().ActivityLabel, "Aktivitet kJ");
  EXPECT_EQ(f.s().Person.Norm.NormKind, "aktivnorm");
}

TEST(Activities, AgeOutsideTheTableKeepsTheBmrButRecomputesTheEnergyShares) {
  ActivityFixture f;
  RecomputeActivities(f.s());
  f.s().Person.Settings.IdealProteinPct = 20.0f;
  f.s().Person.Norm.Requirement[Slot(28)] = 1234.0f;
  SetActivityAge(f.s(), "111");
  EXPECT_FLOAT_EQ(f.list().BmrKcal, 1417.0f);
  EXPECT_EQ(f.Req(28), 1234.0f);  // no standard row taken
  EXPECT_FLOAT_EQ(f.Req(19), static_cast<float>(20 * 1417 * 4.184 / 1700));

  // The bands of the standard rows: 18.5 is in 15-18, 19.5 in 19-30; 76-110 for women.
  f.s().Person.Activities.Sex = 1;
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
  EXPECT_EQ(f.s().Person.Norm.NormName, "Kvinna 76- år"_w);
}

TEST(Activities, RowsTheirTextsAndTheKjView) {
  ActivityFixture f;
  ASSERT_TRUE(AddActivity(f.s(), f.Choice("Cykla")));  // factor 4.0
  const ActivityRow& row = f.list().Rows[1];
  EXPECT_EQ(row.Minutes, "30");
  EXPECT_EQ(row.KcalPerMinute, "2.95");  // 3 x 1417 / 1440
  EXPECT_EQ(row.ActivityKcal, "89");     // 2.95 x 30 = 88.5, half away from zero
  EXPECT_EQ(row.KjPerMinute, "12");      // 2.95 x 4.184
  EXPECT_EQ(row.ActivityKj, "372");      // 89 x 4.184
  EXPECT_EQ(f.list().ActivityText, "89");
  EXPECT_EQ(f.list().MinutesLeftText, "1410");
  EXPECT_EQ(f.s().Person.Norm.PersonText, "Kvinna 15 år, 55 kg.  6299 kJ/dag (1506 kcal/dag)"_w);

  ASSERT_TRUE(AddActivity(f.s(), f.Choice("Sova")));  // factor "1,0"
  EXPECT_EQ(f.list().Rows[2].KcalPerMinute, "0.00");
  EXPECT_EQ(f.list().SelectedRow, 2);

  f.SetRow(3, "Vila", "60", "0.5");
  f.SetRow(4, "Natt", "1500", "1");
  RecomputeActivities(f.s());
  EXPECT_EQ(f.list().Rows[3].KcalPerMinute, "-0.49");
  EXPECT_EQ(f.list().Rows[3].ActivityKcal, "-29");  // a factor below 1 lowers the total
  EXPECT_EQ(f.list().ActivityText, "59");           // 88.5 + 0 - 29.4
  EXPECT_EQ(f.list().MinutesLeftText, "-180");
}

TEST(Activities, MinuteButtons) {
  ActivityFixture f;
  ASSERT_TRUE(AddActivity(f.s(), f.Choice("Cykla")));
  struct Case {
    const char* before;
    int delta;
    const char* after;
  } cases[] = {{"20", -30, "0"}, {"45", -30, "15"}, {"30", 5, "35"},
               {"0", 15, "15"},  {"1", -1, "0"},    {"2,5", -2, "1"}};
  for (const auto& c : cases) {
    f.list().Rows[1].Minutes = c.before;
    ChangeMinutes(f.s(), c.delta);
    EXPECT_EQ(f.list().Rows[1].Minutes, c.after) << c.before << " " << c.delta;
  }
  EXPECT_EQ(f.list().Rows[1].ActivityKcal, "3");  // 2.95 x 1 minute

  // A row without an energy text is left alone.
  SelectActivityRow(f.s(), 5);
  ChangeMinutes(f.s(), 30);
  EXPECT_EQ(f.list().Rows[5].Minutes, "");
}

TEST(Activities, RemovingRowTwoOfFive) {
  ActivityFixture f;
  const char* names[] = {"A-aktivitet", "B-aktivitet", "C-aktivitet", "D-aktivitet", "E-aktivitet"};
  for (int i = 0; i < 5; ++i) {
    f.SetRow(i + 1, names[i], std::to_string(10 * (i + 1)), std::to_string(i + 2));
  }
  RecomputeActivities(f.s());
  SelectActivityRow(f.s(), 2);
  RemoveActivityRow(f.s());
  EXPECT_EQ(f.list().SelectedRow, 2);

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
  SelectActivityRow(f.s(), 30);
  RemoveActivityRow(f.s());
  EXPECT_EQ(ActivityListLines(f.list()), lines);
}

TEST(Activities, ChoiceListAndAFullList) {
  ActivityFixture f;
  // Sorted by name; "Gå" (two characters) is not offered.
  std::vector<std::string> names;
  for (const auto& c : f.s().Person.ActivityChoices) names.push_back(c.Name + "|" + c.Factor);
  EXPECT_EQ(names, (std::vector<std::string>{"Arbete vid dator|1.5", "Cykla|4.0", "Sova|1,0"}));

  EXPECT_FALSE(AddActivity(f.s(), -1));
  EXPECT_FALSE(AddActivity(f.s(), 3));
  EXPECT_EQ(f.list().Rows[1].ActivityName, "");

  for (int r = 1; r <= kActivityRows; ++r) f.SetRow(r, "Rad" + std::to_string(r), "1", "2");
  EXPECT_FALSE(AddActivity(f.s(), f.Choice("Cykla")));
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_NE(f.dialogs.messages[0].find("full"), std::string::npos);
  for (int r = 1; r <= kActivityRows; ++r) {
    EXPECT_EQ(f.list().Rows[r].ActivityName, "Rad" + std::to_string(r));
  }
}

TEST(Activities, EnergyChartInBothUnits) {
  ActivityFixture f;
  Session& s = f.s();
  TMealRow& row = s.Doc.Plan.Row(2, 1, 1);
  row.Code = "1";
  row.Grams = 200.0f;
  row.Per100g[Slot(15)] = 1000.0f;
  row.Per100g[Slot(16)] = 240.0f;
  s.Doc.Pos.CurrentDay = 2;
  EnergyChartModel before = EnergyChart(s);
  EXPECT_EQ(before.First[1], 0.0f);  // no expenditure before the first recomputation
  EXPECT_EQ(before.Second[1], 0.0f);

  ASSERT_TRUE(AddActivity(s, f.Choice("Cykla")));
  EnergyChartModel kcal = EnergyChart(s);
  EXPECT_EQ(kcal.Labels[0], "Intag");
  EXPECT_EQ(kcal.Labels[1], "Förbrukn."_w);
  EXPECT_FLOAT_EQ(kcal.First[0], 480.0f);
  EXPECT_FLOAT_EQ(kcal.First[1], 1417.0f);
  EXPECT_EQ(kcal.Second[0], 0.0f);
  EXPECT_FLOAT_EQ(kcal.Second[1], s.Person.Activities.ActivityTotalKcal);
  EXPECT_EQ(kcal.FirstColours[0], 0xFF0000u);
  EXPECT_EQ(kcal.FirstColours[1], 0x008000u);

  SetActivityDisplayUnit(s, 1);
  EnergyChartModel kj = EnergyChart(s);
  EXPECT_FLOAT_EQ(kj.First[0], 2000.0f);
  EXPECT_FLOAT_EQ(kj.First[1], static_cast<float>(1417 * 4.184));
  EXPECT_FLOAT_EQ(kj.Second[1], static_cast<float>(s.Person.Activities.ActivityTotalKcal * 4.184));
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
