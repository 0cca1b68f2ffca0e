#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "ReportFixture.h"
#include "core/reports/BarLine.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv::test {
namespace {
using namespace literals;

std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

// A breakfast of one food with energy, protein and fat selected.
struct MilkBreakfast : ReportFixture {
  MilkBreakfast() {
    Select({15, 19, 20});
    norm.Requirement[Slot(15)] = 8000.0f;
    norm.Requirement[Slot(19)] = 60.0f;
    Add(0, 0, "Mjölk"_w, 300.0f, {{15, 270.0f}, {19, 3.4f}, {20, 1.5f}}, "glas", 200.0f, 12.0f);
  }
};

TEST(ReportComposer, MealDetailLinesStandInTheirColumns) {
  MilkBreakfast f;
  const auto lines = f.Compose(0, 0);
  const std::string title = "Dag 1 Frukost  ";
  EXPECT_EQ(f.state.FirstSectionTitle, title);
  for (const auto& t : f.Titles()) EXPECT_EQ(t, title);

  // Heading: leading text in 1-50, short names right-aligned at 51-57, 58-64, 65-71.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], PadRight("Livsmedel", 50) + " Energi" + "Protein" + "   Fett");
  EXPECT_EQ(lines[1], "");
  // The food: amounts for 300 g, then the amount description.
  EXPECT_EQ(lines[2], PadRight("Mjölk"_w, 50) + "    810" + "   10.2" + "    4.5");
  EXPECT_EQ(lines[3], PadRight("1.50 glas = 300 gram", 50));
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], PadRight("* Summa *", 50) + "    810" + "   10.2" + "    4.5");
  EXPECT_EQ(lines[6], "");
  // Bar section: the meal against its own share (0.25) of the requirement; 40.5 % rounds up.
  const std::vector<std::string> bars = {"",
                                         "",
                                         "Norm: Test    Frukost  ",
                                         "",
                                         "                                50%           100%    "
                                         "      150%       %av rek.     Rek.",
                                         "",
                                         "!Energi 810 kJ ?41&2000@",
                                         "!Protein 10.2 g ?68&15@",
                                         "!Fett 4.5 g ?18&25@"};
  ASSERT_GE(lines.size(), 7 + bars.size());
  for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(lines[7 + i], bars[i]) << i;
  const std::size_t e = 7 + bars.size();
  ASSERT_EQ(lines.size(), e + 2);
  EXPECT_EQ(lines[e], "");
  EXPECT_EQ(lines[e + 1], "Energifördelning: Protein  51%   Fett  49%     Kolhydrat   0%"_w);
  ASSERT_EQ(f.state.EnergyPieList.size(), 1u);
  EXPECT_NEAR(f.state.EnergyPieList[0].Protein, 51.015, 0.01);
}

TEST(ReportComposer, FoodListAndCompressedColumns) {
  MilkBreakfast f;
  f.options.DetailLevel = kMealSumsOnly;
  f.options.Bars = f.options.Energy = false;
  auto lines = f.Compose(0, 0);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Livsmedel                                          Antal  Sort     Gram");
  EXPECT_EQ(lines[2], PadRight("Mjölk"_w, 50) + " 1.50" + "  " + "glas     " + "   300");

  f.options.Price = true;
  lines = f.Compose(0, 0);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0],
            "Livsmedel                                             Gram      kr      kgpris");
  EXPECT_EQ(lines[2],
            PadRight("Mjölk"_w, 50) + "   300" + Blanks(6) + "3,60" + Blanks(6) + "12,00");
  EXPECT_EQ(lines[4], "Pris: 3.60 kr");

  // Compressed: name with 57 blanks cut to 62, count 63-70, unit 73-80, grams 81-86.
  f.options.Compressed = true;
  f.options.Scope = ReportScope::CurrentDay;
  lines = f.Compose(0, 0);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "*** Frukost   ***");
  EXPECT_EQ(lines[1], "Mjölk"_w + Blanks(57) + "     1.5" + "  " + "glas    " + "   300" + " gram");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(f.Titles()[0], "Dag 1");
}

