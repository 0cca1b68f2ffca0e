/*
 * Drives the command-line program through test::RunCli to check the init and update-norms
 * commands. A first init writes the data tables and text files into a new working directory. A
 * second init keeps files that already exist and writes only those that are gone. Choosing the
 * older norm set is recorded in the directory, and update-norms later brings that table up to NNR
 * 2023. StoredNorms reads normer.db directly through SQLite so that stored types and texts can be
 * compared with normer.csv cell by cell. The last test checks exit codes: 1 for a directory or
 * table that is not there, 2 for bad arguments.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "CliRun.h"
#include "core/catalogue/CellTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/TableStore.h"
#include "core/setup/NormUpdate.h"
#include "core/setup/WorkingDirectory.h"

namespace nv {

TEST(InitCommand, BuildsAWorkingDirectoryAndNeverOverwritesTheUsersFiles) {
  test::TempDir dir;
  // The global --workdir gives the parent directory and "w" is the name created under it, so every
  // file lands in dir/w.
  const auto first = test::RunCli({"--workdir", dir.path().string(), "init", "w"});
  ASSERT_EQ(first.code, 0) << first.err;
  const auto w = dir / "w";
  for (const char* name : {"nvbase100.db", "nvbase2005.db", "nvextra.db", "normer.db", "nvnamn.txt",
                           "aktiv.txt", "info.txt", "nvval.txt", "nutrival.para"}) {
    // Each file must be reported with its full path after the "skriven:" prefix; the two spaces
    // after it line it up with the "behållen: " prefix checked on the second run.
    EXPECT_NE(first.out.find("skriven:  " + (w / name).string()), std::string::npos) << name;
  }
  auto foods = TableStore::Open(w, "nvbase100").value();
  ASSERT_TRUE(foods);
  // The shipped foods table is expected to hold 2433 records, one of them keyed R100.
  EXPECT_EQ(foods->RecordCount(), 2433);
  ASSERT_TRUE(foods->FindKey("R100"));
  EXPECT_EQ(foods->TextByName("livsmedel"), "RESERV");
  // A new working directory compares against NNR 2023, and is not offered an update.
  auto norms = TableStore::Open(w, "normer").value();
  ASSERT_TRUE(norms);
  ASSERT_TRUE(norms->FindKey("12"));
  EXPECT_EQ(norms->TextByName("Norm"), "Kvinna 15-18 \xE5r (NNR 2023)");
  EXPECT_EQ(norms->RecordCount(), 39);
  // With the default norm set no declined-sets file is written; after an nnr2012 init that file
  // names nnr2023.
  EXPECT_FALSE(std::filesystem::exists(w / kDeclinedNormSets));
  // Text files as the program reads them: Windows-1252, every line ended by CR LF.
  const std::string names = test::ReadFile(w / "nvnamn.txt");
  EXPECT_NE(names.find("36 J\xE4rn mg,1\r\n"), std::string::npos);
  // Walks every LF in the file and requires a CR just before it, so no line ends with a bare LF.
  for (std::size_t p = names.find('\n'); p != std::string::npos; p = names.find('\n', p + 1)) {
    ASSERT_EQ(names[p - 1], '\r');
  }

  // The user's own nvval.txt contents and a deleted aktiv.txt set up the second init: one file
  // must be kept untouched, the other written again.
  test::WriteFile(w / "nvval.txt", "16\r\n");
  std::filesystem::remove(w / "aktiv.txt");
  const auto again = test::RunCli({"--workdir", dir.path().string(), "init", "w"});
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_NE(again.out.find("behållen: " + (w / "nvval.txt").string()), std::string::npos);
  EXPECT_NE(again.out.find("skriven:  " + (w / "aktiv.txt").string()), std::string::npos);
  // A file that already exists, such as the foods table, is not reported as written on the second
  // run.
  EXPECT_EQ(again.out.find("skriven:  " + (w / "nvbase100.db").string()), std::string::npos);
  EXPECT_EQ(test::ReadFile(w / "nvval.txt"), "16\r\n");
}

// Every field of a norms table exactly as stored: its type and its text (UTF-8, as stored).
std::vector<std::vector<std::string>> StoredNorms(const std::filesystem::path& dir) {
  std::vector<std::vector<std::string>> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2((dir / "normer.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  // Rows come back ordered by Nr, so stored row r - 1 lines up with CSV row r, whose row 0 is the
  // header.
  sqlite3_prepare_v2(db, "SELECT * FROM normer ORDER BY Nr", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      const int type = sqlite3_column_type(st, i);
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
      // Each cell becomes "<SQLite type code> <text>", with NULL giving empty text; an integer 12
      // reads "1 12" because SQLITE_INTEGER is 1.
      row.push_back(std::to_string(type) + " " + (text ? text : ""));
    }
    rows.push_back(row);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

TEST(InitCommand, TheNnr2012NormsAreTodaysTableExactly) {
  test::TempDir dir;
  const auto w = dir / "w";
  const auto r = test::RunCli({"init", "--norms", "nnr2012", w.string()});
  ASSERT_EQ(r.code, 0) << r.err;

  // Every cell as normer.csv has it: whole numbers for Nr, reals, texts, nothing for empty.
  const auto csv = ReadCsvFile(std::filesystem::path(NUTRIVAL_DATA) / "normer.csv");
  ASSERT_TRUE(csv);
  const auto stored = StoredNorms(w);
  // The CSV's header row has no stored row, hence the minus one.
  ASSERT_EQ(stored.size(), csv->rows.size() - 1);
  const auto& fields = NormsTableDef().fields;
  for (std::size_t r = 1; r < csv->rows.size(); ++r) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::string& cell = csv->Cell(r, i);
      const std::string& got = stored[r - 1][i];
      // The expected storage class comes from the cell and the field definition: an empty cell
      // must be NULL, otherwise the field's declared type decides, so "12" in an Integer field
      // expects "1 12".
      const int type = cell.empty()                           ? SQLITE_NULL
                       : fields[i].type == FieldType::Text    ? SQLITE_TEXT
                       : fields[i].type == FieldType::Integer ? SQLITE_INTEGER
                                                              : SQLITE_FLOAT;
      const std::size_t blank = got.find(' ');
      ASSERT_EQ(got.substr(0, blank), std::to_string(type)) << "row " << r << ", field " << i;
      if (type == SQLITE_FLOAT) {
        // The number, not SQLite's way of printing it.
        EXPECT_EQ(std::stod(got.substr(blank + 1)), *CellNumber(cell)) << r << ", " << i;
      } else {
        EXPECT_EQ(got.substr(blank + 1), cell) << "row " << r << ", field " << i;
      }
    }
  }
  // And byte for byte the table file that the norms of normer.csv make.
  test::TempDir same;
  // Builds a second normer.db from the same CSV in another temporary directory, so the file init
  // wrote can be compared with it byte for byte.
  const auto rows = NormRowsFromCsv(*csv, "normer.csv");
  ASSERT_TRUE(rows);
  ASSERT_TRUE(TableStore::Create(same.path(), NormsTableDef(), *rows));
  EXPECT_EQ(test::ReadFile(w / "normer.db"), test::ReadFile(same / "normer.db"));
  // The user chose the older norms: the start does not offer the newer ones.
  EXPECT_EQ(test::ReadFile(w / kDeclinedNormSets), "nnr2023\r\n");

  // update-norms then brings it to NNR 2023 and says what it did.
  const auto u = test::RunCli({"--workdir", w.string(), "update-norms", "nnr2023"});
  ASSERT_EQ(u.code, 0) << u.err;
  EXPECT_NE(u.out.find("ersatt:   12 Kvinna 15-18 år\n"), std::string::npos) << u.out;
  EXPECT_NE(u.out.find("tillagd:  43 Barn 7-10 år (NNR 2023)\n"), std::string::npos) << u.out;
  // 27 replaced plus 12 added gives the 39 rows that a new NNR 2023 table holds in the first test.
  EXPECT_NE(
      u.out.find("normer.db: 27 rader ersatta med NNR 2023, 0 behållna som de var, 12 tillagda.\n"),
      std::string::npos)
      << u.out;
  auto norms = TableStore::Open(w, "normer").value();
  ASSERT_TRUE(norms && norms->FindKey("12"));
  // After the update, row 12 carries the newer set's Datum value.
  EXPECT_EQ(norms->TextByName("Datum"), "2023");
}

TEST(InitCommand, RefusesAMissingDataDirectoryAndBadUse) {
  test::TempDir dir;
  const auto noData = test::RunCli({"init", "--data", dir.path().string(), (dir / "w").string()});
  // A directory that is not a data directory is refused with exit code 1, and no working directory
  // is created.
  EXPECT_EQ(noData.code, 1);
  EXPECT_NE(noData.err.find("inte en datakatalog för NUTRIVAL"), std::string::npos) << noData.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "w"));
  // Usage errors exit with 2: no target directory, or two of them.
  EXPECT_EQ(test::RunCli({"init"}).code, 2);
  EXPECT_EQ(test::RunCli({"init", "a", "b"}).code, 2);
  const auto badSet = test::RunCli({"init", "--norms", "nnr2000", (dir / "w").string()});
  EXPECT_EQ(badSet.code, 2);
  EXPECT_NE(badSet.err.find("--norms tar nnr2023 eller nnr2012, inte 'nnr2000'"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "w"));
  EXPECT_EQ(test::RunCli({"--workdir", dir.path().string(), "update-norms"}).code, 2);
  EXPECT_EQ(test::RunCli({"--workdir", dir.path().string(), "update-norms", "nnr2000"}).code, 2);
  // The temporary directory has no normer table, so update-norms fails with 1 and names the table.
  const auto noTable = test::RunCli({"--workdir", dir.path().string(), "update-norms", "nnr2023"});
  EXPECT_EQ(noTable.code, 1);
  EXPECT_NE(noTable.err.find("normer"), std::string::npos) << noTable.err;
}

}  // namespace nv
