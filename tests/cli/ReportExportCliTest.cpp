// nutrival-cli report --format: the same report written as PDF, RTF, Excel and HTML files,
// read back with poppler, unzip and libzip; where the commands' output goes and how its
// faults read.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "CliRun.h"
#include "Fixture.h"
#include "WorkbookReader.h"
#include "core/text/LineFile.h"

namespace nv::test {
namespace {

// Breakfast on day 1 and a snack on day 3, saved as a calculation.
class ReportExportCli : public ::testing::Test {
 protected:
  Fixture f;
  std::filesystem::path plan;

  void SetUp() override {
    f.WriteFoods({{"10",
                   "Havregrynsgr\xF6t",
                   "",
                   "",
                   "dl",
                   "100",
                   "12",
                   {{15, 260}, {16, 62}, {19, 2.3}, {20, 1.2}, {21, 10}},
                   {}},
                  {"12", "Saft", "", "", "glas", "200", "", {{15, 180}, {21, 10.6}}, {}}});
    WriteFile(f.dir / "nvval.txt", "15\r\n19\r\n20\r\n");
    plan = f.dir / "vecka.dkal";
    std::vector<std::string> lines = {"100", "2026-12-01", "flera maltider"};
    for (int i = 0; i < 9; ++i) lines.push_back("reserv");
    for (int d = 0; d < 7; ++d) {
      for (int m = 0; m < 4; ++m) {
        if (d == 0 && m == 0) lines.insert(lines.end(), {"10", "300/100@dl"});
        if (d == 2 && m == 3) lines.insert(lines.end(), {"12", "400/200@glas"});
        lines.push_back("*" + std::to_string(d) + "/" + std::to_string(m));
      }
    }
    ASSERT_TRUE(SaveLines(plan, lines));
    ASSERT_TRUE(f.Start());
  }

