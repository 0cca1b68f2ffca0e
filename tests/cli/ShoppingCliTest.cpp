// nutrival-cli shopping: the shopping list of a saved calculation, as text and as files.

#include <gtest/gtest.h>

#include "CliRun.h"
#include "Fixture.h"
#include "WorkbookReader.h"
#include "core/text/LineFile.h"

namespace nv::test {
namespace {

// Porridge on days 1 and 2, juice on day 3, saved as a calculation.
class ShoppingCli : public ::testing::Test {
 protected:
  // Owns the temporary working directory with its foods and tables, where the calculation below is
  // saved.
  Fixture f;
  std::filesystem::path plan;

  void SetUp() override {
    // Two foods, 10 and 12. Only the porridge has a price, 12, which the tests expect back as
    // 12,00 kr per kg. Each name is written with a single-byte ö, and the output checks look for
    // it as UTF-8.
    f.WriteFoods({{"10", "Havregrynsgr\xF6t", "Gr\xF6t", "", "dl", "100", "12", {{15, 260}}, {}},
                  {"12", "Saft", "Dryck", "", "glas", "200", "", {{15, 180}}, {}}});
    plan = f.dir / "vecka.dkal";
    // Twelve header lines come first: three values, then nine "reserv" lines. The meal slots
    // follow.
    std::vector<std::string> lines = {"100", "2026-12-01", "flera maltider"};
    for (int i = 0; i < 9; ++i) lines.push_back("reserv");
    // Seven days of four meals each. Every slot ends with its "*day/meal" marker, with its foods
    // just before it. The porridge is 250 g at 100 g per dl, so 2.5 dl a day on days 1 and 2. The
    // juice is 400 g at 200 g per glas on day 3, so 2 glas.
    for (int d = 0; d < 7; ++d) {
      for (int m = 0; m < 4; ++m) {
        if (d < 2 && m == 0) lines.insert(lines.end(), {"10", "250/100@dl"});
        if (d == 2 && m == 3) lines.insert(lines.end(), {"12", "400/200@glas"});
        lines.push_back("*" + std::to_string(d) + "/" + std::to_string(m));
      }
    }
    ASSERT_TRUE(SaveLines(plan, lines));
    ASSERT_TRUE(f.Start());
  }

  CliResult Run(const std::vector<std::string>& args) {
    // A fixed date and a decimal comma keep the printed numbers the same on every machine.
    return RunCli(
        {"--workdir", f.dir.path().string(), "--date", "2026-12-12", "--decimal-separator", ","},
        args);
  }
};

TEST_F(ShoppingCli, ListsTheChosenDays) {
  auto r = Run({"shopping", plan.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  // Without --days the expected heading covers days 1-3, the only days that hold food.
  EXPECT_NE(r.out.find("Ink\xC3\xB6pslista\nDag 1-3\n"), std::string::npos) << r.out;
  // Drinks before porridge: by group, then by name.
  const std::size_t saft = r.out.find("  Saft"), grot = r.out.find("  Havregrynsgr\xC3\xB6t");
  ASSERT_NE(saft, std::string::npos);
  ASSERT_NE(grot, std::string::npos);
  EXPECT_LT(saft, grot);
  // 250 g on each of two days gives 500 g, and 500 / 100 g per dl gives 5 dl.
  EXPECT_NE(r.out.find("500   5 dl"), std::string::npos) << r.out;
  // 0.5 kg at 12 kr/kg costs 6 kr. Both numbers are printed with the decimal comma chosen in Run.
  EXPECT_NE(r.out.find("12,00         6,00"), std::string::npos) << r.out;

  // Day 3 alone holds only the juice, so the porridge must be left out.
  r = Run({"shopping", plan.string(), "--days", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Dag 3\n"), std::string::npos);
  EXPECT_EQ(r.out.find("Havregrynsgr"), std::string::npos);
  EXPECT_NE(r.out.find("  Saft"), std::string::npos);
}

TEST_F(ShoppingCli, WritesFilesAndRefusesBadArguments) {
  const auto pdf = f.dir / "lista.pdf";
  auto r = Run({"shopping", plan.string(), "--format", "pdf", "-o", pdf.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  // The PDF is checked through its text as extracted by pdftotext, in layout mode.
  const std::string text = RunProgram("pdftotext", {"-layout", pdf.string(), "-"}).out;
  EXPECT_NE(text.find("Ink\xC3\xB6pslista"), std::string::npos) << text;
  EXPECT_NE(text.find("Havregrynsgr\xC3\xB6t"), std::string::npos) << text;

  const auto xlsx = f.dir / "lista.xlsx";
  r = Run({"shopping", plan.string(), "--format", "xlsx", "-o", xlsx.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  // Numbers a spreadsheet sums, with the decimal comma of the text nowhere in them: 500 g
  // of porridge, 5 dl, 12 kr/kg, 6 kr; the juice without a price.
  const auto book = ReadWorkbook(xlsx);
  ASSERT_TRUE(book);
  const std::string porridge = std::to_string(RowOf(*book, "Havregrynsgr\xC3\xB6t"));
  const std::string juice = std::to_string(RowOf(*book, "Saft"));
  const std::pair<std::string, std::string> cells[] = {
      {"B" + porridge, "n 500 [0]"},
      {"C" + porridge, "n 5 [0]"},
      {"D" + porridge, "s dl [General]"},
      {"E" + porridge, "n 12 [0.00 \"kr\"]"},
      {"F" + porridge, "n 6 [0.00 \"kr\"]"},
      {"B" + juice, "n 400 [0]"},
      {"C" + juice, "n 2 [0]"},
      {"F" + juice, "s - [General]"},
      {"F" + std::to_string(RowOf(*book, "Summa")), "n 6 [0.00 \"kr\"]"},
  };
  // Shown prints the cell type, its raw value and its format. A missing cell prints as "(empty)"
  // and fails the match.
  for (const auto& [ref, shown] : cells) EXPECT_EQ(Shown(*book, ref), shown) << ref;

  const auto txt = f.dir / "lista.txt";
  r = Run({"shopping", plan.string(), "-o", txt.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  // With -o and no --format, the file holds exactly what the command prints to standard output.
  EXPECT_EQ(ReadFile(txt), Run({"shopping", plan.string()}).out);

  // Each of these must give usage error 2 and name --days: zero, a range past the seven days, a
  // non-number and a reversed range.
  for (const char* days : {"0", "1-9", "x", "3-1"}) {
    r = Run({"shopping", plan.string(), "--days", days});
    EXPECT_EQ(r.code, 2) << days;
    EXPECT_NE(r.err.find("--days"), std::string::npos);
  }
  // Asking for PDF without -o is a usage error, as is running with no calculation. A calculation
  // file that does not exist gives exit code 1 instead.
  EXPECT_EQ(Run({"shopping", plan.string(), "--format", "pdf"}).code, 2);
  EXPECT_EQ(Run({"shopping"}).code, 2);
  EXPECT_EQ(Run({"shopping", (f.dir / "saknas.dkal").string()}).code, 1);
}

}  // namespace
}  // namespace nv::test
