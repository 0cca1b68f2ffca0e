/*
 * Checks nutrival-cli report and advice against what the core composes for the same saved
 * calculation. Expected loads the file into the fixture's Session, runs ComposeReport with the
 * given ReportOptions and joins the ReportListing lines as UTF-8. Each test sets fields in a
 * ReportOptions and passes the matching flags on the command line, so each flag is checked against
 * its field. Advice is compared with ComputeTips for the chosen day. Bad arguments must exit with
 * 2 and print nothing on standard output.
 */
#include <gtest/gtest.h>

#include "CliRun.h"
#include "Fixture.h"
#include "core/advice/Tips.h"
#include "core/app/CalculationCommands.h"
#include "core/reports/ReportComposer.h"
#include "core/text/LineFile.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv::test {
namespace {

// A working directory with three foods and a saved calculation: breakfast and lunch on
// day 1, a snack on day 3.
class ReportCli : public ::testing::Test {
 protected:
  Fixture f;
  std::filesystem::path plan;

  void SetUp() override {
    f.WriteFoods({
        {"10",
         "Havregrynsgr\xF6t",
         "",
         "",
         "dl",
         "100",
         "12",
         {{15, 260}, {16, 62}, {19, 2.3}, {20, 1.2}, {21, 10}},
         {}},
        {"11",
         "Mj\xF6lk",
         "",
         "",
         "glas",
         "200",
         "11.9",
         {{15, 250}, {16, 60}, {19, 3.4}, {20, 3}, {21, 4.8}},
         {}},
        {"12", "!Brus", "", "", "burk", "330", "", {{15, 180}, {21, 10.6}}, {}},
    });
    // nvval.txt names fields 15, 19 and 20; info.txt holds two texts keyed M1 and M5, and the M1
    // text appears in day 3's advice.
    WriteFile(f.dir / "nvval.txt", "15\r\n19\r\n20\r\n");
    WriteFile(f.dir / "info.txt", "M1 mycket l\xE5g energi\r\nM5 lite protein\r\n");
    plan = f.dir / "vecka.dkal";
    // The calculation file starts with three header lines and nine reserv lines. Then, for each of
    // 7 days and 4 meals, come that meal's food lines followed by a "*d/m" marker with zero-based
    // day and meal.
    std::vector<std::string> lines = {"100", "2026-12-01", "flera maltider"};
    for (int i = 0; i < 9; ++i) lines.push_back("reserv");
    for (int d = 0; d < 7; ++d) {
      for (int m = 0; m < 4; ++m) {
        // Day index 0, meal 0 holds foods 10 and 11; meal 1 holds food 11; day index 2, meal 3
        // holds food 12. These appear as Dag 1 Frukost and Dag 3 Mellanmål in the output.
        if (d == 0 && m == 0) lines.insert(lines.end(), {"10", "300/100@dl", "11", "200/200@glas"});
        if (d == 0 && m == 1) lines.insert(lines.end(), {"11", "400/200@glas"});
        if (d == 2 && m == 3) lines.insert(lines.end(), {"12", "330/330@burk"});
        lines.push_back("*" + std::to_string(d) + "/" + std::to_string(m));
      }
    }
    ASSERT_TRUE(SaveLines(plan, lines));
    std::vector<std::string> norm(10, "reserv");
    norm.push_back("standardnorm");
    norm.push_back("Kvinna 31-60 \xE5r");
    // Fields 15 to 65 get one value each, 51 in all: 9000.000 for field 15 and 60.000 for the
    // rest.
    for (int n = 15; n <= 65; ++n) norm.push_back(n == 15 ? "9000.000" : "60.000");
    ASSERT_TRUE(SaveLines(f.dir / "vecka.norm", norm));
    ASSERT_TRUE(f.Start());
  }

  CliResult Run(const std::vector<std::string>& args) {
    // The first list is the global options and the second the command, so every run uses a comma
    // as decimal separator, as "3,60" in the output shows.
    return RunCli({"--workdir", f.dir.path().string(), "--decimal-separator", ","}, args);
  }

