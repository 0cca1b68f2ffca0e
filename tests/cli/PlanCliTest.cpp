// nutrival-cli plan: a calculation made and changed by a script, read back as the program
// reads it, and every refusal leaving the file as it was.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliRun.h"
#include "Fixture.h"
#include "core/setup/WorkingDirectoryLock.h"

namespace nv::test {
namespace {

// Each test gets a Fixture whose working directory holds two foods, codes 101 and 102, and a plan
// path dag.dkal in that directory; the file itself is made only when a test runs plan new.
class PlanCli : public ::testing::Test {
 protected:
  Fixture f;
  std::filesystem::path plan;

  void SetUp() override {
    f.WriteFoods({{"101", "Mj\xF6lk", "A", "B", "dl", "103", "12,5", {{15, 270}, {19, 3.4f}}, {}},
                  {"102",
                   "Br\xF6"
                   "d",
                   "A",
                   "B",
                   "skiva",
                   "30",
                   "",
                   {{15, 1000}},
                   {}}});
    ASSERT_TRUE(f.Start());
    plan = f.dir / "dag.dkal";
  }

  // Prepends the global --workdir and the plan subcommand, so callers pass only the action and its
  // arguments, e.g. {"add", file, ...}.
  CliResult Plan(std::vector<std::string> args) {
    args.insert(args.begin(), {"--workdir", f.dir.path().string(), "plan"});
    return RunCli(args);
  }
  CliResult Totals(const std::filesystem::path& file) {
    return RunCli({"--workdir", f.dir.path().string(), "totals", file.string(), "--json"});
  }
};

TEST_F(PlanCli, AScriptMakesChangesAndReadsBackACalculation) {
  ASSERT_EQ(Plan({"new", plan.string(), "--norm", "12"}).code, 0);
  auto r = Plan({"add", plan.string(), "--day", "1", "--meal", "1", "--food", "101"});
  ASSERT_EQ(r.code, 0) << r.err;
  // add prints the row it filled: the first food in day 1, meal 1 goes to row 1, the second to row
  // 2.
  EXPECT_EQ(r.out, "1\n");  // the row it went into
  r = Plan({"add", plan.string(), "--day", "1", "--meal", "1", "--food", "102", "--grams", "45"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "2\n");
  ASSERT_EQ(Plan({"add", plan.string(), "--day", "3", "--meal", "4", "--food", "101"}).code, 0);
  ASSERT_EQ(Plan({"set-grams", plan.string(), "--day", "3", "--meal", "4", "--row", "1", "--grams",
                  "250"})
                .code,
            0);
  // Removing row 1 of day 1, meal 1 moves the bread from row 2 up to row 1, which show then
  // confirms.
  ASSERT_EQ(Plan({"remove", plan.string(), "--day", "1", "--meal", "1", "--row", "1"}).code, 0);

  // What the program reads from the file: bread moved up to row 1, milk on day 3.
  const auto shown = Plan({"show", plan.string()});
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find("Dag 1  Frukost     1  102    Br\xC3\xB6"
                           "d"),
            std::string::npos)
      << shown.out;
  EXPECT_NE(shown.out.find("Dag 3  Mellanm\xC3\xA5l   1  101    Mj\xC3\xB6lk"), std::string::npos);
  // After the removal that meal has no row 2 left.
  EXPECT_EQ(shown.out.find("Dag 1  Frukost     2"), std::string::npos);
  const auto totals = nlohmann::json::parse(Totals(plan).out);
  EXPECT_EQ(totals["norm"]["person"].get<std::string>().rfind("Norm: Kvinna 15-18 \xC3\xA5r", 0),
            0u);
  // Field 15 of the bread is 1000 per 100 g, so 45 g gives 1000 × 45 / 100 = 450.
  EXPECT_EQ(totals["days"][0]["sum"][0], 450);  // 45 g of bread
  // Field 15 of the milk is 270 per 100 g, so 250 g gives 270 × 250 / 100 = 675.
  EXPECT_EQ(totals["days"][2]["sum"][0], 675);  // 250 g of milk

  // Exported and imported into a new file: the same plan and the same sums.
  const auto exported = Plan({"export", plan.string()});
  ASSERT_EQ(exported.code, 0) << exported.err;
  const auto json = f.dir / "dag.json";
  WriteFile(json, exported.out);
  const auto checked = CheckJsonSchema("nutrival-plan", json);
  EXPECT_EQ(checked.code, 0) << checked.err;
  const auto copy = f.dir / "kopia.dkal";
  // The export is imported into a new file with the same norm. The copy's show --json must equal
  // the export exactly, and its totals must equal the original's, so nothing is lost in the round
  // trip.
  r = Plan({"import", copy.string(), json.string(), "--norm", "12"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Plan({"show", copy.string(), "--json"}).out, exported.out);
  EXPECT_EQ(Totals(copy).out, Totals(plan).out);
}

TEST_F(PlanCli, ARefusedChangeLeavesTheFileAsItWas) {
  ASSERT_EQ(Plan({"new", plan.string()}).code, 0);
  ASSERT_EQ(Plan({"add", plan.string(), "--day", "2", "--meal", "2", "--food", "101"}).code, 0);
  // A meal with every row taken, imported.
  nlohmann::json full = {{"days", {{{"number", 1}, {"meals", {{{"number", 2}, {"rows", {}}}}}}}}};
  // 29 rows fill meal 2 of day 1; a later add to that same meal is among the refused cases.
  for (int r = 0; r < 29; ++r) {
    full["days"][0]["meals"][0]["rows"].push_back({{"code", "102"}, {"grams", 30}});
  }
  const auto fullJson = f.dir / "full.json";
  WriteFile(fullJson, full.dump());
  const auto fullPlan = f.dir / "full.dkal";
  EXPECT_EQ(CheckJsonSchema("nutrival-plan", fullJson).code, 0);  // the least an import takes
  ASSERT_EQ(Plan({"import", fullPlan.string(), fullJson.string()}).code, 0);
  WriteFile(f.dir / "bad.json", "{\"days\": [");
  WriteFile(f.dir / "nofood.json",
            R"({"days":[{"number":1,"meals":[{"number":1,"rows":[{"code":"999","grams":5}]}]}]})");

  // Each case holds the arguments, the expected exit code, and a fragment the error text must
  // contain. The code is 1 for a refused change and 2 for a missing or out-of-range option.
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string said;
  } cases[] = {
      {{"add", plan.string(), "--day", "1", "--meal", "1", "--food", "999"},
       1,
       "Livsmedel med nr 999 finns ej."},
      {{"add", fullPlan.string(), "--day", "1", "--meal", "2", "--food", "101"},
       1,
       "dag 1, Lunch har inga tomma rader"},
      {{"set-grams", plan.string(), "--day", "2", "--meal", "2", "--row", "2", "--grams", "5"},
       1,
       "dag 2, Lunch, rad 2 \xC3\xA4r tom"},
      {{"set-grams", plan.string(), "--day", "2", "--meal", "2", "--row", "1", "--grams", "100001"},
       2,
       "--grams tar ett tal fr\xC3\xA5n 0 till 100000"},
      {{"set-grams", plan.string(), "--day", "2", "--meal", "2", "--row", "1"},
       2,
       "plan set-grams beh\xC3\xB6ver --grams"},
      {{"add", plan.string(), "--food", "101"}, 2, "plan add beh\xC3\xB6ver --day och --meal"},
      {{"new", plan.string()}, 1, "finns redan"},
      {{"new", (f.dir / "ny.dkal").string(), "--norm", "77"}, 1, "det finns ingen norm nr 77"},
      {{"import", (f.dir / "ny.dkal").string(), (f.dir / "bad.json").string()},
       1,
       "bad.json: ingen JSON"},
      {{"import", (f.dir / "ny.dkal").string(), (f.dir / "nofood.json").string()},
       1,
       "nofood.json: dag 1, Frukost: Livsmedel med nr 999 finns ej."},
  };
  // The plan's bytes are taken before the cases, so any write by a refused command shows up as a
  // difference afterwards.
  const std::string before = ReadFile(plan);
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const auto r = Plan(c.args);
    EXPECT_EQ(r.code, c.code);
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadFile(plan), before);
  // Neither new with an unknown norm nor the failed imports may leave ny.dkal behind.
  EXPECT_FALSE(std::filesystem::exists(f.dir / "ny.dkal"));

  // While the program works in the directory, a change waits for no one and writes nothing.
  auto lock = WorkingDirectoryLock::Acquire(f.dir.path());
  ASSERT_TRUE(lock);
  // With the directory lock held here, add must fail at once with code 1 instead of waiting, and
  // the plan file must stay as it was.
  const auto r = Plan({"add", plan.string(), "--day", "1", "--meal", "1", "--food", "101"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("plan add \xC3\xA4ndrar ingenting."), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(plan), before);
  EXPECT_EQ(Plan({"show", plan.string()}).code, 0);  // reading needs no lock
}

}  // namespace
}  // namespace nv::test