TEST(ReportComposer, DayAndPeriodSumLines) {
  MilkBreakfast f;
  f.Add(2, 3, "Kaka", 50.0f, {{15, 1800.0f}}, "st", 25.0f, 40.0f);
  f.options.Scope = ReportScope::AllDays;
  f.options.DetailLevel = kDaySumsOnly;
  f.options.Price = true;
  f.options.Bars = f.options.Energy = false;
  const auto lines = f.Compose();
  const auto titles = f.Titles();
  // Day 1 section, then day 3, then the period.
  int i = FindLine(lines, "Frukost  ");
  ASSERT_GE(i, 0);
  EXPECT_EQ(titles[i], "Dag 1");
  EXPECT_EQ(lines[i], PadRight("Frukost        3.60 kr", 50) + "    810" + "   10.2" + "    4.5");
  i = FindLine(lines, "Summa");
  ASSERT_GE(i, 0);
  EXPECT_EQ(lines[i].substr(0, 50), PadRight("Summa" + Blanks(10) + "3.60 kr", 50));
  i = FindLine(lines, "Mellanmål"_w);
  ASSERT_GE(i, 0);
  EXPECT_EQ(titles[i], "Dag 3");
  EXPECT_EQ(lines[i].substr(0, 50), PadRight("Mellanmål      2.00 kr"_w, 50));
  // The period: one line per day that holds food, then the average over the two days.
  i = FindLine(lines, "Dag 1");
  ASSERT_GE(i, 0);
  EXPECT_EQ(titles[i], kPeriodSectionTitle);
  EXPECT_EQ(lines[i].substr(0, 50), PadRight("Dag 1" + Blanks(11) + "3.60 kr", 50));
  EXPECT_GE(FindLine(lines, "Dag 3" + Blanks(11) + "2.00 kr"), 0);
  i = FindLine(lines, "Medelvärde"_w);
  ASSERT_GE(i, 0);
  EXPECT_EQ(lines[i],
            PadRight("Medelvärde      2.80 kr"_w, 50) + "    855" + "    5.1" + "    2.3");
  EXPECT_EQ(titles.back(), kPeriodSectionTitle);
}

TEST(ReportComposer, NoNutrientSelected) {
  MilkBreakfast f;
  f.Select({});
  const auto lines = f.Compose(0, 0);
  EXPECT_EQ(lines[0], PadRight("Livsmedel", 50));
  EXPECT_EQ(lines[2], PadRight("Mjölk"_w, 50));
  EXPECT_EQ(lines[3], PadRight("1.50 glas = 300 gram", 50));
  EXPECT_EQ(lines[5], PadRight("* Summa *", 50));
  const int scale = FindLine(lines, Blanks(32) + "50%");
  ASSERT_GE(scale, 0);
  // The bar section ends with its scale line and an empty line: no bar lines.
  EXPECT_EQ(lines[scale + 1], "");
  EXPECT_EQ(lines[scale + 2], "");
  EXPECT_EQ(FindLine(lines, "!"), -1);

  f.options.Scope = ReportScope::AllDays;
  const auto all = f.Compose();
  const auto titles = f.Titles();
  const auto day = std::find(titles.begin(), titles.end(), "Dag 1") - titles.begin();
  ASSERT_LT(day, static_cast<long>(all.size()));
  EXPECT_EQ(all[day], PadRight("   ", 50));
}