  // What the core composes for the same calculation, as the command should print it.
  std::string Expected(const ReportOptions& options, int day, int meal) {
    // day and meal are zero-based here, so --day 3 --meal 4 on the command line is compared with
    // Expected(day, 2, 3).
    Session& s = f.s();
    EXPECT_EQ(LoadCalculationFile(s, plan), LoadStatus::Loaded);
    ReportState state;
    ComposeReport(
        ReportSource::Of(s.Analysis, s.Doc, s.Person, s.Ref.Catalogue, s.DecimalSeparator), options,
        state, day, meal);
    std::string out;
    for (const auto& line : ReportListing(state)) out += Utf8Chars(line) + "\n";
    return out;
  }
};

TEST_F(ReportCli, PrintsTheComposedReport) {
  auto r = Run({"report", plan.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, Expected(ReportOptions{}, 0, 0));
  // With default options the report starts at day 1, breakfast.
  EXPECT_EQ(r.out.rfind("== Dag 1 Frukost   ==\n\nLivsmedel", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("Havregrynsgr\xC3\xB6t"), std::string::npos);

  ReportOptions all;
  all.Scope = ReportScope::AllDays;
  all.DetailLevel = 1;
  all.Price = true;
  all.Bars = false;
  r = Run({"report", plan.string(), "--scope", "all", "--detail", "1", "--price", "--no-bars"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, Expected(all, 0, 0));
  EXPECT_NE(r.out.find("== Sammanst\xC3\xA4llning ==\n"), std::string::npos);
  EXPECT_NE(r.out.find("== Dag 3 Mellanm\xC3\xA5l ==\n"), std::string::npos);
  EXPECT_NE(r.out.find("\n !Brus "), std::string::npos);          // never a bar line
  EXPECT_NE(r.out.find("3,60      12,00\n"), std::string::npos);  // the given separator

  ReportOptions day;
  day.Scope = ReportScope::CurrentDay;
  day.Compressed = true;
  day.Energy = false;
  r = Run({"report", plan.string(), "--scope", "day", "--day", "3", "--meal", "4", "--compressed",
           "--no-energy"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, Expected(day, 2, 3));
  EXPECT_EQ(r.out.rfind("== Dag 3 ==\n\n*** Mellanm\xC3\xA5l ***\n", 0), 0u) << r.out;
}

TEST_F(ReportCli, RefusesBadArguments) {
  // Each call is refused as usage: no calculation file, an unknown scope, day 8 of a seven-day
  // plan, meal 0, detail 4, and an unknown option.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"report"},
                                               {"report", plan.string(), "--scope", "week"},
                                               {"report", plan.string(), "--day", "8"},
                                               {"report", plan.string(), "--meal", "0"},
                                               {"report", plan.string(), "--detail", "4"},
                                               {"report", plan.string(), "--pris"}}) {
    const auto r = Run(args);
    EXPECT_EQ(r.code, 2) << args.back();
    EXPECT_TRUE(r.out.empty());
  }
  const auto missing = Run({"report", (f.dir / "saknas.dkal").string()});
  // A calculation file that does not exist only has to give a non-zero code plus the message.
  EXPECT_NE(missing.code, 0);
  EXPECT_NE(missing.err.find("Kan ej \xC3\xB6ppna ber\xC3\xA4kningen"), std::string::npos)
      << missing.err;
}

TEST_F(ReportCli, AdviceForTheChosenDay) {
  auto r = Run({"advice", plan.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  Session& s = f.s();
  ASSERT_EQ(LoadCalculationFile(s, plan), LoadStatus::Loaded);
  std::string expected;
  // Without --day, advice is compared with ComputeTips for day index 0; --day 3 maps to index 2
  // below.
  for (const auto& line : ComputeTips(s.Analysis, 0, s.Ref)) expected += Utf8Chars(line) + "\n";
  EXPECT_EQ(r.out, expected);
  EXPECT_NE(r.out.find("\nkcal ("), std::string::npos);

  r = Run({"advice", plan.string(), "--day", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  expected.clear();
  for (const auto& line : ComputeTips(s.Analysis, 2, s.Ref)) expected += Utf8Chars(line) + "\n";
  EXPECT_EQ(r.out, expected);
  EXPECT_NE(r.out.find("mycket l\xC3\xA5g energi"), std::string::npos);

  // Days are numbered from 1 on the command line, so --day 0 is a usage error.
  EXPECT_EQ(Run({"advice", plan.string(), "--day", "0"}).code, 2);
}

TEST_F(ReportCli, AdviceOnAnEmptyPlanShowsTheGateMessage) {
  // The same layout with only the meal markers gives a calculation with no food in it at all.
  std::vector<std::string> lines = {"100", "2026-12-01", "flera maltider"};
  for (int i = 0; i < 9; ++i) lines.push_back("reserv");
  for (int d = 0; d < 7; ++d) {
    for (int m = 0; m < 4; ++m) lines.push_back("*" + std::to_string(d) + "/" + std::to_string(m));
  }
  ASSERT_TRUE(SaveLines(f.dir / "tom.dkal", lines));
  const auto r = Run({"advice", (f.dir / "tom.dkal").string()});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "N\xC3\xA4r du har fyllt i vad du \xC3\xA4tit visas h\xC3\xA4r goda r\xC3\xA5"
            "d om maten.\n");
}

}  // namespace
}  // namespace nv::test
