/*
 * Drives the import-foods command of the command-line tool against a freshly initialised working
 * directory. Source reads the agency's CSV export once, and WriteWorkbook uses it to build small
 * .xlsx files laid out like the agency's, with shared or inline strings and with chosen cells
 * written as text. Each test then runs the command in a child process and compares the tables
 * afterwards: an accepted file must give the same rows as the CSV import done by init and must
 * keep the prices, while a refused file, a held lock, a read-only directory, a damaged table or an
 * oversized file must leave every table byte for byte as it was. One test starts four imports at
 * once and expects each of them to import everything or to be refused by the lock.
 */
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <memory>

#include "CliRun.h"
#include "XlsxBomb.h"
#include "core/catalogue/CellTable.h"
#include "core/catalogue/FoodExtras.h"
#include "core/catalogue/FoodImport.h"
#include "core/catalogue/TableSchema.h"
#include "core/setup/WorkingDirectoryLock.h"

namespace nv {
namespace {

const std::filesystem::path kData = NUTRIVAL_DATA;
const std::filesystem::path kExport = kData / "livsmedelsdatabas-2022-05-24.csv";

// The static is read on first use and shared by every test that builds a workbook from the export.
const CellTable& Source() {
  static const CellTable t = *ReadCsvFile(kExport);
  return t;
}

struct Cell {
  std::string text;
  // Text such as "1,5" or "två" has to reach the sheet as a string cell, so the reader has to
  // reject it itself.
  bool asText = false;  // a string cell even when it reads as a number
};

// A workbook laid out as the agency's: two title rows, the header, then the foods.
// inlineStrings: written row by row with inline strings instead of shared ones.
void WriteWorkbook(const std::filesystem::path& path, const std::vector<std::vector<Cell>>& foods,
                   bool inlineStrings) {
  lxw_workbook_options options{};
  // In constant-memory mode libxlsxwriter writes each string inline in its row instead of in the
  // shared-string table, so the same foods exercise the reader's other string path; that mode
  // needs rows in ascending order, which the loops keep.
  options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
  lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  worksheet_write_string(sheet, 0, 0, "Livsmedelsverkets livsmedelsdatabas version 2022-05-24",
                         nullptr);
  worksheet_write_string(sheet, 1, 0, "Näringsinnehåll per 100 gram livsmedel", nullptr);
  // Row index 2, the third sheet row, takes the CSV header, so the column names match what the
  // importer looks for.
  const auto& header = Source().rows[0];
  for (std::size_t c = 0; c < header.size(); ++c) {
    worksheet_write_string(sheet, 2, static_cast<lxw_col_t>(c), header[c].c_str(), nullptr);
  }
  for (std::size_t r = 0; r < foods.size(); ++r) {
    for (std::size_t c = 0; c < foods[r].size(); ++c) {
      const Cell& cell = foods[r][c];
      // Foods start at index 3, so food r is on sheet row r + 4: the second food sits on "rad 5"
      // in the messages below.
      const auto row = static_cast<lxw_row_t>(3 + r);
      const auto col = static_cast<lxw_col_t>(c);
      // Empty texts are skipped, so a blank value leaves no cell in the sheet at all.
      if (cell.text.empty()) continue;
      // Text that CellNumber reads as a number becomes a numeric cell, as in the agency's
      // workbook, unless the case forces a string.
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

// If no header has this name, the result is the header's size, an index one past the last column.
std::size_t ColumnNamed(const std::string& name) {
  const auto& h = Source().rows[0];
  return static_cast<std::size_t>(std::find(h.begin(), h.end(), name) - h.begin());
}

class ImportFoodsCommand : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::filesystem::path work = dir / "w";

  void SetUp() override {
    // init fills the tables from the CSV export, and this is the state every test compares with.
    const auto r = test::RunCli({"init", work.string()});
    ASSERT_EQ(r.code, 0) << r.err;
  }
  test::CliResult Import(const std::filesystem::path& file) {
    return test::RunCli({"--workdir", work.string(), "import-foods", file.string()});
  }
  std::vector<RowTexts> Rows(const std::string& table) {
    // value() throws when opening fails; a null table gives an empty list, which an equality check
    // then exposes.
    auto t = TableStore::Open(work, table).value();
    // nvextra has its own layout; every other table is read with the food table layout under its
    // name.
    const TableDef def = table == "nvextra" ? ExtrasTableDef() : FoodTableDef(table);
    return t ? ReadRows(*t, def) : std::vector<RowTexts>{};
  }
};

}  // namespace

TEST_F(ImportFoodsCommand, TheAgencyWorkbookGivesTheSameTableAsItsCsvAndKeepsPrices) {
  {
    auto t = TableStore::Open(work, "nvbase100").value();
    // A price typed by the user on food 1 before the import must still be in the row afterwards,
    // so the equality below also shows that prices survive.
    ASSERT_TRUE(t && t->FindKey("1") && t->Edit() && t->SetText("kgpris", "24,90") && t->Post());
  }
  const auto before = Rows("nvbase100");
  const auto extras = Rows("nvextra");
  ASSERT_EQ(extras.size(), 2333u);
  const auto r = Import(kData / "livsmedelsdatabas-2022-05-24.xlsx");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("2333 livsmedel"), std::string::npos) << r.out;
  // Every field of every row equal: the .xlsx reading agrees with the CSV reading of init.
  EXPECT_EQ(Rows("nvbase100"), before);
  EXPECT_EQ(Rows("nvextra"), extras);
  EXPECT_EQ(Rows("nvbase2005").size(), 2333u);
}

TEST_F(ImportFoodsCommand, AWorkbookWithInlineStringsIsReadAsWell) {
  const auto before = Rows("nvbase100");
  WriteWorkbook(dir / "two.xlsx", {SourceFood(1), SourceFood(2)}, true);
  const auto r = Import(dir / "two.xlsx");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto after = Rows("nvbase100");
  // The reserve rows follow the imported foods; the first two rows must be the same as init made
  // them from the CSV.
  ASSERT_EQ(after.size(), 102u);  // two foods and the reserve rows
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2][1], "RESERV");
}