TEST(ReportComposer, SixSelectedGiveAnExtraBlankLineInHeadingsAndSumsOnly) {
  struct Case {
    std::vector<int> selected;
    bool extraLine;
  };
  const Case cases[] = {{{15, 19, 20, 21, 38, 49}, true},
                        {{15, 19, 20, 21, 38, 65}, false},
                        {{15, 19, 20, 21, 38, 49, 50}, false}};
  for (const Case& c : cases) {
    MilkBreakfast f;
    f.selection.Selected.fill(false);
    for (int n : c.selected) f.selection.Selected[n] = true;
    f.options.Scope = ReportScope::AllDays;
    f.options.Bars = false;
    const auto lines = f.Compose();
    const std::size_t lineCount = c.selected.size() > 6 ? 2 : 1;
    // Heading (day section): its lines, then the extra 50 blanks or the empty line.
    const int head = FindLine(lines, "Livsmedel");
    ASSERT_GE(head, 0);
    const std::string after = lines[head + lineCount];
    EXPECT_EQ(after, c.extraLine ? Blanks(50) : "") << c.selected.back();
    // Sum line of the meal.
    const int sum = FindLine(lines, "* Summa *");
    EXPECT_EQ(lines[sum + lineCount], c.extraLine ? Blanks(50) : "");
    // The food: name line, description line, then straight to the empty line.
    const int food = FindLine(lines, "Mjölk"_w);
    EXPECT_EQ(lines[food + 1].substr(0, 20), "1.50 glas = 300 gram");
    EXPECT_EQ(lines[food + 2], "");
    // Period average and day sum behave like the meal sum.
    const int avg = FindLine(lines, "Medelvärde"_w);
    EXPECT_EQ(lines[avg + lineCount], c.extraLine ? Blanks(50) : "");
  }
}

TEST(ReportComposer, UnitWeightOfPointNineCountsNoPieces) {
  for (float unitGrams : {0.9f, 0.0f}) {
    ReportFixture f;
    f.Select({15});
    f.Add(0, 0, "Salt", 3.0f, {{15, 100.0f}}, "krm", unitGrams);
    f.options.Bars = f.options.Energy = false;
    auto lines = f.Compose(0, 0);
    EXPECT_EQ(lines[3], PadRight("3 gram", 50));
    f.options.DetailLevel = kMealSumsOnly;
    lines = f.Compose(0, 0);
    EXPECT_EQ(lines[2], PadRight("Salt", 50) + " 0.00" + "  " + Blanks(9) + "     3");
    f.options.Scope = ReportScope::CurrentDay;
    f.options.Compressed = true;
    lines = f.Compose(0, 0);
    // A name of four characters gives a first column of 61.
    EXPECT_EQ(lines[1], "Salt" + Blanks(57) + "     0.0  krm          3 gram");
  }
  ReportFixture f;
  f.Select({15});
  f.Add(0, 0, "Salt", 3.0f, {{15, 100.0f}}, "krm", 0.91f);
  f.options.DetailLevel = kMealSumsOnly;
  const auto lines = f.Compose(0, 0);
  EXPECT_EQ(lines[2].substr(50), " 3.30  krm           3");
}

TEST(ReportComposer, PriceTextsFollowTheDecimalSeparatorOnlyInMoney) {
  for (char sep : {',', '.'}) {
    MilkBreakfast f;
    f.separator = sep;
    f.Add(0, 0, "Gratis", 100.0f, {{15, 100.0f}}, "st", 50.0f, 0.01f);
    f.options.Price = true;
    f.options.Bars = false;
    auto lines = f.Compose(0, 0);
    const std::string money = std::string("3") + sep + "60 kr   (12" + sep + "00 kr/kg)";
    // Grams and " gram" padded to 21, then the prices; pieces are not described.
    EXPECT_EQ(lines[3], PadRight(PadRight("300 gram", 21) + money, 50));
    // A price per kg of 0.01 or less leaves the prices out.
    const int free = FindLine(lines, "Gratis");
    EXPECT_EQ(lines[free + 1], PadRight("100 gram", 50));
    EXPECT_EQ(lines[FindLine(lines, "* Summa *")].substr(0, 50),
              PadRight("* Summa *" + Blanks(12) + "3.60 kr", 50));

    f.options.DetailLevel = kMealSumsOnly;
    lines = f.Compose(0, 0);
    EXPECT_EQ(lines[FindLine(lines, "Gratis")], PadRight("Gratis", 50) + "   100");
    EXPECT_EQ(lines[FindLine(lines, "Pris: ")], "Pris: 3.60 kr");
  }
  MilkBreakfast f;
  f.options.Price = false;
  const auto lines = f.Compose(0, 0);
  EXPECT_EQ(FindLine(lines, "Pris"), -1);
  EXPECT_EQ(lines[3], PadRight("1.50 glas = 300 gram", 50));
}