  CliResult Run(const std::vector<std::string>& args) {
    return RunCli({"--workdir", f.dir.path().string(), "--date", "2026-12-12"}, args);
  }
};

TEST_F(ReportExportCli, WritesEachFileType) {
  const std::vector<std::string> scope = {"report",  plan.string(), "--scope", "all",
                                          "--title", "Min vecka",   "--pies"};
  auto withOutput = [&](const std::string& format, const std::filesystem::path& out) {
    auto args = scope;
    args.insert(args.end(), {"--format", format, "-o", out.string()});
    return Run(args);
  };

  const auto pdf = f.dir / "vecka.pdf";
  auto r = withOutput("pdf", pdf);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_TRUE(r.err.empty()) << r.err;
  const std::string text = RunProgram("pdftotext", {"-layout", pdf.string(), "-"}).out;
  for (const char* expected :
       {"Dag 1 Frukost", "Havregrynsgr\xC3\xB6t", "Dag 3 Mellanm\xC3\xA5l",
        "Sammanst\xC3\xA4llning", "Min vecka", "2026-12-12", "Energif\xC3\xB6rdelning, IDEAL"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  EXPECT_EQ(text.find("?"), std::string::npos);  // no bar markers
  // Every section on a page of its own: breakfast, day 1, snack, day 3, the period.
  const std::string info = RunProgram("pdfinfo", {pdf.string()}).out;
  EXPECT_NE(info.find("Pages:           5\n"), std::string::npos) << info;

  const auto xlsx = f.dir / "vecka.xlsx";
  r = withOutput("xlsx", xlsx);
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string strings =
      RunProgram("unzip", {"-p", xlsx.string(), "xl/sharedStrings.xml"}).out;
  EXPECT_NE(strings.find("Havregrynsgr\xC3\xB6t"), std::string::npos);
  EXPECT_NE(
      RunProgram("unzip", {"-p", xlsx.string(), "xl/worksheets/sheet1.xml"}).out.find("<dataBar>"),
      std::string::npos);

  const auto html = f.dir / "vecka.html";
  r = withOutput("html", html);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadFile(html).rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(ReadFile(html).find("<h1>Sammanst\xC3\xA4llning</h1>"), std::string::npos);

  const auto rtf = f.dir / "vecka.rtf";
  r = withOutput("rtf", rtf);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadFile(rtf).rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
  EXPECT_NE(ReadFile(rtf).find("Havregrynsgr\\'f6t"), std::string::npos);
}

// A spreadsheet reads the file's numbers with a decimal point whatever the desktop's
// language: made under sv_SE (whose printf writes "0,5"), the workbook is the one made under C.
TEST_F(ReportExportCli, TheWorkbookIsTheSameUnderASwedishLocale) {
  ASSERT_NE(std::setlocale(LC_ALL, "sv_SE.UTF-8"), nullptr)
      << "scripts/install-deps.sh generates the sv_SE.UTF-8 locale";
  std::setlocale(LC_ALL, "C");
  auto write = [&](const char* locale, const std::filesystem::path& out) {
    ASSERT_EQ(setenv("LC_ALL", locale, 1), 0);
    const auto r = Run({"report", plan.string(), "--scope", "all", "--pies", "--format", "xlsx",
                        "-o", out.string()});
    unsetenv("LC_ALL");
    ASSERT_EQ(r.code, 0) << r.err;
  };
  const auto c = f.dir / "c.xlsx";
  const auto sv = f.dir / "sv.xlsx";
  write("C", c);
  write("sv_SE.UTF-8", sv);
  const std::string parts = RunProgram("unzip", {"-Z1", c.string()}).out;
  std::istringstream names(parts);
  int compared = 0;
  for (std::string part; std::getline(names, part);) {
    // The document properties carry the time of writing.
    if (part.rfind("xl/", 0) != 0) continue;
    const std::string inC = RunProgram("unzip", {"-p", c.string(), part}).out;
    EXPECT_EQ(RunProgram("unzip", {"-p", sv.string(), part}).out, inC) << part;
    ++compared;
  }
  EXPECT_GE(compared, 5) << parts;
  const std::string sheet =
      RunProgram("unzip", {"-p", sv.string(), "xl/worksheets/sheet1.xml"}).out;
  EXPECT_NE(sheet.find("left=\"0.5\""), std::string::npos);
}

// Every number a number with a format that shows it as printed; no text that a spreadsheet
// would leave out of a sum.
void ExpectNumbersAsNumbers(const Workbook& book) {
  static const std::regex numeric(R"re(\s*-?[0-9]+([.,][0-9]+)?\s*(kr|%)?\s*)re");
  for (const auto& [ref, cell] : book.Cells) {
    if (cell.Value.empty()) continue;  // a blank, formatted cell
    if (cell.Type == "s") {
      EXPECT_FALSE(std::regex_match(cell.Value, numeric)) << ref << " is text: " << cell.Value;
    } else if (cell.Type.empty() || cell.Type == "n") {
      EXPECT_NE(cell.Format, "General") << ref;
      EXPECT_EQ(cell.Value.find(','), std::string::npos) << ref << ": " << cell.Value;
    }
  }
}

// The workbook of the breakfast with prices and pies: each food's, sum's and bar's numbers
// in cells of their own, the charts beside each other over empty rows, the heading in room
// of its own.
TEST_F(ReportExportCli, TheWorkbookHoldsNumbersASpreadsheetCanSum) {
  const auto xlsx = f.dir / "frukost.xlsx";
  const auto r = RunCli(
      {"--workdir", f.dir.path().string(), "--date", "2026-12-12", "--decimal-separator", ","},
      {"report", plan.string(), "--price", "--pies", "--title", "Min vecka", "--format", "xlsx",
       "-o", xlsx.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto book = ReadWorkbook(xlsx);
  ASSERT_TRUE(book);
  ExpectNumbersAsNumbers(*book);

  // 300 g of porridge at 12 kr/kg with 260 kJ, 2.3 g protein and 1.2 g fat per 100 g.
  const int food = RowOf(*book, "Havregrynsgr\xC3\xB6t");
  const int sum = RowOf(*book, "* Summa *");
  ASSERT_GT(food, 2);
  ASSERT_GT(sum, food);
  const std::string line = std::to_string(food), next = std::to_string(food + 1);
  const std::pair<std::string, std::string> cells[] = {
      {"G" + line, "n 780 [0]"},
      {"H" + line, "n 6.9 [0.0]"},
      {"I" + line, "n 3.6 [0.0]"},
      {"D" + next, "n 300 [0]"},
      {"E" + next, "n 3.6 [0.00 \"kr\"]"},
      {"F" + next, "n 12 [0.00 \"kr\"]"},
      {"E" + std::to_string(sum), "n 3.6 [0.00 \"kr\"]"},
      {"G" + std::to_string(sum), "n 780 [0]"},
      {"D" + std::to_string(RowOf(*book, "Livsmedel")), "s Gram [General]"},
  };
  for (const auto& [ref, shown] : cells) EXPECT_EQ(Shown(*book, ref), shown) << ref;

  // The bars' percentages as shares with a per cent format, the share the listing prints;
  // the energy line's shares likewise.
  const auto listing = Run({"report", plan.string(), "--price"});
  std::smatch printed;
  ASSERT_TRUE(
      std::regex_search(listing.out, printed, std::regex(R"re(!Protein 6\.9 g \?(\d+)&)re")))
      << listing.out;
  const std::string bar = std::to_string(RowOf(*book, "Protein"));
  EXPECT_EQ(Shown(*book, "B" + bar), "n 6.9 [0.0]");
  EXPECT_EQ(Shown(*book, "C" + bar), "s g [General]");
  ASSERT_EQ(book->Cells.count("D" + bar), 1u);
  const WorkbookCell& percent = book->Cells.at("D" + bar);
  EXPECT_EQ(percent.Format, "0 %");
  EXPECT_DOUBLE_EQ(std::stod(percent.Value) * 100.0, std::stod(printed[1]));
  const std::string energy = std::to_string(RowOf(*book, "Energif\xC3\xB6rdelning:"));
  EXPECT_EQ(Shown(*book, "B" + energy), "s Protein [General]");
  ASSERT_EQ(book->Cells.count("D" + energy), 1u);
  const WorkbookCell& share = book->Cells.at("D" + energy);
  EXPECT_EQ(share.Format, "0 %");
  EXPECT_GT(std::stod(share.Value), 0.0);
  EXPECT_LT(std::stod(share.Value), 1.0);

  // The title, then the heading alone in cells merged for it, then the date.
  EXPECT_EQ(Shown(*book, "A1").rfind("s Dag 1 Frukost", 0), 0u) << Shown(*book, "A1");
  EXPECT_EQ(Shown(*book, "D1"), "s Min vecka [General]");
  ASSERT_EQ(book->Merged.size(), 1u);
  const std::string merged = book->Merged[0];
  ASSERT_EQ(merged.substr(0, 3), "D1:");
  const int lastHeadingColumn = CellPosition(merged.substr(3)).first;
  EXPECT_GE(lastHeadingColumn, 6);  // room for 30 characters or more
  int dateColumn = -1;
  for (const auto& [ref, cell] : book->Cells) {
    const auto [col, row] = CellPosition(ref);
    if (row != 0 || col == 0 || col == 3 || cell.Value.empty()) continue;
    EXPECT_GT(col, lastHeadingColumn) << ref << " in the heading's room";
    if (cell.Value == "2026-12-12") dateColumn = col;
  }
  EXPECT_GT(dateColumn, lastHeadingColumn);

  // Two pies side by side: the first ends left of where the second begins, and both stand
  // below every written cell of the section.
  ASSERT_EQ(book->Anchors.size(), 2u);
  const DrawingAnchor& a = book->Anchors[0];
  const DrawingAnchor& b = book->Anchors[1];
  EXPECT_TRUE(a.ToCol < b.FromCol || (a.ToCol == b.FromCol && a.ToColOff <= b.FromColOff))
      << a.ToCol << "+" << a.ToColOff << " reaches " << b.FromCol << "+" << b.FromColOff;
  for (const auto& [ref, cell] : book->Cells) {
    const int row = CellPosition(ref).second;
    for (const DrawingAnchor& chart : book->Anchors) {
      EXPECT_TRUE(row < chart.FromRow || row > chart.ToRow) << ref << " under a chart";
    }
  }
}

TEST_F(ReportExportCli, TextToAFileAndErrors) {
  const auto listing = Run({"report", plan.string()});
  ASSERT_EQ(listing.code, 0) << listing.err;
  const auto out = f.dir / "vecka.txt";
  auto r =
      Run({"report", plan.string(), "--format", "text", "-o", out.string(), "--title", "Rubrik"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(ReadFile(out), "Rubrik\n\n" + listing.out);

  EXPECT_EQ(Run({"report", plan.string(), "--format", "doc", "-o", out.string()}).code, 2);
  r = Run({"report", plan.string(), "--format", "pdf"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("--format pdf behöver -o FIL"), std::string::npos);
}

// As scripts expect of a command line: "-o -" is standard output, "--" ends the options, a
// file name is taken byte for byte, and a fault is one Swedish message whatever the format.
TEST_F(ReportExportCli, OutputAsScriptsExpectIt) {
  namespace fs = std::filesystem;
  const TempDir cwd;
  const auto listing = Run({"report", plan.string()});
  ASSERT_EQ(listing.code, 0) << listing.err;
  struct Case {
    std::string format, starts;
  } cases[] = {{"text", listing.out.substr(0, 40)},
               {"pdf", "%PDF-"},
               {"rtf", "{\\rtf1"},
               {"xlsx", "PK"},
               {"html", "<!DOCTYPE html>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    auto r = RunProgram(NUTRIVAL_CLI,
                        {"--workdir", f.dir.path().string(), "--date", "2026-12-12", "report",
                         plan.string(), "--format", c.format, "-o", "-"},
                        cwd.path());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind(c.starts, 0), 0u) << r.out.substr(0, 40);
    EXPECT_FALSE(fs::exists(cwd / "-"));

    // A name that is no UTF-8 ("r\xE4" in Latin-1) is the file's name, byte for byte.
    const fs::path latin1 = f.dir / ("r\xE4." + c.format);
    r = Run({"report", plan.string(), "--format", c.format, "-o", latin1.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(latin1));

    // A missing folder: the same message for every format, in Swedish, nothing made.
    const fs::path missing = f.dir / "saknas";
    r = Run({"report", plan.string(), "--format", c.format, "-o", (missing / "x").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "nutrival-cli: Kan inte skriva i katalogen " + missing.string() +
                         ": katalogen finns inte.\n");
    EXPECT_FALSE(fs::exists(missing));
  }

  // "--" ends the options: a calculation whose name starts with "-".
  fs::copy_file(plan, cwd / "-vecka.dkal");
  auto r = RunProgram(
      NUTRIVAL_CLI,
      {"--workdir", f.dir.path().string(), "--date", "2026-12-12", "report", "--", "-vecka.dkal"},
      cwd.path());
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, listing.out);
}

// Output that does not reach standard output is a failure with the system's reason, for
// every command that writes there.
TEST_F(ReportExportCli, AFullDiskIsAFailure) {
  const std::string workdir = f.dir.path().string();
  const TempDir scratch;
  const std::vector<std::vector<std::string>> calls = {
      {"--help"},
      {"report", "--help"},
      {"--workdir", workdir, "report", plan.string()},
      {"--workdir", workdir, "report", plan.string(), "--format", "pdf", "-o", "-"},
      {"--workdir", workdir, "totals", plan.string()},
      {"--workdir", workdir, "totals", plan.string(), "--json"},
      {"--workdir", workdir, "top", "15"},
      {"--workdir", workdir, "advice", plan.string()},
      {"--workdir", workdir, "shopping", plan.string()},
      {"init", (scratch / "w").string()},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(Joined(call));
    const CliResult r = ChildProcess(NUTRIVAL_CLI, call, {}, "/dev/full").Finish();
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.substr(r.err.find("nutrival-cli: kan inte skriva")),
              "nutrival-cli: kan inte skriva till standard ut: disken \xC3\xA4r full\n");
  }
}

TEST_F(ReportExportCli, ReportFilesAsTheUserMadeThem) {
  namespace fs = std::filesystem;
  const fs::path real = f.dir / "rapporter";
  fs::create_directory(real);
  for (const std::string format : {"text", "pdf", "xlsx", "html", "rtf"}) {
    const fs::path target = real / ("vecka." + format);
    const fs::path link = f.dir / ("vecka." + format);
    WriteFile(target, "old");
    fs::permissions(target, fs::perms(0640));
    fs::create_symlink(target, link);
    // Through a link: the file it names changes, the link and the mode stay.
    auto r = Run({"report", plan.string(), "--format", format, "-o", link.string()});
    ASSERT_EQ(r.code, 0) << format << ": " << r.err;
    EXPECT_TRUE(fs::is_symlink(link)) << format;
    EXPECT_NE(ReadFile(target), "old") << format;
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640)) << format;
    // Made read-only: refused, naming the file, also for root.
    const std::string written = ReadFile(target);
    fs::permissions(target, fs::perms(0444));
    r = Run({"report", plan.string(), "--format", format, "-o", link.string()});
    EXPECT_EQ(r.code, 1) << format;
    EXPECT_NE(r.err.find(link.string() + " \xC3\xA4r skrivskyddad."), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(target), written) << format;
  }
}

}  // namespace
}  // namespace nv::test