TEST_F(ImportFoodsCommand, RefusedFilesLeaveTheTablesUntouched) {
  const std::string table100 = test::ReadFile(work / "nvbase100.db");
  const std::string table2005 = test::ReadFile(work / "nvbase2005.db");

  auto badNumber = SourceFood(2);
  // The decimal comma is written as a string cell, so the reader sees the text and must refuse it
  // rather than convert it.
  badNumber[ColumnNamed("Protein (g)")] = {"1,5", true};
  WriteWorkbook(dir / "bad.xlsx", {SourceFood(1), badNumber}, false);
  auto duplicate = SourceFood(2);
  duplicate[ColumnNamed("Livsmedelsnummer")] = {"1"};
  WriteWorkbook(dir / "dup.xlsx", {SourceFood(1), duplicate}, true);
  auto iron = SourceFood(2);
  iron[ColumnNamed("Järn, Fe (mg)")] = {"två", true};
  WriteWorkbook(dir / "järn.xlsx", {SourceFood(1), iron}, false);
  std::string csv = test::ReadFile(kExport);
  const std::string kcal = "Gris späck,2,\"Fett, olja\",763";
  // Exactly one kcal value in the CSV is changed, so every row before it reads correctly and the
  // message must point to this cell.
  csv.replace(csv.find(kcal), kcal.size(), "Gris späck,2,\"Fett, olja\",7x3");
  test::WriteFile(dir / "bad.csv", csv);
  test::WriteFile(dir / "foods.txt", test::ReadFile(kExport));
  // The file holds CSV text under an .xlsx name: the extension chooses the reader, and the reader
  // then has to refuse the container.
  test::WriteFile(dir / "fake.xlsx", "Livsmedelsnamn,Livsmedelsnummer\n");

  const struct {
    std::string file, message;
  } cases[] = {
      {"bad.xlsx", "bad.xlsx: rad 5, kolumn \"Protein (g)\": \"1,5\" är inte ett tal"},
      {"dup.xlsx",
       "dup.xlsx: rad 5, kolumn \"Livsmedelsnummer\": livsmedelsnummer 1 finns också på rad 4"},
      // The file's name, the column and the cell printed as they were written.
      {"järn.xlsx", "järn.xlsx: rad 5, kolumn \"Järn, Fe (mg)\": \"två\" är inte ett tal"},
      {"bad.csv", "bad.csv: rad 3, kolumn \"Energi (kcal)\": \"7x3\" är inte ett tal"},
      {"foods.txt", "foods.txt: inte en .xlsx- eller .csv-fil"},
      {"fake.xlsx", "fake.xlsx: inte en .xlsx-arbetsbok"},
      {"missing.csv", "missing.csv: kan inte läsa filen"},
  };
  for (const auto& c : cases) {
    const auto r = Import(dir / c.file);
    EXPECT_EQ(r.code, 1) << c.file;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Every refusal must also say that nothing was changed, and the byte comparisons below show
    // that this is true for both tables.
    EXPECT_NE(r.err.find("livsmedelstabellerna är oförändrade"), std::string::npos) << r.err;
  }
  EXPECT_EQ(test::ReadFile(work / "nvbase100.db"), table100);
  EXPECT_EQ(test::ReadFile(work / "nvbase2005.db"), table2005);
}