TEST(ReportComposer, BarLinesOfMealDayAndPeriod) {
  MilkBreakfast f;
  f.settings.MealShare[0] = 0.0f;
  f.options.Scope = ReportScope::AllDays;
  f.options.Energy = false;
  const auto lines = f.Compose();
  std::vector<std::string> bars;
  for (const auto& l : lines) {
    if (IsBarLine(l)) bars.push_back(l);
  }
  // Meal (share 0), day, period: three nutrients each.
  ASSERT_EQ(bars.size(), 9u);
  EXPECT_EQ(bars[0], "!Energi 810 kJ ? & @");
  EXPECT_EQ(bars[1], "!Protein 10.2 g ? & @");
  EXPECT_EQ(bars[3], "!Energi 810 kJ ?10&8000@");
  EXPECT_EQ(bars[4], "!Protein 10.2 g ?17&60@");
  EXPECT_EQ(bars[8], "!Fett 4.5 g ?5&100@");  // 4.5 % rounds away from zero
  // " " is drawn as no bar.
  const auto layout = LayOutBarLine(bars[0]);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->BarWidth, 0);
  EXPECT_EQ(layout->PercentCaption, "       -");
  EXPECT_GE(FindLine(lines, "Norm: Test    Perioden"), 0);
  EXPECT_GE(FindLine(lines, "Norm: Test    Dag 1"), 0);

  // An upper limit's reference says "högst"; the bar itself is drawn alike.
  f.norm.Limit[Slot(19)] = true;
  std::vector<std::string> limited;
  for (const auto& l : f.Compose()) {
    if (IsBarLine(l)) limited.push_back(l);
  }
  ASSERT_EQ(limited.size(), 9u);
  EXPECT_EQ(limited[1], "!Protein 10.2 g ? & @");
  EXPECT_EQ(limited[4], "!Protein 10.2 g ?17&h\xF6gst 60@");
  EXPECT_EQ(limited[3], bars[3]);
  EXPECT_EQ(LayOutBarLine(limited[4])->BarWidth, LayOutBarLine(bars[4])->BarWidth);
}

// A sum that lacks a food's value is marked at its bar, and a line under the bars says how
// much of the food it leaves out.
TEST(ReportComposer, AnIncompleteSumIsMarkedAndExplained) {
  MilkBreakfast f;
  f.options.Scope = ReportScope::CurrentDay;
  f.options.Energy = false;
  f.Add(0, 0, "Okänt bröd"_w, 100.0f, {{15, 1000.0f}}, "skiva", 30.0f, 0.0f)
      .Unknown.set(static_cast<std::size_t>(Slot(19)));
  const auto lines = f.Compose(0, 0);
  std::vector<std::string> bars;
  for (const auto& l : lines) {
    if (IsBarLine(l)) bars.push_back(l);
  }
  // The breakfast's bars, then the day's: both sums hold the two foods.
  ASSERT_EQ(bars.size(), 6u);
  for (std::size_t first : {0u, 3u}) {
    EXPECT_EQ(bars[first].find('*'), std::string::npos);
    EXPECT_EQ(bars[first + 1].rfind("!Protein 10.2 g * ?", 0), 0u) << bars[first + 1];
  }
  EXPECT_GE(FindLine(lines, "* Protein: saknas f\xF6r 1 av 2 livsmedel (25 % av vikten)"), 0);
  EXPECT_EQ(FindLine(lines, "* Energi"), -1);
}

