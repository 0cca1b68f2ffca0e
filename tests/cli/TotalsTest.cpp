/*
 * Runs "nutrival-cli totals" on one saved one-day calculation and its norm file. It checks the
 * JSON output field by field, against the shipped schema, and as the printed table. It also checks
 * the exit codes for a missing file, missing tables and bad flags. The last test shows how an
 * activity requirement is kept or recomputed through --norms and what standard error reports in
 * each case.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "../core/Fixture.h"
#include "CliRun.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

// A working directory with two foods and a calculation of one day: 300 g of milk
// (270 kJ and 3.4 g protein per 100 g, 12.5 kr/kg) for breakfast and 33.3 g of bread
// (1000 kJ per 100 g) in the fourth meal.
struct CliFixture : test::Fixture {
  // An empty directory: it serves as a working directory without tables, and as the place for the
  // JSON handed to the schema check.
  test::TempDir scratch;
  CliFixture() {
    // The milk's price is written with a decimal comma, 12,5, and is expected back as pricePerKg
    // 12.5.
    WriteFoods({{"101", "Mjölk"_w, "A", "B", "dl", "103", "12,5", {{15, 270}, {19, 3.4}}, {}},
                {"102", "Bröd"_w, "A", "B", "skiva", "30", "", {{15, 1000}}, {}}});
    // A constructor cannot use ASSERT, so a failed start becomes an exception that fails the test.
    if (auto started = Start(); !started) throw std::runtime_error(started.error());
    std::vector<std::string> plan = {"100", "2024-05-01", "flera maltider"};
    plan.insert(plan.end(), 9, "reserv");
    // The milk, 300 g at 150 g per port, goes into day 1, meal 1. Meals 2 and 3 stay empty. The
    // bread, 33.3 g, goes into meal 4.
    plan.insert(plan.end(),
                {"101", "300/150@port", "*0/0", "*0/1", "*0/2", "102", "33.3/30@skiva", "*0/3"});
    // The markers for the remaining 24 slots run from b = 4, "*1/0", to b = 27, "*6/3", leaving
    // days 2 to 7 empty.
    for (int b = 4; b < 28; ++b)
      plan.push_back("*" + std::to_string(b / 4) + "/" + std::to_string(b % 4));
    test::WriteFile(dir / "dag.dkal", JoinCrLf(plan));
    // The norm file has ten header lines, a kind, a person and 51 requirements. Value 0 is the
    // energy, 9000. Value 4 is the protein, 60,0, written with a decimal comma.
    std::vector<std::string> norm(10, "reserv");
    norm[0] = "högst 38"_w;  // sodium's value is an upper limit
    norm.push_back("standardnorm");
    norm.push_back("Norm: Kvinna 15-18 år"_w);
    for (int i = 0; i < 51; ++i) norm.push_back(i == 0 ? "9000.000" : i == 4 ? "60,0" : "0.000");
    test::WriteFile(dir / "dag.norm", JoinCrLf(norm));
  }
};

}  // namespace

TEST(CliTotals, JsonOfASavedCalculation) {
  CliFixture f;
  const auto r = test::RunCli(
      {"--workdir", f.dir.path().string(), "totals", (f.dir / "dag.dkal").string(), "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto j = nlohmann::json::parse(r.out);
  // Values are compared at float precision, the precision the program holds them in.
  auto f32 = [](const nlohmann::json& v) { return static_cast<float>(v.get<double>()); };

  EXPECT_EQ(j["norm"]["kind"], "standardnorm");
  EXPECT_EQ(j["norm"]["person"], "Norm: Kvinna 15-18 år");
  ASSERT_EQ(j["norm"]["requirement"].size(), 51u);
  ASSERT_EQ(j["norm"]["requirementKinds"].size(), 51u);
  // Only sodium is marked a limit, through the "högst" header line. Every other nutrient is a
  // need.
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    EXPECT_EQ(j["norm"]["requirementKinds"][Slot(n)], n == nutrient::Sodium ? "limit" : "need");
  }
  EXPECT_EQ(f32(j["norm"]["requirement"][4]), 60.0f);

  // Each value list follows the nutrients named once at the top.
  EXPECT_EQ(j["format"], "nutrival-totals");
  EXPECT_EQ(j["version"], 2);
  ASSERT_EQ(j["nutrients"].size(), 51u);
  EXPECT_EQ(j["nutrients"][4],
            (nlohmann::json{{"number", 19}, {"name", "Protein"}, {"unit", "g"}, {"decimals", 1}}));
  EXPECT_EQ(j["nutrients"][50]["number"], 65);

  const auto& days = j["days"];
  ASSERT_EQ(days.size(), 7u);
  EXPECT_EQ(days[1]["number"], 2);
  EXPECT_EQ(days[1]["name"], "Dag 2");
  EXPECT_EQ(days[0]["caption"], "DAG1");
  EXPECT_EQ(days[1]["caption"], "dag2");
  ASSERT_EQ(days[0]["meals"].size(), 4u);
  EXPECT_EQ(days[0]["meals"][3]["number"], 4);
  EXPECT_EQ(days[0]["meals"][3]["name"], "Mellanmål");
  EXPECT_EQ(days[0]["meals"][1]["rows"].size(), 0u);

  const auto& milk = days[0]["meals"][0]["rows"][0];
  EXPECT_EQ(milk["row"], 1);
  EXPECT_EQ(milk["code"], "101");
  EXPECT_EQ(milk["name"], "Mjölk");
  EXPECT_EQ(milk["unit"], "port");
  EXPECT_EQ(f32(milk["grams"]), 300.0f);
  EXPECT_EQ(f32(milk["unitGrams"]), 150.0f);
  EXPECT_EQ(f32(milk["pricePerKg"]), 12.5f);
  // 300 g × 3.4 / 100 is 10.2 g, and 10.2 / 60 g is 17 %.
  EXPECT_FLOAT_EQ(f32(milk["percent"][4]), 300 * 3.4f / 60);  // 17 % of the protein

  // A float prints with the six significant digits it holds, never with the noise of its
  // binary value (300 * 3.4 / 60 is 16.999998 as a float).
  const auto& bread = days[0]["meals"][3]["rows"][0];
  EXPECT_EQ(f32(bread["grams"]), 33.3f);
  EXPECT_NE(r.out.find("\"grams\":33.3,"), std::string::npos);
  // For each number-like run, the exponent, sign, point and leading zeros are dropped. At most six
  // digits may remain: "33.3" leaves 333, while "16.999998" would leave eight and fail.
  const std::regex number(R"([-0-9.eE+]+)");
  for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), number);
       it != std::sregex_iterator(); ++it) {
    std::string digits = it->str().substr(0, it->str().find_first_of("eE"));
    std::erase_if(digits, [](char c) { return c == '-' || c == '.'; });
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    EXPECT_LE(digits.size(), 6u) << it->str();
  }

  // Milk has no value for fat, bread none for protein or fat: the sums say how much they lack.
  const int protein = Slot(nutrient::Protein), fat = Slot(nutrient::Fat);
  // Milk has no fat value. Bread has no protein or fat value. So the day counts 2 foods and 333.3
  // g, protein lacks 1 food of 33.3 g, and fat lacks both foods.
  EXPECT_EQ(milk["unknown"][protein], false);
  EXPECT_EQ(milk["unknown"][fat], true);
  const auto& known = days[0]["completeness"];
  EXPECT_EQ(known["foods"], 2);
  EXPECT_EQ(f32(known["grams"]), 333.3f);
  EXPECT_EQ(known["missingFoods"][Slot(nutrient::EnergyKj)], 0);
  EXPECT_EQ(known["missingFoods"][protein], 1);
  EXPECT_EQ(f32(known["missingGrams"][protein]), 33.3f);
  EXPECT_EQ(known["missingFoods"][fat], 2);
  EXPECT_EQ(days[0]["meals"][3]["completeness"]["missingFoods"][protein], 1);
  EXPECT_EQ(j["period"]["completeness"]["missingFoods"][fat], 2);

  // 300 × 2.7 = 810 kJ plus 33.3 × 10 = 333 kJ gives 1143 kJ, which is about 12.7 % of the 9000
  // requirement.
  const float energy = 300 * 2.7f + 33.3f * 10.0f;
  EXPECT_FLOAT_EQ(f32(days[0]["sum"][0]), energy);
  EXPECT_FLOAT_EQ(f32(days[0]["percent"][0]), 100 * energy / 9000);
  // 0.3 kg of milk at 12.5 kr/kg costs 3.75 kr. The bread has no price.
  EXPECT_FLOAT_EQ(f32(days[0]["meals"][0]["price"]), 3.75f);
  EXPECT_FLOAT_EQ(f32(days[0]["energy"]["protein"]), 100.0f);  // the only macronutrient
  EXPECT_EQ(f32(days[0]["energy"]["fat"]), 0.0f);

  const auto& period = j["period"];
  // Only day 1 holds food, so one day is counted and the period average equals that day's sums.
  EXPECT_EQ(period["countedDays"], 1);
  EXPECT_FLOAT_EQ(f32(period["average"][0]), energy);
  EXPECT_FLOAT_EQ(f32(period["totalPrice"]), 3.75f);
  EXPECT_FLOAT_EQ(f32(period["averageDayPrice"]), 3.75f);
}

// The shipped schema describes what the command prints; a script may rely on it.
TEST(CliTotals, JsonFollowsTheShippedSchema) {
  CliFixture f;
  const auto r = test::RunCli(
      {"--workdir", f.dir.path().string(), "totals", (f.dir / "dag.dkal").string(), "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto out = f.scratch / "totals.json";
  test::WriteFile(out, r.out);
  // A nonzero code means the file breaks the named schema. Its standard error is shown on failure.
  const auto checked = test::CheckJsonSchema("nutrival-totals", out);
  EXPECT_EQ(checked.code, 0) << checked.err;
  // And the schema refuses what breaks it: a day without its number.
  auto j = nlohmann::json::parse(r.out);
  j["days"][0].erase("number");
  test::WriteFile(out, j.dump());
  EXPECT_NE(test::CheckJsonSchema("nutrival-totals", out).code, 0);
}

TEST(CliTotals, TableAndFailures) {
  CliFixture f;
  const auto table =
      test::RunCli({"--workdir", f.dir.path().string(), "totals", (f.dir / "dag.dkal").string()});
  ASSERT_EQ(table.code, 0) << table.err;
  EXPECT_NE(table.out.find("Norm (standardnorm): Norm: Kvinna 15-18 år"), std::string::npos);
  // The day captions are expected side by side in the table header.
  EXPECT_NE(table.out.find("DAG1      dag2"), std::string::npos);
  EXPECT_NE(table.out.find("Räknade dagar: 1   Totalt pris: 3.75 kr"), std::string::npos)
      << table.out;

  const auto missing = test::RunCli(
      {"--workdir", f.dir.path().string(), "totals", (f.dir / "saknas.dkal").string(), "--json"});
  EXPECT_NE(missing.code, 0);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("Kan ej öppna beräkningen"), std::string::npos);

  // The scratch directory has no tables, and the error must name nvbase.
  const auto noTables = test::RunCli(
      {"--workdir", f.scratch.path().string(), "totals", (f.dir / "dag.dkal").string()});
  EXPECT_NE(noTables.code, 0);
  EXPECT_NE(noTables.err.find("nvbase"), std::string::npos);

  // Usage errors give exit 2: no calculation, an unknown flag, or an unknown --norms value.
  EXPECT_EQ(test::RunCli({"totals"}).code, 2);
  EXPECT_EQ(test::RunCli({"totals", "a.dkal", "--xml"}).code, 2);
  EXPECT_EQ(test::RunCli({"totals", "a.dkal", "--norms", "nnr2023"}).code, 2);
}

// An activity calculation whose requirement today's tables would give otherwise keeps its
// stored values unless --norms current asks for today's; standard error says which.
TEST(CliTotals, AnActivityCalculationKeepsItsStoredRequirement) {
  CliFixture f;
  // An activity norm. Value 1 is stored as 2500 and all others as 1. There is no "högst" header,
  // so sodium is a need here.
  std::vector<std::string> norm(10, "reserv");
  norm.push_back("aktivnorm");
  norm.push_back("Man 30 år, 80 kg."_w);
  for (int i = 0; i < 51; ++i) norm.push_back(i == 1 ? "2500.000" : "1.000");
  test::WriteFile(f.dir / "dag.norm", JoinCrLf(norm));
  test::WriteFile(f.dir / "dag.akt", "30\r\n80\r\n1\r\nCykla\r\n45\r\n4.0\r\n");
  struct Case {
    std::vector<std::string> flags;
    bool stored;
    std::string said;
  } cases[] = {
      {{}, true, "De sparade värdena används (--norms current väljer dagens)."},
      {{"--norms", "saved"}, true, "De sparade värdena används (--norms current väljer dagens)."},
      {{"--norms", "current"}, false, "Dagens värden används."},
  };
  // Every case warns that the norm table has changed and shows the stored energy. Only "--norms
  // current" replaces the stored 2500 with today's value.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--workdir", f.dir.path().string(), "totals",
                                     (f.dir / "dag.dkal").string(), "--json"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const auto r = test::RunCli(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("Normtabellen har ändrats"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Energi: sparat 2500, i dag "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["norm"]["requirement"][1].get<double>() == 2500.0, c.stored);
    EXPECT_EQ(j["norm"]["kind"], "aktivnorm");
    EXPECT_EQ(j["norm"]["requirementKinds"][Slot(nutrient::Sodium)], "need");
  }
}

}  // namespace nv
