/*
 * Tests building a working directory from the bundled data. It covers converting UTF-8 text files
 * to Windows-1252 with CRLF, validating the norms CSV, and a full build that the session and food
 * finder start on. It also covers a rebuild that adds only a missing nvextra.db and leaves every
 * other file untouched.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/app/PlanCommands.h"
#include "core/catalogue/AgencyExport.h"
#include "core/catalogue/FoodExtras.h"
#include "core/plan/FoodFinder.h"
#include "core/setup/WorkingDirectory.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

// WorkingText drops a BOM, ends the last line and writes ≥ as ">=". A nonzero pad is the most
// lines read, with empty lines padding up to it: "a\n" with pad 3 gives three lines, and three
// lines with pad 2 fail. Input that is not UTF-8 is refused, and empty input stays empty.
TEST(WorkingDirectory, TextFilesBecomeWindows1252WithCrLf) {
  const struct {
    std::string utf8;
    std::size_t pad;
    Result<std::string> expected;
  } cases[] = {
      {"Äta\nSova\n", 0, "\xC4ta\r\nSova\r\n"},
      {"\xEF\xBB\xBF"
       "a\r\nb",
       0, "a\r\nb\r\n"},
      {"a\n", 3, "a\r\n\r\n\r\n"},
      {"Mörk ≥ 70%\n", 0, "M\xF6rk >= 70%\r\n"},
      {"a\nb\nc\n", 2, Failure("3 rader, högst 2 läses"_w)},
      {"\xF6l\n", 0, Failure("inte UTF-8-text")},  // already Windows-1252, not UTF-8
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    const auto text = WorkingText(c.utf8, c.pad);
    ASSERT_EQ(text.has_value(), c.expected.has_value()) << c.utf8;
    // The value or the error text is compared, whichever the case expects.
    EXPECT_EQ(text ? *text : text.error(), c.expected ? *c.expected : c.expected.error()) << c.utf8;
  }
}

TEST(WorkingDirectory, NormsNeedTheFieldsInOrderAndNumbers) {
  std::string header;
  // The header is built from the norms table definition's field names, in order.
  for (const auto& f : NormsTableDef().fields)
    header += (header.empty() ? "" : ",") + Utf8Chars(f.name);
  const std::string good = header + "\n12,Kvinna 15-18 år,,,,,,2012" + std::string(57, ',') + "\n";
  const auto rows = NormRowsFromCsv(*ParseCsv(good), "normer.csv");
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0][1], "Kvinna 15-18 år"_w);

  std::string swapped = header;
  // A misnamed column 17 is refused by row 1, by position, and with the name that was expected.
  swapped.replace(swapped.find("Vatten _g_"), 10, "Aska _g_XX");
  auto refusal = [](const std::string& csv) {
    const auto refused = NormRowsFromCsv(*ParseCsv(csv), "normer.csv");
    return refused ? std::string("accepted") : refused.error();
  };
  EXPECT_EQ(refusal(swapped + "\n"), "normer.csv: rad 1, kolumn 17: \"Vatten _g_\" väntades"_w);
  // Nr must be a whole number; data errors name row 2 and the column by its name.
  EXPECT_EQ(refusal(header + "\n12.5,x\n"),
            "normer.csv: rad 2, kolumn \"Nr\": \"12.5\" är inte ett tal"_w);
  // A requirement the analysis could not divide by or sum against.
  const std::string huge =
      header + "\n12,Kvinna,,,,,,2012,,,,,,,1e300" + std::string(50, ',') + "\n";
  EXPECT_EQ(refusal(huge),
            "normer.csv: rad 2, kolumn \"Energi _kJ_ _kJ_\": \"1e300\" ligger utanför 0 till "
            "10000000"_w);
}

// The bundled data gives a directory the program starts in, and the finder works on it.
TEST(WorkingDirectory, BundledDataStartsTheProgram) {
  test::Fixture f;
  // An empty directory gets 11 files written and none kept; an empty error means success.
  const auto report = BuildWorkingDirectory(NUTRIVAL_DATA, f.dir.path());
  ASSERT_EQ(report.error, "");
  EXPECT_EQ(report.written.size(), 11u);
  EXPECT_TRUE(report.kept.empty());
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  EXPECT_EQ(s.Ref.FoodList.size(), 2433u);
  EXPECT_EQ(s.Ref.GroupList.size(),
            29u);  // "Bröd" is one of the agency's 28 groups; "RESERV" has none
  EXPECT_EQ(s.Person.Norm().NormName, "Kvinna 15-18 år (NNR 2023)"_w);
  EXPECT_EQ(s.Ref.Catalogue[36].LabelName, "Järn mg"_w);
  EXPECT_GT(s.Finder.Shown().Items.size(), 100u);  // the vegetables

  // The search text comes from the scripted dialog. The first hit's uppercase name starts with
  // SOPPA, and "reserv" finds nothing.
  f.dialogs.inputs.push_back("soppa");
  SearchFoodsByName(s);
  ASSERT_FALSE(s.Finder.Shown().Items.empty());
  EXPECT_EQ(UpperSwedish(s.Finder.Shown().Items[0]).rfind("SOPPA", 0), 0u);
  f.dialogs.inputs.push_back("reserv");
  SearchFoodsByName(s);
  EXPECT_TRUE(s.Finder.Shown().Items.empty());
  s.Finder.FilterBySlvGroup("Dryck");
  EXPECT_EQ(s.Finder.Shown().Items.size(), 110u);

  // nvbase2005 is opened as its own table, with 2333 records.
  auto t2005 = TableStore::Open(f.dir.path(), "nvbase2005").value();
  ASSERT_TRUE(t2005);
  EXPECT_EQ(t2005->RecordCount(), 2333);
  const auto aktiv = test::ReadFile(f.dir / "aktiv.txt");
  std::size_t lines = 0;
  // Counts CRLF line ends in aktiv.txt, which holds 600 lines.
  for (std::size_t p = 0; (p = aktiv.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
  EXPECT_EQ(lines, 600u);
}

// A directory made before nvextra existed gains it, built from the bundled export, and
// keeps every file it had.
TEST(WorkingDirectory, AnOlderDirectoryGainsTheExtraValues) {
  test::Fixture f;
  ASSERT_EQ(BuildWorkingDirectory(NUTRIVAL_DATA, f.dir.path()).error, "");
  // Removing nvextra.db mimics an older directory, and the food table is kept to compare after the
  // rebuild.
  std::filesystem::remove(f.dir / "nvextra.db");
  const std::string foods = test::ReadFile(f.dir / "nvbase100.db");

  const auto report = BuildWorkingDirectory(NUTRIVAL_DATA, f.dir.path());
  ASSERT_EQ(report.error, "");
  // Only nvextra.db is written, the other ten files are kept, and nvbase100.db is unchanged.
  EXPECT_EQ(report.written, (std::vector<std::string>{"nvextra.db"}));
  EXPECT_EQ(report.kept.size(), 10u);
  EXPECT_EQ(test::ReadFile(f.dir / "nvbase100.db"), foods);

  ASSERT_TRUE(f.Start());
  ASSERT_TRUE(f.s().Ref.Extras);
  const auto extras = ReadExtras(*f.s().Ref.Extras);
  EXPECT_EQ(extras.size(), 2333u);
  // Nöt talg: whole grain 0, vitamin K and iodine not analysed.
  const FoodExtrasRow& tallow = extras.at("1");
  // Values are optional: a whole grain of 0 is present, while vitamin K and iodine are empty, so
  // "not analysed" is kept distinct from zero.
  EXPECT_EQ(tallow.values[static_cast<int>(Extra::WholeGrain)], 0.0f);
  EXPECT_FALSE(tallow.values[static_cast<int>(Extra::VitaminK)]);
  EXPECT_FALSE(tallow.values[static_cast<int>(Extra::Iodine)]);

  // Built again, nothing is written.
  EXPECT_TRUE(BuildWorkingDirectory(NUTRIVAL_DATA, f.dir.path()).written.empty());
}

}  // namespace nv