// The norm line says which norms row the bars compare with: an activity norm's text lacks it.
TEST(ReportComposer, TheNormLineCarriesTheNormsRowName) {
  const struct {
    const char* person;
    const char* normName;
    const char* expected;
  } cases[] = {
      {"Norm: Man 31-60 \xE5r (NNR 2023)  11000 kJ/dag (2629 kcal/dag)",
       "Man 31-60 \xE5r (NNR 2023)",
       "Norm: Man 31-60 \xE5r (NNR 2023)  11000 kJ/dag (2629 kcal/dag)    Perioden"},
      {"Man 35 \xE5r, 70 kg.  10042 kJ/dag (2400 kcal/dag)", "Man 31-60 \xE5r (NNR 2023)",
       "Man 35 \xE5r, 70 kg.  10042 kJ/dag (2400 kcal/dag)  Norm: Man 31-60 \xE5r (NNR 2023)"
       "    Perioden"},
      // A loaded calculation: the name is the stored text itself.
      {"Norm: Kvinna 15-18 \xE5r", "Norm: Kvinna 15-18 \xE5r",
       "Norm: Kvinna 15-18 \xE5r    Perioden"},
      {"Norm: Test", "", "Norm: Test    Perioden"},
  };
  for (const auto& c : cases) {
    MilkBreakfast f;
    f.norm.PersonText = c.person;
    f.norm.NormName = c.normName;
    f.options.Scope = ReportScope::AllDays;
    EXPECT_GE(FindLine(f.Compose(), c.expected), 0) << c.expected;
  }
}

TEST(ReportComposer, MissingFoodValuesPrintAsHyphen) {
  MilkBreakfast f;
  f.plan.Row(0, 0, 1).Per100g[Slot(19)] = -1.0f;
  f.options.Bars = false;
  const auto lines = f.Compose(0, 0);
  EXPECT_EQ(lines[2].substr(57, 7), "      -");
}

TEST(ReportComposer, AlcoholShowsInTheEnergyLineAboveOnePercent) {
  ReportFixture f;
  f.Select({15});
  f.Add(0, 0, "Vin", 100.0f, {{15, 300.0f}, {49, 10.0f}, {21, 2.0f}});
  f.options.Bars = false;
  const auto lines = f.Compose(0, 0);
  EXPECT_EQ(lines.back(),
            "Energifördelning: Protein   0%   Fett   0%     Kolhydrat  10%     Alkohol  90%"_w);
}

TEST(ReportComposer, CompressedAllDaysHasNoPeriodSection) {
  MilkBreakfast f;
  f.Add(3, 1, "Soppa", 250.0f, {{15, 200.0f}});
  f.options.Scope = ReportScope::AllDays;
  f.options.Compressed = true;
  f.Compose();
  const auto titles = f.Titles();
  EXPECT_EQ(std::count(titles.begin(), titles.end(), kPeriodSectionTitle), 0);
  EXPECT_EQ(titles.front(), "Dag 1");
  EXPECT_EQ(titles.back(), "Dag 4");
  EXPECT_EQ(f.state.EnergyPieList.size(), 2u);
  f.options.Compressed = false;
  f.Compose();
  EXPECT_EQ(f.Titles().back(), kPeriodSectionTitle);
}

TEST(ReportComposer, OnePieEntryPerSectionWithASummary) {
  struct Case {
    ReportScope scope;
    int detail;
    std::size_t pies;
  };
  // Day 1: breakfast and lunch; day 2: 0.7 kJ (listed, but its summary is skipped).
  const Case cases[] = {
      {ReportScope::CurrentMeal, 0, 1},  // the meal
      {ReportScope::CurrentDay, 0, 3},   // two meals and the day
      {ReportScope::CurrentDay, 2, 1},   // the day only
      {ReportScope::AllDays, 0, 4},      // two meals, day 1, the period
      {ReportScope::AllDays, 3, 1},      // the period only
  };
  for (const Case& c : cases) {
    MilkBreakfast f;
    f.Add(0, 1, "Gröt"_w, 200.0f, {{15, 250.0f}, {19, 2.0f}});
    f.Add(1, 0, "Vatten", 100.0f, {{15, 0.7f}});
    f.options.Scope = c.scope;
    f.options.DetailLevel = c.detail;
    f.options.Bars = f.options.Energy = false;
    f.Compose(0, 0);
    EXPECT_EQ(f.state.EnergyPieList.size(), c.pies) << int(c.scope) << " " << c.detail;
    if (c.scope == ReportScope::AllDays) {
      const auto titles = f.Titles();
      // Day 2 is above 0.5 kJ: its section stands there with only its heading.
      EXPECT_EQ(std::count(titles.begin(), titles.end(), "Dag 2"), c.detail < 3 ? 2 : 0);
    }
  }
  // A meal report of a day without food still gets its entry, with zero shares.
  ReportFixture empty;
  empty.Compose(4, 2);
  ASSERT_EQ(empty.state.EnergyPieList.size(), 1u);
  EXPECT_EQ(empty.state.EnergyPieList[0].Fat, 0.0f);
  EXPECT_EQ(empty.Titles()[0], "Dag 5 Middag   ");
}