TEST_F(ImportFoodsCommand, AnImportWhileTheProgramRunsIsRefusedAndWhatItTypesAfterIsKept) {
  // This process is the running program: it holds the working directory and its table.
  const auto running = WorkingDirectoryLock::Acquire(work);
  ASSERT_TRUE(running) << running.error();
  auto table = TableStore::Open(work, "nvbase100").value();
  ASSERT_TRUE(table);
  const std::string before = test::ReadFile(work / "nvbase100.db");

  const auto r = Import(kExport);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("NUTRIVAL körs redan med arbetskatalogen " + work.string()),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("import-foods ändrar ingenting."), std::string::npos) << r.err;
  EXPECT_EQ(test::ReadFile(work / "nvbase100.db"), before);
  // init is refused by the same lock, so it cannot rebuild the tables under the running program.
  const auto init = test::RunCli({"init", work.string()});
  EXPECT_EQ(init.code, 1);
  EXPECT_NE(init.err.find("NUTRIVAL körs redan"), std::string::npos) << init.err;

  // A price typed after the refused import reaches the table.
  ASSERT_TRUE(table->FindKey("1") && table->Edit() && table->SetText("kgpris", "31,50") &&
              table->Post());
  // The table is released before it is reopened, so the reread shows what reached the file, not
  // the open table's own state.
  table.reset();
  auto reread = TableStore::Open(work, "nvbase100").value();
  ASSERT_TRUE(reread && reread->FindKey("1"));
  EXPECT_EQ(reread->TextByName("kgpris"), "31,50");
}

TEST_F(ImportFoodsCommand, AReadOnlyWorkingDirectoryIsNamedAsSuch) {
  namespace fs = std::filesystem;
  fs::permissions(work, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const auto r = Import(kExport);
  // Write permission is restored before the checks, so TempDir can still remove the directory if
  // an expectation fails.
  fs::permissions(work, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("Arbetskatalogen " + work.string() + " är skrivskyddad."), std::string::npos)
      << r.err;
  // The message must be the program's own sentence, not the database library's "unable to open".
  EXPECT_EQ(r.err.find("unable to open"), std::string::npos) << r.err;
}

TEST_F(ImportFoodsCommand, ImportsAtTheSameTimeNeverLeaveAPartialTable) {
  // Four at once: each one either imports the whole export or is refused by the lock.
  std::vector<std::unique_ptr<test::ChildProcess>> imports;
  for (int i = 0; i < 4; ++i) {
    // All four are started before any of them is waited for; ChildProcess sends output to files,
    // so no child blocks on a full pipe.
    imports.push_back(std::make_unique<test::ChildProcess>(
        NUTRIVAL_CLI,
        std::vector<std::string>{"--workdir", work.string(), "import-foods", kExport.string()}));
  }
  for (auto& child : imports) {
    const auto r = child->Finish();
    EXPECT_TRUE(r.code == 0 ||
                (r.code == 1 && (r.out + r.err).find("NUTRIVAL körs redan") != std::string::npos))
        << r.out << r.err;
  }
  // 2333 foods and the 100 reserve rows: the full table, whichever import won the lock.
  EXPECT_EQ(Rows("nvbase100").size(), 2433u);
  EXPECT_EQ(Rows("nvbase2005").size(), 2333u);
}

TEST_F(ImportFoodsCommand, ADamagedTableIsNeverImportedOver) {
  // One page of the user's table overwritten: the rest, their own foods too, still reads.
  std::string bytes = test::ReadFile(work / "nvbase100.db");
  // The file must be longer than 40 pages of 4096 bytes, so that the page overwritten at offset 30
  // × 4096 lies wholly inside it.
  ASSERT_GT(bytes.size(), 40u * 4096);
  bytes.replace(30 * 4096, 4096, std::string(4096, '\x5A'));
  test::WriteFile(work / "nvbase100.db", bytes);
  const auto r = Import(kExport);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("Tabellen nvbase100 (" + (work / "nvbase100.db").string() +
                       ") är skadad och kan inte användas"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("livsmedelstabellerna är oförändrade"), std::string::npos) << r.err;
  // The file still holds exactly the damaged bytes: the import did not repair or replace it.
  EXPECT_EQ(test::ReadFile(work / "nvbase100.db"), bytes);
}

TEST_F(ImportFoodsCommand, FilesLargerThanAFoodTableAreRefusedBeforeTheyFillTheMemory) {
  ASSERT_TRUE(test::WriteXlsxBomb(dir / "bomb.xlsx"));
  // The workbook is small on disk and only unpacks large, so the limit has to apply to what is
  // read, not to the file's size.
  EXPECT_LT(std::filesystem::file_size(dir / "bomb.xlsx"), 40'000u);
  // A million and one cells of nothing.
  test::WriteFile(dir / "bomb.csv", std::string(1'000'000, ','));
  const std::string table100 = test::ReadFile(work / "nvbase100.db");
  for (const char* name : {"bomb.xlsx", "bomb.csv"}) {
    const auto r = Import(dir / name);
    EXPECT_EQ(r.code, 1);
    // Unlike the cases above, the message here carries the full path that was passed to the
    // command.
    EXPECT_NE(r.err.find((dir / name).string() + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("större än en livsmedelstabell kan vara"), std::string::npos) << r.err;
  }
  EXPECT_EQ(test::ReadFile(work / "nvbase100.db"), table100);
}

}  // namespace nv
