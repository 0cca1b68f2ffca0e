/*
 * Tests how foods are sorted into guideline groups and how a plan is judged against guideline
 * sets. Classification comes from rule tables that match a food's name and agency group, either
 * built in or read from a working directory's CSV files. A broken table is refused with its file
 * and row named. PersonGroupOf reads sex, age and pregnancy from a requirements name. The
 * GuidelineWeekTest fixture builds a small food table and two eaten days. ComputeGuidelines turns
 * the plan, the data, a set and a person group into per-day and whole-period lines, whose amounts,
 * targets and verdicts are traced by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "TestSupport.h"
#include "core/analysis/Guidelines.h"
#include "core/catalogue/CellTable.h"
#include "core/catalogue/GuidelineGroups.h"
#include "core/setup/WorkingDirectory.h"
#include "core/text/Literal.h"
#include "core/text/Utf8Bytes.h"

namespace nv::test {
namespace {
using namespace literals;
using G = GuidelineGroup;
using V = GuidelineVerdict;

// Loaded once and shared by all tests; an empty path gives the built-in rules, which the
// working-directory test compares against.
const GuidelineClassification& BuiltIn() {
  static const GuidelineClassification c = *GuidelineClassification::Load({});
  return c;
}

// A food's name can overrule its agency group: sweet potato leaves Potatis, chicken sausage leaves
// Korv, and juice in Dryck is Other; an empty or unknown agency group gives Unclassified.
TEST(GuidelineGroupsTest, FoodsOfTheExportFallIntoTheirGroups) {
  const struct {
    const char* name;
    const char* agencyGroup;
    G group;
  } cases[] = {
      {"Potatis kokt m. salt", "Potatis", G::Potatoes},
      {"Pommes frites friterad potatis fett ca 11% frysvara", "Potatis", G::Potatoes},
      {"Sötpotatis rå", "Potatis", G::VegetablesFruitsBerries},
      {"Apelsinjuice drickf.", "Dryck", G::Other},
      {"Morotsjuice", "Dryck", G::Other},
      {"Äpple m. skal", "Frukt, bär", G::VegetablesFruitsBerries},
      {"Gröna bönor", "Grönsaker, baljväxter, svamp", G::VegetablesFruitsBerries},
      {"Mungbönsgroddar", "Grönsaker, baljväxter, svamp", G::VegetablesFruitsBerries},
      {"Röda linser torkade kokta m. salt", "Grönsaker, baljväxter, svamp", G::Pulses},
      {"Kikärtor konserv. u. lag", "Grönsaker, baljväxter, svamp", G::Pulses},
      {"Nöt färs rå fett 10%", "Kött", G::RedMeat},
      {"Gris bacon stekt", "Kött", G::ProcessedMeat},
      {"Nöt oxbringa rimmad rå", "Kött", G::ProcessedMeat},
      {"Korv falukorv kött 58%", "Korv", G::ProcessedMeat},
      {"Korv kycklingkorv mager", "Korv", G::Poultry},
      {"Gris skinka rökt fett 6%", "Pålägg", G::ProcessedMeat},
      {"Ost hårdost fett 28%", "Pålägg", G::Other},
      {"Nöt lever stekt", "Lever, njure, tunga etc.", G::RedMeat},
      {"Kyckling lever stekt", "Lever, njure, tunga etc.", G::Poultry},
      {"Lax odlad Norge fjordlax rå", "Fisk, skaldjur", G::FattyFish},
      {"Strömming filé stekt m. salt", "Fisk, skaldjur", G::FattyFish},
      {"Torsk filé kokt m. salt", "Fisk, skaldjur", G::FishSeafood},
      {"Räka kokt", "Fisk, skaldjur", G::FishSeafood},
      {"Mjölk fett 3% berikad", "Mejeri", G::Dairy},
      {"Filbunke m. grädde", "Mejeri", G::Dairy},
      {"Vispgrädde fett 40%", "Mejeri", G::Other},
      {"Havregurt naturell fett 2,2% berikad", "Mejeri", G::Other},
      {"Köttbullar stekta", "Rätter", G::MixedDish},
      {"Rågbröd fullkorn", "Bröd", G::Other},
      // The food tables keep 30 characters of a group.
      {"Havregrynsgröt fullkorn", "Flingor, frukostflingor, müsli", G::Other},
      {"Tofu sojabönsost", "Quorn, sojaprotein, vegetarisk", G::Pulses},
      {"Eget recept", "", G::Unclassified},
      {"Något nytt", "En grupp som inte finns", G::Unclassified},
  };
  for (const auto& c : cases) {
    // FromUtf8Chars turns the UTF-8 literals into the text form the classification takes.
    EXPECT_EQ(BuiltIn().For(FromUtf8Chars(c.name), FromUtf8Chars(c.agencyGroup)), c.group)
        << c.name;
  }
}

TEST(GuidelineGroupsTest, EveryFoodOfTheBundledExportHasARuleWithAReason) {
  const auto cells =
      ReadCsvFile(std::filesystem::path(NUTRIVAL_DATA) / "livsmedelsdatabas-2022-05-24.csv");
  ASSERT_TRUE(cells) << cells.error();
  const HeaderColumns c = FindColumns(*cells, {"Livsmedelsnamn", "Gruppering"});
  ASSERT_TRUE(c.missing.empty());
  std::size_t foods = 0;
  // Row 0 is the header, so counting starts at 1 and 2333 is the number of foods in the export.
  for (std::size_t r = 1; r < cells->rows.size(); ++r) {
    const std::string name = FromUtf8Chars(cells->Cell(r, static_cast<std::size_t>(c.at[0])));
    const auto* rule =
        BuiltIn().RuleFor(name, FromUtf8Chars(cells->Cell(r, static_cast<std::size_t>(c.at[1]))));
    ASSERT_NE(rule, nullptr) << Utf8Chars(name);
    // rule->line tells which table row matched, so a rule without a reason can be found.
    EXPECT_FALSE(rule->reason.empty()) << "rad " << rule->line;
    ++foods;
  }
  EXPECT_EQ(foods, 2333u);
}

TEST(GuidelineGroupsTest, ATableWithAnUnknownGroupIsRefusedNamingTheRow) {
  const auto cells = ParseCsv(
      "agency_group,name_contains,guideline_group,reason\nKött,,red_meat,x\nKorv,,sausage,y\n");
  ASSERT_TRUE(cells);
  const auto c = GuidelineClassification::FromCsv(*cells, "kostradsgrupper.csv");
  ASSERT_FALSE(c);
  // Rows count from 1 with the header, so the second data row, Korv, is row 3.
  EXPECT_EQ(Utf8Chars(c.error()), "kostradsgrupper.csv: rad 3: okänd kostrådsgrupp \"sausage\"");
}

// A working directory gets the tables as files the user may edit; an edit counts from the
// next reading, and a broken one is named.
TEST(GuidelineGroupsTest, TheWorkingDirectorysOwnTablesComeFirst) {
  test::TempDir dir;
  ASSERT_EQ(BuildWorkingDirectory(NUTRIVAL_DATA, dir.path()).error, "");
  const auto rulesFile = dir.path() / "kostradsgrupper.csv";
  const std::string shipped = test::ReadFile(rulesFile);
  EXPECT_EQ(GuidelineClassification::Load(dir.path())->Rules().size(), BuiltIn().Rules().size());

  // The new rule goes right after the header, ahead of the shipped potato rule, and outranks it
  // once the next Load reads the file again.
  const std::size_t firstRule = shipped.find('\n') + 1;
  test::WriteFile(rulesFile,
                  shipped.substr(0, firstRule) +
                      "Potatis,,vegetables_fruits_berries,counted as a vegetable here\n" +
                      shipped.substr(firstRule));
  EXPECT_EQ(GuidelineClassification::Load(dir.path())->For("Potatis kokt", "Potatis"),
            G::VegetablesFruitsBerries);

  // A kostrad.csv without the expected columns makes LoadGuidelineSets fail, naming the file and
  // row 1, its header.
  test::WriteFile(dir.path() / "kostrad.csv", "set,guideline\nnnr2023,salt\n");
  const auto sets = LoadGuidelineSets(dir.path());
  ASSERT_FALSE(sets);
  EXPECT_NE(sets.error().find("kostrad.csv: rad 1: kolumner saknas"), std::string::npos)
      << sets.error();
}

TEST(GuidelineGroupsTest, PersonGroupFromTheRequirementsName) {
  const struct {
    const char* name;
    char sex;
    std::optional<double> age;
    bool pregnant;
  } cases[] = {
      {"Kvinna 31-60 år (NNR 2023)", 'F', 31.0, false},
      {"Man 30 år, 70 kg.  9000 kJ/dag", 'M', 30.0, false},
      {"Norm: Kvinna 19-30 år (NNR 2023)  9300 kJ/dag", 'F', 19.0, false},
      {"Barn 6-11 månader", 0, 0.5, false},
      {"Barn 2-5 år", 0, 2.0, false},
      {"Gravid kvinna (NNR 2023", 'F', std::nullopt, true},
      {"Min egen norm", 0, std::nullopt, false},
  };
  // A range gives its lower bound and months become years, so 6-11 månader reads as 0.5; a name
  // without a sex word gives 0, and one without an age gives nullopt.
  for (const auto& c : cases) {
    const PersonGroup p = PersonGroupOf(FromUtf8Chars(c.name));
    EXPECT_EQ(p.Sex, c.sex) << c.name;
    EXPECT_EQ(p.Age, c.age) << c.name;
    EXPECT_EQ(p.Pregnant, c.pregnant) << c.name;
  }
}

// A small table of foods and a week eaten from it, its figures worked out by hand below.
class GuidelineWeekTest : public ::testing::Test {
 protected:
  // data holds the built-in sets, the person values and the foods added by Food; plan holds the
  // rows added by Eat.
  GuidelineData data;
  TDietPlan plan;

  void SetUp() override {
    data.sets = *LoadGuidelineSets({});
    data.personValues = *BuiltInPersonValues();
    // code, group, kJ per 100 g, whole grain, added sugar, iodine (nullopt: unknown)
    Food("veg", G::VegetablesFruitsBerries, 100, 0, 0, 1);
    Food("lax", G::FattyFish, 800, 0, 0, 20);
    Food("torsk", G::FishSeafood, 350, 0, 0, 100);
    Food("not", G::RedMeat, 900, 0, 0, 2);
    Food("korv", G::ProcessedMeat, 1000, 0, 1, 5);
    Food("brod", G::Other, 1000, 50, 5, 10);
    Food("mjolk", G::Dairy, 200, 0, 0, 15);
    Food("ratt", G::MixedDish, 500, 0, 0, std::nullopt);
    // Day 1
    Eat(0, 0, "brod", 100);
    Eat(0, 0, "mjolk", 300);
    Eat(0, 1, "lax", 150);
    Eat(0, 1, "veg", 200);
    Eat(0, 2, "not", 120);
    Eat(0, 2, "veg", 250);
    Eat(0, 2, "ratt", 300);
    // Day 2 (index 3: the days between are empty and not counted)
    Eat(3, 1, "torsk", 40);
    Eat(3, 1, "korv", 100);
    Eat(3, 2, "torsk", 100);
    Eat(3, 2, "veg", 100);
    Eat(3, 2, "brod", 60);
  }
  void Food(const char* code, G group, float kj, float wholeGrain, float addedSugar,
            std::optional<float> iodine) {
    GuidelineFood f;
    f.group = group;
    // In column order whole grain, added sugar, free sugar, salt, vitamin K, iodine: free sugar
    // equals added sugar, every food has 0.5 g salt per 100 g, and vitamin K is always unknown.
    f.extras = {wholeGrain, addedSugar, addedSugar, 0.5f, std::nullopt, iodine};
    data.foods.Put(code, f);
    // Kept per code so that Eat can give each row its food's energy.
    kj_[code] = kj;
  }
  void Eat(int day, int meal, const char* code, float grams) {
    PlanMeal& m = plan.Meal(day, meal);
    // Skips to the first empty row, so repeated Eat calls on one meal stack up instead of
    // overwriting each other.
    int r = kFirstFoodRow;
    while (!IsEmptyRow(m[r])) ++r;
    m[r].Code = code;
    m[r].Name = code;
    m[r].Grams = grams;
    m[r].Per100g[Slot(nutrient::EnergyKj)] = kj_[code];
  }
  // Throws on an unknown id, so a misspelled set or line fails the test instead of passing
  // unnoticed.
  const GuidelineSet& Set(const char* id) {
    for (const auto& s : data.sets)
      if (s.id == id) return s;
    throw std::runtime_error(id);
  }
  static const GuidelineLine& Line(const GuidelineScope& scope, const char* id) {
    for (const auto& l : scope.Lines)
      if (l.Id == id) return l;
    throw std::runtime_error(id);
  }
  std::map<std::string, float> kj_;
};

TEST_F(GuidelineWeekTest, ThePeriodAgainstNnr2023) {
  // Energy: day 1 is 1000 + 600 + 1200 + 200 + 1080 + 250 + 1500 = 5830 kJ and day 4 is 140 + 1000
  // + 350 + 100 + 600 = 2190 kJ, giving the 8 020 kJ used for added sugar.
  const GuidelineReport r =
      ComputeGuidelines(plan, data, Set("nnr2023"), PersonGroupOf("Kvinna 31-60 år"_w), ',');
  ASSERT_EQ(r.Days.size(), 2u);
  // Plan day index 3 is captioned Dag 4, and the empty days between are left out of the count of
  // 2.
  EXPECT_EQ(r.Days[1].Caption, "Dag 4");
  EXPECT_EQ(r.Period.Caption, "Hela perioden, 2 dagar");
  // The report shows the built-in person group that a woman of 31 falls in, not the text passed
  // in.
  EXPECT_EQ(Utf8Chars(r.PersonGroup), "Kvinna 25-50 år");
  const GuidelineScope& p = r.Period;
  const struct {
    const char* id;
    const char* amount;
    const char* target;
    V verdict;
  } expected[] = {
      // 200 + 250 + 100 g; 300 g of a dish might be vegetables, still under 2 × 500
      {"vegetables_fruits_berries", "550 g", "minst 1000 g", V::TooLittle},
      {"pulses", "0 g", "mer, inget mängdmål", V::NoAmount},
      // whole grain 50 % of 100 g and of 60 g
      {"whole_grain", "80 g", "minst 180 g", V::TooLittle},
      // 150 + 40 + 100 g against 300-450 g a week over 2 days
      {"fish_seafood", "290 g", "86–129 g", V::TooMuch},
      {"fatty_fish", "150 g", "minst 57 g", V::Good},
      // 120 g beef and 100 g sausage against 350 g a week over 2 days
      {"red_meat", "220 g", "högst 100 g", V::TooMuch},
      {"processed_meat", "100 g", "så lite som möjligt", V::NoAmount},
      // 300 ml, and 300 g of a dish could not make 700
      {"dairy", "300 ml", "700–1000 ml", V::TooLittle},
      {"alcohol", "0 g", "undvik", V::Good},
      // (5 + 3 + 1) g × 17 kJ/g of 8 020 kJ
      {"added_sugar", "1,9 E%", "under 10 E%", V::Good},
      // 0.5 g/100 g of 1 820 g, against 2.3 g sodium × 2.54 a day
      {"salt", "9,1 g", "högst 11,7 g", V::Good},
      // 10 + 45 + 30 + 2 + 2.4 + 2.5 + 40 + 5 + 100 + 1 + 6 µg known, one dish unknown
      {"iodine", "244 µg", "300–1200 µg", V::Unknown},
  };
  for (const auto& e : expected) {
    const GuidelineLine& l = Line(p, e.id);
    EXPECT_EQ(Utf8Chars(l.AmountText), e.amount) << e.id;
    EXPECT_EQ(Utf8Chars(l.TargetText), e.target) << e.id;
    EXPECT_EQ(l.Verdict, e.verdict) << e.id;
  }
  EXPECT_EQ(Utf8Chars(Line(p, "vegetables_fruits_berries").UnknownText),
            "1 rätt (300 g) kunde inte delas upp");
  EXPECT_EQ(Utf8Chars(Line(p, "iodine").UnknownText), "jod saknas för 1 livsmedel (300 g)");
  // TooMuch shows red, TooLittle yellow and Good green, while NoAmount gets no colour at all.
  EXPECT_EQ(VerdictColour(Line(p, "red_meat").Verdict), GlanceColour::Red);
  EXPECT_EQ(VerdictColour(Line(p, "whole_grain").Verdict), GlanceColour::Yellow);
  EXPECT_EQ(VerdictColour(Line(p, "fatty_fish").Verdict), GlanceColour::Green);
  EXPECT_FALSE(VerdictColour(Line(p, "processed_meat").Verdict));
}

TEST_F(GuidelineWeekTest, ADayIsJudgedByDailyAmountsAndShowsWeeklyOnes) {
  const GuidelineReport r =
      ComputeGuidelines(plan, data, Set("nnr2023"), PersonGroupOf("Man 40 år"_w), ',');
  const GuidelineScope& day4 = r.Days[1];
  const GuidelineLine& veg = Line(day4, "vegetables_fruits_berries");
  EXPECT_EQ(Utf8Chars(veg.AmountText), "100 g");
  EXPECT_EQ(veg.Verdict, V::TooLittle);  // no dish on that day: nothing unknown
  EXPECT_TRUE(veg.UnknownText.empty());
  const GuidelineLine& meat = Line(day4, "red_meat");
  // A weekly limit is shown as such on a day but not judged there.
  EXPECT_EQ(Utf8Chars(meat.TargetText), "högst 350 g/vecka");
  EXPECT_EQ(meat.Verdict, V::NoAmount);
  // (1 + 3) g sugar × 17 kJ/g of 2 190 kJ
  EXPECT_EQ(Utf8Chars(Line(day4, "added_sugar").AmountText), "3,1 E%");
  // A man's vitamin K: unknown for every food, so not judged, and said so.
  const GuidelineLine& k = Line(day4, "vitamin_k");
  EXPECT_EQ(Utf8Chars(k.TargetText), "minst 75 µg");
  EXPECT_EQ(k.Verdict, V::Unknown);
  // Day 4 has five rows, with torsk twice, weighing 40 + 100 + 100 + 100 + 60 = 400 g, so foods
  // are counted per row.
  EXPECT_EQ(Utf8Chars(k.UnknownText), "vitamin K saknas för 5 livsmedel (400 g)");
}

TEST_F(GuidelineWeekTest, Se2015CountsFishMealsAndAWomansWholeGrain) {
  const GuidelineReport r =
      ComputeGuidelines(plan, data, Set("se2015"), PersonGroupOf("Kvinna 40 år"_w), ',');
  // Lunch of day 1 (150 g salmon) and dinner of day 4 (100 g cod); 40 g at lunch is no meal.
  const GuidelineLine& fish = Line(r.Period, "fish_seafood");
  EXPECT_EQ(Utf8Chars(fish.AmountText), "2 gånger");
  EXPECT_EQ(Utf8Chars(Line(r.Period, "whole_grain").TargetText), "minst 140 g");
  // Pulses count with vegetables in the 2015 advice; nuts have no gram amount.
  EXPECT_EQ(Line(r.Period, "nuts_seeds").Verdict, V::NoAmount);
  EXPECT_FALSE(std::any_of(r.Period.Lines.begin(), r.Period.Lines.end(),
                           [](const auto& l) { return l.Id == "pulses"; }));
}

}  // namespace
}  // namespace nv::test