TEST(ReportComposer, SectionsWithoutASummaryGetAnEmptyPieAndNoShift) {
  MilkBreakfast f;
  f.Add(1, 0, "Vatten", 100.0f, {{15, 0.7f}});  // day 2: listed, summary skipped
  f.options.Scope = ReportScope::AllDays;
  f.Compose();
  std::vector<std::string> sections;
  for (const auto& t : f.Titles()) {
    if (sections.empty() || sections.back() != t) sections.push_back(t);
  }
  ASSERT_EQ(sections,
            (std::vector<std::string>{"Dag 1 Frukost  ", "Dag 1", "Dag 2", kPeriodSectionTitle}));
  std::size_t position = 0;
  std::vector<float> protein;
  for (const auto& section : sections)
    protein.push_back(TakePieEntry(f.state, position, section).Protein);
  EXPECT_GT(protein[0], 50.0f);
  EXPECT_GT(protein[1], 50.0f);
  EXPECT_EQ(protein[2], 0.0f);
  EXPECT_FLOAT_EQ(protein[3], f.totals.PeriodEnergy.Protein);
  EXPECT_EQ(position, f.state.EnergyPieList.size());
}

TEST(ReportComposer, FoodNamesBeginningWithTheBarMarkerAreNotBarLines) {
  MilkBreakfast f;
  f.Add(0, 0, "!Brus", 330.0f, {{15, 180.0f}}, "burk", 330.0f);
  f.norm.PersonText = "!Person";
  for (int detail : {0, 1}) {
    f.options.DetailLevel = detail;
    const auto lines = f.Compose(0, 0);
    const int food = FindLine(lines, " !Brus");
    ASSERT_GE(food, 0) << detail;
    // The name moves one place right and loses one character, the columns stay.
    EXPECT_EQ(lines[food].substr(0, 50), PadRight(" !Brus", 50));
    EXPECT_GE(FindLine(lines, " !Person    Frukost  "), 0);
    for (const auto& l : lines) {
      if (IsBarLine(l)) {
        EXPECT_NE(l.find('@'), std::string::npos) << l;
      }
    }
  }
  f.Add(0, 0, "!" + std::string(79, 'x'), 10.0f, {{15, 10.0f}});
  f.options.DetailLevel = 0;
  auto lines = f.Compose(0, 0);
  EXPECT_EQ(lines[FindLine(lines, " !x")].substr(0, 50), " !" + std::string(48, 'x'));
  f.options.Scope = ReportScope::CurrentDay;
  f.options.Compressed = true;
  lines = f.Compose(0, 0);
  const int compressed = FindLine(lines, " !Brus");
  ASSERT_GE(compressed, 0);
  EXPECT_EQ(lines[compressed].substr(62, 8), "     1.0");
}

TEST(ReportComposer, LongReportsGrowTheTableAndShorterRunsLeaveNothingBehind) {
  ReportFixture f;
  f.SelectAll();
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
        f.Add(d, m, "Mat " + std::to_string(r), 100.0f, {{15, 400.0f}, {19, 5.0f}});
      }
    }
  }
  f.options.Scope = ReportScope::AllDays;
  const auto lines = f.Compose();
  // Ten lines per food alone: far beyond the 2999 lines of the first table.
  ASSERT_GT(f.state.NextReportRow, 7 * 4 * 29 * 10);
  EXPECT_GE(f.state.Lines.RowCount(), f.state.NextReportRow);
  EXPECT_EQ(f.Titles().back(), kPeriodSectionTitle);
  EXPECT_EQ(lines.back().substr(0, 17), "Energifördelning:"_w);
  const int longRun = f.state.NextReportRow;

  f.options.Scope = ReportScope::CurrentMeal;
  f.Compose(6, 3);
  ASSERT_LT(f.state.NextReportRow, longRun);
  for (int r = f.state.NextReportRow; r < longRun; ++r) {
    ASSERT_EQ(f.state.Lines.Cell(0, r), "") << r;
    ASSERT_EQ(f.state.Lines.Cell(1, r), "") << r;
    ASSERT_TRUE(f.state.Lines.Cells(r).empty()) << r;
  }
  EXPECT_EQ(f.state.Lines.Cell(0, 0), "del1");
  EXPECT_EQ(f.state.Lines.Cell(1, 0), "del2");
}

