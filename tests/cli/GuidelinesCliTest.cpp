/*
 * Runs the guidelines command of the command-line tool on a one-day plan and checks the result
 * against the per-day guideline lines. GuidelineFixture writes four foods with an extras table
 * that holds iodine, a plan whose first day has two filled meals, and a norm file, then starts the
 * fixture; Run adds the working directory, the command and the plan to each call. The first test
 * reads the JSON output, compares amounts, verdicts and unknown notes, checks that the text table
 * shows the same texts, and validates the JSON against the shipped schema. The second test picks
 * the se2015 set, where fish is counted in meals.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../core/Fixture.h"
#include "CliRun.h"
#include "core/catalogue/FoodExtras.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

// One day: lunch of 150 g salmon and 200 g carrots, dinner of 100 g sausage and 200 g of
// meatballs (a dish). Iodine per 100 g: salmon 17.3, carrot 0.3, meatballs 5, the sausage's
// unknown. A woman of 15-18.
struct GuidelineFixture : test::Fixture {
  test::TempDir scratch;
  GuidelineFixture() {
    WriteFoods(
        {{"101", "Lax odlad rå"_w, "Fisk, skaldjur", "Fisk", "port", "125", "", {{15, 800}}, {}},
         {"102", "Morot", "Grönsaker, baljväxter, svamp"_w, "G", "st", "100", "", {{15, 150}}, {}},
         {"103", "Korv falukorv", "Korv", "K", "port", "100", "", {{15, 900}}, {}},
         {"104", "Köttbullar stekta"_w, "Rätter"_w, "R", "port", "200", "", {{15, 1000}}, {}}});
    // The row has one text for each field of the extras table: the food code in column 0 and
    // iodine at 1 plus the enum's index; an empty text leaves iodine unknown, as for the sausage.
    auto extras = [](const char* code, const char* iodine) {
      RowTexts row(ExtrasTableDef().fields.size());
      row[0] = code;
      row[1 + static_cast<int>(Extra::Iodine)] = iodine;
      return row;
    };
    if (auto made = TableStore::Create(
            dir.path(), ExtrasTableDef(),
            {extras("101", "17.3"), extras("102", "0.3"), extras("103", ""), extras("104", "5")});
        !made) {
      throw std::runtime_error(made.error());
    }
    if (auto started = Start(); !started) throw std::runtime_error(started.error());
    // After three header texts and nine reserve lines come the blocks "*day/meal", each followed
    // by pairs of food code and amount; only meals 0 and 1 of day 0 hold foods.
    std::vector<std::string> plan = {"100", "2024-05-01", "flera maltider"};
    plan.insert(plan.end(), 9, "reserv");
    plan.insert(plan.end(), {"*0/0", "101", "150/125@port", "102", "200/100@st", "*0/1", "103",
                             "100/100@port", "104", "200/200@port", "*0/2", "*0/3"});
    // The loop writes the empty blocks for the other days: b = 5 gives "*1/1" and b = 27 gives
    // "*6/3", so the file has 7 days of 4 meals.
    for (int b = 4; b < 28; ++b)
      plan.push_back("*" + std::to_string(b / 4) + "/" + std::to_string(b % 4));
    test::WriteFile(dir / "dag.dkal", JoinCrLf(plan));
    // The norm file has ten reserve lines, a kind, a title and 51 values, the first of which is
    // 9000.000.
    std::vector<std::string> norm(10, "reserv");
    norm.push_back("standardnorm");
    norm.push_back("Norm: Kvinna 15-18 år"_w);
    for (int i = 0; i < 51; ++i) norm.push_back(i == 0 ? "9000.000" : "0.000");
    test::WriteFile(dir / "dag.norm", JoinCrLf(norm));
  }
  // The command and the plan come first, so the options of each test follow the plan's path.
  test::CliResult Run(std::vector<std::string> args) {
    args.insert(args.begin(),
                {"--workdir", dir.path().string(), "guidelines", (dir / "dag.dkal").string()});
    return test::RunCli(args);
  }
};

// A missing id throws with the id as its message, so the test fails and names the line it looked
// for.
const nlohmann::json& Line(const nlohmann::json& scope, const char* id) {
  for (const auto& l : scope["lines"])
    if (l["id"] == id) return l;
  throw std::runtime_error(id);
}

}  // namespace

TEST(CliGuidelines, TheDayAgainstNnr2023AsJsonAndAsATable) {
  GuidelineFixture f;
  const auto r = f.Run({"--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["set"]["id"], "nnr2023");
  EXPECT_EQ(j["personGroup"], "Kvinna 15-17 år");
  ASSERT_EQ(j["days"].size(), 1u);
  const auto& p = j["period"];
  EXPECT_EQ(p["days"], 1);
  const struct {
    const char* id;
    double amount;
    const char* verdict;
    const char* unknown;
  } expected[] = {
      // 200 g of carrots; the 200 g dish could not lift it to 500 g
      {"vegetables_fruits_berries", 200, "too_little", "1 rätt (200 g) kunde inte delas upp"},
      // 150 g against 300-450 g a week over one day
      {"fish_seafood", 150, "too_much", "1 rätt (200 g) kunde inte delas upp"},
      {"red_meat", 100, "too_much", "1 rätt (200 g) kunde inte delas upp"},
      // 25.95 + 0.6 + 10 µg known; the sausage's iodine unknown: under 120 µg, maybe not
      {"iodine", 36.55, "unknown", "jod saknas för 1 livsmedel (100 g)"},
  };
  for (const auto& e : expected) {
    const auto& l = Line(p, e.id);
    EXPECT_NEAR(l["amount"].get<double>(), e.amount, 1e-4) << e.id;
    EXPECT_EQ(l["verdict"], e.verdict) << e.id;
    EXPECT_EQ(l["unknown"], e.unknown) << e.id;
  }
  // Over a one-day period the weekly upper limit is divided by 7: 450 / 7 is about 64.29 g.
  EXPECT_NEAR(Line(p, "fish_seafood")["max"].get<double>(), 450.0 / 7, 1e-3);
  EXPECT_EQ(Line(p, "iodine")["min"], 120.0);
  EXPECT_EQ(Line(p, "iodine")["max"], nullptr);  // the adults' upper level is not a girl's

  // The table shows the same texts.
  const auto table = f.Run({});
  ASSERT_EQ(table.code, 0) << table.err;
  // Each amount text and target text from the JSON must appear in the plain table, so the two
  // outputs cannot drift apart.
  for (const auto& l : p["lines"]) {
    EXPECT_NE(table.out.find(l["amountText"].get<std::string>()), std::string::npos);
    EXPECT_NE(table.out.find(l["targetText"].get<std::string>()), std::string::npos);
  }
  EXPECT_NE(table.out.find("Hela perioden, 1 dag"), std::string::npos);

  // The JSON is written to scratch, not to the working directory, before the schema check reads it
  // back.
  const auto out = f.scratch / "guidelines.json";
  test::WriteFile(out, r.out);
  const auto checked = test::CheckJsonSchema("nutrival-guidelines", out);
  EXPECT_EQ(checked.code, 0) << checked.err;
}

TEST(CliGuidelines, The2015AdviceCountsFishMeals) {
  GuidelineFixture f;
  const auto r = f.Run({"--set", "se2015", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["set"]["name"], "Livsmedelsverket 2015");
  const auto& fish = Line(j["period"], "fish_seafood");
  // Under this set the fish line counts occasions rather than grams: the single salmon lunch gives
  // 1.
  EXPECT_EQ(fish["amount"], 1);
  EXPECT_EQ(fish["unit"], "gånger");
}

}  // namespace nv
