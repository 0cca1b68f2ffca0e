/*
 * Tests moving a working directory's norm table from one shipped norm set to another. Each test
 * builds a table from a shipped set with Build, may edit it as a user would, then calls
 * UpdateNorms or OfferNormUpdate. It then compares rows field by field, on stored type and bytes
 * through RawRow, against a freshly built table. ScriptedDialogs supplies the user's answers and
 * records the questions and messages shown. The fixture starts every test from a table built from
 * nnr2012 in a temporary directory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

#include "TestSupport.h"
#include "core/catalogue/TableSchema.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/setup/NormUpdate.h"
#include "core/text/Literal.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;
namespace {

namespace fs = std::filesystem;
const fs::path kData = NUTRIVAL_DATA;

// Every field of the row with number nr exactly as stored: its type and its bytes.
std::vector<std::string> RawRow(const fs::path& dir, int nr) {
  std::vector<std::string> out;
  sqlite3* db = nullptr;
  // Opened read-only, so reading a row for a comparison never changes the table it checks.
  sqlite3_open_v2((dir / "normer.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM normer WHERE Nr = ?", -1, &st, nullptr);
  sqlite3_bind_int(st, 1, nr);
  // Only the first matching row is read; a number with no row gives an empty vector.
  if (sqlite3_step(st) == SQLITE_ROW) {
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      switch (sqlite3_column_type(st, i)) {
        case SQLITE_NULL:
          out.push_back("null");
          break;
        case SQLITE_INTEGER:
          out.push_back("int " + std::to_string(sqlite3_column_int64(st, i)));
          break;
        // A real is kept as its raw 8 bytes rather than printed, so two values differing only in
        // the last bit still compare unequal.
        case SQLITE_FLOAT: {
          const double v = sqlite3_column_double(st, i);
          std::string bytes(sizeof v, '\0');
          std::memcpy(bytes.data(), &v, sizeof v);
          out.push_back("real " + bytes);
          break;
        }
        // Text and blob values both land here; the byte count keeps non-ASCII bytes whole, and a
        // null pointer becomes an empty string.
        default: {
          const auto* p = static_cast<const char*>(sqlite3_column_blob(st, i));
          out.push_back("text " + std::string(p ? p : "", static_cast<std::size_t>(
                                                              sqlite3_column_bytes(st, i))));
        }
      }
    }
  }
  // The statement is finalized before the close, since sqlite3_close refuses a connection with
  // unfinalized statements.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// Creates the normer table in dir from the named shipped set, as a new working directory gets it,
// and throws on either failure so the test stops there.
void Build(const fs::path& dir, const char* set) {
  const auto rows = ReadNormSet(kData, *FindNormSet(set));
  if (!rows) throw std::runtime_error(rows.error());
  if (auto created = TableStore::Create(dir, NormsTableDef(), *rows); !created) {
    throw std::runtime_error(created.error());
  }
}

// The start-up offer in dir, answered with answer: the question it asked.
std::string OfferAnswered(ScriptedDialogs& dialogs, const fs::path& dir, Answer answer) {
  // Exactly one scripted answer, so the offer must ask exactly one question; the empty check keeps
  // back() off an empty vector when that expectation fails.
  dialogs.answers = {answer};
  EXPECT_TRUE(OfferNormUpdate(dialogs, kData, dir));
  EXPECT_EQ(dialogs.questions.size(), 1u);
  return dialogs.questions.empty() ? std::string() : dialogs.questions.back();
}

class NormUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override { Build(work.path(), "nnr2012"); }

  // What a user does in the norms window: changes a value of row 14, appends a row 50.
  void ChangeAndAdd() {
    // A fatal assertion here returns only from ChangeAndAdd, not from the test that called it.
    auto t = TableStore::Open(work.path(), "normer").value();
    ASSERT_TRUE(t && t->FindKey("14"));
    ASSERT_TRUE(t->Edit() && t->SetText("Kalcium _mg_", "1000") && t->Post());
    // Raw SQL bypasses the table store, so row 50 gets only these four fields and every other
    // field is null.
    ASSERT_EQ(sqlite3_exec(t->Handle(),
                           "INSERT INTO normer (Nr, Norm, \"Energi _kJ_ _kJ_\", \"Kalcium _mg_\") "
                           "VALUES (50, 'Min norm', 7000, '900')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
  }

  test::TempDir work;
  const NormSet& nnr2023 = *FindNormSet("nnr2023");
};

TEST_F(NormUpdateTest, ReplacesUnchangedShippedRowsAndKeepsTheUsersRowsByteForByte) {
  ChangeAndAdd();
  const auto changed = RawRow(work.path(), 14), added = RawRow(work.path(), 50);
  // Every row of the normer table has 65 fields.
  ASSERT_EQ(added.size(), 65u);

  const auto updated = UpdateNorms(kData, work.path(), nnr2023);
  ASSERT_TRUE(updated) << updated.error();
  const NormUpdateReport& report = *updated;
  // 26 shipped rows replaced and 12 rows new in NNR 2023 added; row 14, which the user edited, and
  // row 50, which the user appended, are kept.
  EXPECT_EQ(report.replaced.size(), 26u);
  EXPECT_EQ(report.replaced[0], "1 Man 11-14 år"_w);
  EXPECT_EQ(report.kept, (std::vector<std::string>{"14 Kvinna 31-60 år"_w, "50 Min norm"}));
  ASSERT_EQ(report.added.size(), 12u);
  EXPECT_EQ(report.added[0], "32 Man 18-24 år (NNR 2023)"_w);
  EXPECT_EQ(RawRow(work.path(), 14), changed);
  EXPECT_EQ(RawRow(work.path(), 50), added);

  // Every other row is now exactly what a new working directory gets.
  test::TempDir fresh;
  Build(fresh.path(), "nnr2023");
  // Rows absent from both tables read as empty vectors and still compare equal.
  for (int nr = 1; nr <= 43; ++nr) {
    if (nr == 14) continue;
    EXPECT_EQ(RawRow(work.path(), nr), RawRow(fresh.path(), nr)) << nr;
  }

  // Once more: nothing left to replace or add, the user's rows still as they were.
  const auto againUpdated = UpdateNorms(kData, work.path(), nnr2023);
  ASSERT_TRUE(againUpdated) << againUpdated.error();
  const NormUpdateReport& again = *againUpdated;
  EXPECT_TRUE(again.replaced.empty());
  EXPECT_TRUE(again.added.empty());
  EXPECT_EQ(again.kept, report.kept);
  EXPECT_EQ(RawRow(work.path(), 14), changed);

  // Back to NNR 2012: its rows return, the rows it lacks stay, and NNR 2023 is not offered.
  const auto backUpdated = UpdateNorms(kData, work.path(), *FindNormSet("nnr2012"));
  ASSERT_TRUE(backUpdated) << backUpdated.error();
  const NormUpdateReport& back = *backUpdated;
  EXPECT_EQ(back.replaced.size(), 26u);
  EXPECT_EQ(back.kept.size(), 14u);
  test::TempDir old;
  Build(old.path(), "nnr2012");
  EXPECT_EQ(RawRow(work.path(), 12), RawRow(old.path(), 12));
  ScriptedDialogs dialogs;
  EXPECT_FALSE(OfferNormUpdate(dialogs, kData, work.path()));
}

TEST_F(NormUpdateTest, AFailureChangesNothing) {
  // The data directory holds only the 2012 file, so reading the 2023 set fails, and the error must
  // name the missing file.
  test::TempDir data;  // the 2012 set without the 2023 one
  fs::copy_file(kData / "normer.csv", data / "normer.csv");
  const auto before = RawRow(work.path(), 12);
  const auto report = UpdateNorms(data.path(), work.path(), nnr2023);
  ASSERT_FALSE(report);
  EXPECT_NE(report.error().find("normer-nnr2023.csv"), std::string::npos) << report.error();
  EXPECT_EQ(RawRow(work.path(), 12), before);

  // A directory with no normer table also fails.
  test::TempDir empty;
  EXPECT_FALSE(UpdateNorms(kData, empty.path(), nnr2023));
}

// The message names the table by its path, whose letters reach the user as they are.
TEST_F(NormUpdateTest, AFailedUpdateIsShownInTheUsersLetters) {
  // A non-ASCII directory name, to check that it reaches the message unchanged.
  const fs::path dir = work / "Lövås";
  fs::create_directory(dir);
  Build(dir, "nnr2012");
  {
    auto t = TableStore::Open(dir, "normer").value();
    ASSERT_TRUE(t);
    // The trigger aborts every insert, so the update fails inside the database after it has begun;
    // row 12 matching afterwards shows nothing stayed.
    ASSERT_EQ(sqlite3_exec(t->Handle(),
                           "CREATE TRIGGER nej BEFORE INSERT ON normer "
                           "BEGIN SELECT RAISE(ABORT, 'nej'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  const auto before = RawRow(dir, 12);
  ScriptedDialogs dialogs;
  dialogs.answers = {Answer::Yes};
  // The offer still returns true because it asked; the failure reaches the user as a message.
  EXPECT_TRUE(OfferNormUpdate(dialogs, kData, dir));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const std::string& shown = dialogs.messages[0];
  const std::string head =
      "Normtabellen kunde inte uppdateras:\n"_w + work.path().string() + "/Lövås/normer.db: "_w;
  const std::string tail = "\n\nDin normtabell är oförändrad."_w;
  EXPECT_TRUE(shown.starts_with(head) && shown.ends_with(tail)) << Utf8Chars(shown);
  // Why, in the table store's Swedish words rather than the database's.
  EXPECT_NE(shown.find("hindrar ändringen"_w), std::string::npos) << Utf8Chars(shown);
  EXPECT_EQ(RawRow(dir, 12), before);
}

TEST_F(NormUpdateTest, TheStartOffersTheNewestSetUntilAnswered) {
  // Yes updates and No declines, and neither is asked again; Cancel leaves the table as it was and
  // the offer comes back next time.
  const struct {
    Answer answer;
    bool updated, askedAgain;
  } cases[] = {
      {Answer::Yes, true, false},
      {Answer::No, false, false},
      {Answer::Cancel, false, true},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    Build(dir.path(), "nnr2012");
    ScriptedDialogs dialogs;
    EXPECT_EQ(OfferAnswered(dialogs, dir.path(), c.answer),
              "Nya näringsrekommendationer (NNR 2023) finns. Vill du uppdatera normtabellen?"_w);
    EXPECT_TRUE(dialogs.messages.empty());  // nothing the user changed to mention
    auto t = TableStore::Open(dir.path(), "normer").value();
    ASSERT_TRUE(t && t->FindKey("12"));
    // Row 12's Datum field tells which set its values came from.
    EXPECT_EQ(t->TextByName("Datum"), c.updated ? "2023" : "2012");
    EXPECT_EQ(OfferNormUpdate(dialogs, kData, dir.path()), c.askedAgain);
  }
}

TEST_F(NormUpdateTest, AYesNamesTheRowsItKept) {
  ChangeAndAdd();
  ScriptedDialogs dialogs;
  dialogs.answers = {Answer::Yes};
  EXPECT_TRUE(OfferNormUpdate(dialogs, kData, work.path()));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0],
            "Normtabellen har uppdaterats till NNR 2023. Rader som du har ändrat eller lagt "
            "till är kvar som de var:\n14 Kvinna 31-60 år\n50 Min norm"_w);
}

// A working directory made or updated before NNR 2023 was corrected holds the rows the
// correction superseded: unchanged ones are the release's, not the user's, and are offered.
TEST_F(NormUpdateTest, ACorrectedSetIsOfferedToTablesHoldingItsEarlierRows) {
  const auto current = ReadNormSet(kData, nnr2023);
  const auto superseded = ReadSupersededRows(kData, nnr2023);
  ASSERT_TRUE(current && superseded);
  ASSERT_FALSE(superseded->empty());
  // The current set with each superseded row swapped in by its number (field 0): the table an
  // earlier release left behind.
  std::vector<RowTexts> earlier = *current;
  for (const auto& old : *superseded) {
    for (auto& row : earlier) {
      if (row[0] == old[0]) row = old;
    }
  }
  const struct {
    Answer answer;
    bool userChangedOne;
  } cases[] = {{Answer::Yes, false}, {Answer::Yes, true}, {Answer::No, false}};
  for (const auto& c : cases) {
    test::TempDir dir;
    ASSERT_TRUE(TableStore::Create(dir.path(), NormsTableDef(), earlier));
    const std::string changedNr = superseded->front()[0];
    if (c.userChangedOne) {
      auto t = TableStore::Open(dir.path(), "normer").value();
      ASSERT_TRUE(t && t->FindKey(changedNr));
      ASSERT_TRUE(t->Edit() && t->SetText("Kalcium _mg_", "1234") && t->Post());
    }
    const auto changed = RawRow(dir.path(), std::stoi(changedNr));
    ScriptedDialogs dialogs;
    EXPECT_EQ(OfferAnswered(dialogs, dir.path(), c.answer),
              "Normerna enligt NNR 2023 har rättats. Vill du uppdatera normtabellen?"_w);

    test::TempDir fresh;
    Build(fresh.path(), "nnr2023");
    for (const auto& old : *superseded) {
      const int nr = std::stoi(old[0]);
      // A superseded row stays different from the fresh table when the offer was declined or when
      // it is the row the user edited.
      if (c.answer == Answer::No || (c.userChangedOne && old[0] == changedNr)) {
        EXPECT_NE(RawRow(dir.path(), nr), RawRow(fresh.path(), nr)) << nr;
      } else {
        EXPECT_EQ(RawRow(dir.path(), nr), RawRow(fresh.path(), nr)) << nr;
      }
    }
    // The edited row is byte-for-byte unchanged exactly when the offer was declined or the user
    // had edited it.
    EXPECT_EQ(RawRow(dir.path(), std::stoi(changedNr)) == changed,
              c.answer == Answer::No || c.userChangedOne);
    ASSERT_EQ(dialogs.messages.size(), c.userChangedOne ? 1u : 0u);
    if (c.userChangedOne) {
      // The kept row's number starts a line of the message.
      EXPECT_NE(dialogs.messages[0].find("\n" + changedNr + " "), std::string::npos);
    }
    // Answered: not asked again.
    EXPECT_FALSE(OfferNormUpdate(dialogs, kData, dir.path()));
  }
}

TEST_F(NormUpdateTest, NotOfferedForTheNewestSetOrAnOwnTable) {
  test::TempDir newest, own;
  Build(newest.path(), "nnr2023");
  // A table whose one row holds only Nr and Norm.
  ASSERT_TRUE(TableStore::Create(own.path(), NormsTableDef(), {{"12", "Egen norm"}}));
  // Neither directory gets an offer, and no question is asked at all.
  for (const auto* dir : {&newest, &own}) {
    ScriptedDialogs dialogs;
    EXPECT_FALSE(OfferNormUpdate(dialogs, kData, dir->path()));
    EXPECT_TRUE(dialogs.questions.empty());
  }
}

}  // namespace
}  // namespace nv