// The numbers of a cell as its line prints them, and every number a text holds.
std::vector<std::string> NumbersIn(std::string_view text) {
  static const std::regex number(R"re(-?[0-9]+(?:[.,][0-9]+)?)re");
  std::vector<std::string> out;
  const std::string s(text);
  for (std::sregex_iterator it(s.begin(), s.end(), number), end; it != end; ++it) {
    std::string n = it->str();
    std::replace(n.begin(), n.end(), ',', '.');
    out.push_back(n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string Printed(const ReportCell& c) {
  switch (c.Kind) {
    case ReportCell::Kind::Text:
    case ReportCell::Kind::Label:
      return c.Text;
    case ReportCell::Kind::Number:
    case ReportCell::Kind::Percent:
    case ReportCell::Kind::Kronor:
      return Fixed(c.Value, 0, c.Decimals);
    case ReportCell::Kind::Empty:
      break;
  }
  return {};
}

// A spreadsheet gets from each table line of the report the numbers the line prints, each
// in a cell of its own: the lead's in their columns, the nutrients' under their names.
TEST(ReportComposer, TableLinesCarryTheirNumbersAsCells) {
  struct Case {
    const char* what;
    int detail;
    bool price, compressed;
    ReportScope scope;
    std::vector<std::string> tableLines;  // beginnings of lines that must have cells
  };
  const Case cases[] = {
      {"foods in detail",
       kAllFoodsInDetail,
       false,
       false,
       ReportScope::AllDays,
       {"Livsmedel", "Mjölk"_w, "1.50 glas = 300 gram", "* Summa *", "Frukost", "Summa", "Dag 1",
        "Medelvärde"_w, "Energifördelning"_w}},
      {"foods in detail with prices",
       kAllFoodsInDetail,
       true,
       false,
       ReportScope::CurrentMeal,
       {"Livsmedel", "300 gram", "* Summa *"}},
      {"food list",
       kMealSumsOnly,
       false,
       false,
       ReportScope::CurrentMeal,
       {"Livsmedel", "Mjölk"_w, "Vatten"}},
      {"food list with prices",
       kMealSumsOnly,
       true,
       false,
       ReportScope::CurrentMeal,
       {"Livsmedel", "Mjölk"_w, "Pris:"}},
      {"compressed",
       kAllFoodsInDetail,
       false,
       true,
       ReportScope::CurrentDay,
       {"Mjölk"_w, "Vatten"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MilkBreakfast f;
    f.SelectAll();  // values over several lines
    f.Add(0, 0, "Vatten", 200.0f, {{15, 0.0f}}, "g", 0.0f);
    f.plan.Row(0, 0, 1).Per100g[Slot(19)] = -1.0f;  // protein unknown in the milk
    f.options.DetailLevel = c.detail;
    f.options.Price = c.price;
    f.options.Compressed = c.compressed;
    f.options.Scope = c.scope;
    const auto lines = f.Compose(0, 0);
    std::size_t placed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const ReportCells& cells = f.state.Lines.Cells(static_cast<int>(i) + 1);
      const bool numbers = std::any_of(cells.begin(), cells.end(), [](const ReportCell& cell) {
        return cell.Kind != ReportCell::Kind::Empty && !cell.IsText();
      });
      if (!numbers) continue;
      // The same numbers as the line, no more and no fewer.
      std::vector<std::string> inCells;
      for (const ReportCell& cell : cells) {
        for (auto& n : NumbersIn(Printed(cell))) inCells.push_back(n);
      }
      std::sort(inCells.begin(), inCells.end());
      EXPECT_EQ(inCells, NumbersIn(lines[i])) << lines[i];
      // The nutrients' cells stand where their values stand in the printed columns (the
      // energy line has labels and shares of its own).
      if (cells[0].Text == "Energifördelning:"_w) continue;
      for (std::size_t k = report_column::kNutrients; k < cells.size(); ++k) {
        const std::size_t at = 50 + 7 * (k - report_column::kNutrients);
        ASSERT_LE(at + 7, lines[i].size()) << lines[i];
        std::string printed = lines[i].substr(at, 7);
        printed.erase(0, printed.find_first_not_of(' '));
        EXPECT_EQ(Printed(cells[k]), printed) << lines[i];
        ++placed;
      }
    }
    for (const std::string& start : c.tableLines) {
      const int line = FindLine(lines, start);
      ASSERT_GE(line, 0) << start;
      EXPECT_FALSE(f.state.Lines.Cells(line + 1).empty()) << start;
    }
    if (!c.compressed && c.detail == kAllFoodsInDetail) {
      EXPECT_GT(placed, 0u);  // the nutrients' columns were there to compare
    }
  }
}

TEST(ReportLines, FieldValuesForTheReportEngine) {
  MilkBreakfast f;
  f.Compose(0, 0);
  const ReportLines& t = f.state.Lines;
  using V = ReportFieldValue;
  EXPECT_EQ(GetReportFieldValue(t, 0, "del1", ReportFieldType::Text), V{});
  EXPECT_EQ(GetReportFieldValue(t, t.RowCount(), "del1", ReportFieldType::Text), V{});
  EXPECT_EQ(GetReportFieldValue(t, 1, "del1", ReportFieldType::Text), V{t.Cell(0, 1)});
  EXPECT_EQ(GetReportFieldValue(t, 1, "del2", ReportFieldType::Text), V{"Dag 1 Frukost  "});
  EXPECT_EQ(GetReportFieldValue(t, 1, "DEL1", ReportFieldType::Text), V{});
  // Conversions: an empty cell is 0 as a double; text that is no number gives empty text.
  EXPECT_EQ(GetReportFieldValue(t, 2, "del1", ReportFieldType::Double), V{0.0});
  EXPECT_EQ(GetReportFieldValue(t, 1, "del1", ReportFieldType::Integer), V{std::string()});

  ReportLines numbers;
  numbers.SetCell(0, 1, "1.5");
  numbers.SetCell(0, 2, "42");
  numbers.SetCell(0, 3, "9000000000");
  EXPECT_EQ(GetReportFieldValue(numbers, 1, "del1", ReportFieldType::Double), V{1.5});
  EXPECT_EQ(GetReportFieldValue(numbers, 2, "del1", ReportFieldType::Integer), V{std::int64_t{42}});
  EXPECT_EQ(GetReportFieldValue(numbers, 3, "del1", ReportFieldType::Integer), V{std::string()});
  EXPECT_EQ(GetReportFieldValue(numbers, 3, "del1", ReportFieldType::LongInteger),
            V{std::int64_t{9000000000}});
}

TEST(ReportLines, ListingHeadsEachSection) {
  MilkBreakfast f;
  f.options.Scope = ReportScope::CurrentDay;
  f.options.Bars = f.options.Energy = false;
  f.Compose(0, 0);
  const auto listing = ReportListing(f.state);
  ASSERT_GE(listing.size(), 3u);
  // Record 0 joins the first section.
  EXPECT_EQ(listing[0], "== Dag 1 Frukost   ==");
  EXPECT_EQ(listing[1], "");
  EXPECT_EQ(listing[2], f.state.Lines.Cell(0, 1));
  EXPECT_EQ(std::count(listing.begin(), listing.end(), "== Dag 1 =="), 1);
  EXPECT_EQ(listing.size(), static_cast<std::size_t>(f.state.RecordCount()) + 2);
}

}  // namespace
}  // namespace nv::test
