#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "CliRun.h"
#include "catalogue/CellTable.h"
#include "catalogue/FoodImport.h"
#include "catalogue/TableSchema.h"

namespace nv {
namespace {

const std::filesystem::path kData = NUTRIVAL_DATA;
const std::filesystem::path kExport = kData / "livsmedelsdatabas-2022-05-24.csv";

const CellTable& Source() {
  static const CellTable t = *ReadCsvFile(kExport);
  return t;
}

struct Cell {
  std::string text;
  bool asText = false;  // a string cell even when it reads as a number
};

// A workbook laid out as the agency's: two title rows, the header, then the foods.
// inlineStrings: written row by row with inline strings instead of shared ones.
void WriteWorkbook(const std::filesystem::path& path, const std::vector<std::vector<Cell>>& foods,
                   bool inlineStrings) {
  lxw_workbook_options options{};
  options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
  lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  worksheet_write_string(sheet, 0, 0, "Livsmedelsverkets livsmedelsdatabas version 2022-05-24",
                         nullptr);
  worksheet_write_string(sheet, 1, 0, "Näringsinnehåll per 100 gram livsmedel", nullptr);
  const auto& header = Source().rows[0];
  for (std::size_t c = 0; c < header.size(); ++c) {
    worksheet_write_string(sheet, 2, static_cast<lxw_col_t>(c), header[c].c_str(), nullptr);
  }
  for (std::size_t r = 0; r < foods.size(); ++r) {
    for (std::size_t c = 0; c < foods[r].size(); ++c) {
      const Cell& cell = foods[r][c];
      const auto row = static_cast<lxw_row_t>(3 + r);
      const auto col = static_cast<lxw_col_t>(c);
      if (cell.text.empty()) continue;
      if (const auto v = CellNumber(cell.text); v && !cell.asText) {
        worksheet_write_number(sheet, row, col, *v, nullptr);
      } else {
        worksheet_write_string(sheet, row, col, cell.text.c_str(), nullptr);
      }
    }
  }
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

std::vector<Cell> SourceFood(std::size_t row) {
  std::vector<Cell> cells;
  for (const auto& text : Source().rows[row]) cells.push_back({text});
  return cells;
}

std::size_t ColumnNamed(const std::string& name) {
  const auto& h = Source().rows[0];
  return static_cast<std::size_t>(std::find(h.begin(), h.end(), name) - h.begin());
}

class ImportFoodsCommand : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::filesystem::path work = dir / "w";

  void SetUp() override {
    const auto r = test::RunCli("init " + work.string());
    ASSERT_EQ(r.code, 0) << r.err;
  }
  test::CliResult Import(const std::filesystem::path& file) {
    return test::RunCli("--workdir " + work.string() + " import-foods " + file.string());
  }
  std::vector<RowTexts> Rows(const std::string& table) {
    auto t = TableStore::Open(work, table);
    return t ? ReadRows(*t, FoodTableDef(table)) : std::vector<RowTexts>{};
  }
};

}  // namespace

TEST_F(ImportFoodsCommand, TheAgencyWorkbookGivesTheSameTableAsItsCsvAndKeepsPrices) {
  {
    auto t = TableStore::Open(work, "nvbase100");
    ASSERT_TRUE(t && t->FindKey("1") && t->Edit() && t->SetText("kgpris", "24,90") && t->Post());
  }
  const auto before = Rows("nvbase100");
  const auto r = Import(kData / "livsmedelsdatabas-2022-05-24.xlsx");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("2333 foods"), std::string::npos) << r.out;
  // Every field of every row equal: the .xlsx reading agrees with the CSV reading of init.
  EXPECT_EQ(Rows("nvbase100"), before);
  EXPECT_EQ(Rows("nvbase2005").size(), 2333u);
}

TEST_F(ImportFoodsCommand, AWorkbookWithInlineStringsIsReadAsWell) {
  const auto before = Rows("nvbase100");
  WriteWorkbook(dir / "two.xlsx", {SourceFood(1), SourceFood(2)}, true);
  const auto r = Import(dir / "two.xlsx");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto after = Rows("nvbase100");
  ASSERT_EQ(after.size(), 102u);  // two foods and the reserve rows
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2][1], "RESERV");
}

TEST_F(ImportFoodsCommand, RefusedFilesLeaveTheTablesUntouched) {
  const std::string table100 = test::ReadFile(work / "nvbase100.db");
  const std::string table2005 = test::ReadFile(work / "nvbase2005.db");

  auto badNumber = SourceFood(2);
  badNumber[ColumnNamed("Protein (g)")] = {"1,5", true};
  WriteWorkbook(dir / "bad.xlsx", {SourceFood(1), badNumber}, false);
  auto duplicate = SourceFood(2);
  duplicate[ColumnNamed("Livsmedelsnummer")] = {"1"};
  WriteWorkbook(dir / "dup.xlsx", {SourceFood(1), duplicate}, true);
  std::string csv = test::ReadFile(kExport);
  const std::string kcal = "Gris späck,2,\"Fett, olja\",763";
  csv.replace(csv.find(kcal), kcal.size(), "Gris späck,2,\"Fett, olja\",7x3");
  test::WriteFile(dir / "bad.csv", csv);
  test::WriteFile(dir / "foods.txt", test::ReadFile(kExport));
  test::WriteFile(dir / "fake.xlsx", "Livsmedelsnamn,Livsmedelsnummer\n");

  const struct {
    std::string file, message;
  } cases[] = {
      {"bad.xlsx", "bad.xlsx: row 5, column \"Protein (g)\": \"1,5\" is not a number"},
      {"dup.xlsx", "dup.xlsx: row 5, column \"Livsmedelsnummer\": food number 1 is also in row 4"},
      {"bad.csv", "bad.csv: row 3, column \"Energi (kcal)\": \"7x3\" is not a number"},
      {"foods.txt", "foods.txt: not an .xlsx or .csv file"},
      {"fake.xlsx", "fake.xlsx: not an .xlsx workbook"},
      {"missing.csv", "missing.csv: cannot read the file"},
  };
  for (const auto& c : cases) {
    const auto r = Import(dir / c.file);
    EXPECT_EQ(r.code, 1) << c.file;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the food tables are unchanged"), std::string::npos) << r.err;
  }
  EXPECT_EQ(test::ReadFile(work / "nvbase100.db"), table100);
  EXPECT_EQ(test::ReadFile(work / "nvbase2005.db"), table2005);
}

}  // namespace nv
