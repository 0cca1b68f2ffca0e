#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "FailingSaveIo.h"
#include "TestSupport.h"
#include "core/text/LineFile.h"
#include "core/text/TempFile.h"

namespace nv {

TEST(LineReader, AcceptsEveryLineEndAndGivesEmptyPastTheEnd) {
  test::TempDir dir;
  test::WriteFile(dir / "f.txt", "a\r\nb\nc\rd");
  LineReader in(dir / "f.txt");
  ASSERT_TRUE(in.IsOpen());
  EXPECT_EQ(in.Next(), "a");
  EXPECT_EQ(in.Next(), "b");
  EXPECT_EQ(in.Next(), "c");
  EXPECT_FALSE(in.AtEnd());
  EXPECT_EQ(in.Next(), "d");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.Next(), "");
  EXPECT_EQ(in.Next(), "");
  EXPECT_FALSE(in.Failed());

  test::WriteFile(dir / "g.txt", "x\r\n\r\n");
  auto lines = ReadAllLines(dir / "g.txt");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"x", ""}));

  EXPECT_FALSE(LineReader(dir / "missing.txt").IsOpen());
  EXPECT_FALSE(LineReader(dir.path()).IsOpen());  // a directory is not a file
}

TEST(SafeSave, WritesCrLfAndKeepsTheOldFileWhenTheWriteFails) {
  test::TempDir dir;
  const auto file = dir / "plan.txt";
  ASSERT_TRUE(SaveLines(file, {"100", "\xE5"}));
  EXPECT_EQ(test::ReadFile(file), "100\r\n\xE5\r\n");

  // A target that is a directory is refused and left alone.
  std::filesystem::create_directory(dir / "sub");
  EXPECT_FALSE(SaveLines(dir / "sub", {"x"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));

  // Whichever step fails, and why: the old file stays whole, no temporary is left, and the
  // reason is told in the program's words.
  using Step = test::FailingSaveIo::Step;
  const std::string into = "Kan inte skriva i katalogen " + dir.path().string() + ": ";
  const std::string saving = "Kan inte spara " + file.string() + ": ";
  const struct {
    Step step;
    int error;
    std::string message;
  } failures[] = {
      {Step::Create, EACCES, into + "\xE5tkomst nekas."},
      {Step::Create, EROFS, into + "filsystemet \xE4r skrivskyddat."},
      {Step::Write, ENOSPC, saving + "disken \xE4r full."},
      {Step::Write, EDQUOT, saving + "disken \xE4r full."},
      {Step::Sync, EIO, saving + "in- eller utmatningsfel."},
      {Step::Write, EFBIG, saving + "filen blir f\xF6r stor."},
      {Step::Replace, EXDEV, saving + std::strerror(EXDEV) + "."},  // the rare rest
      {Step::Replace, ENOENT, saving + "katalogen finns inte."},
  };
  for (const auto& c : failures) {
    const test::FailingSaveIo failing(c.step, c.error);
    const auto saved = SaveLines(file, {"new"});
    ASSERT_FALSE(saved) << c.message;
    EXPECT_EQ(saved.error(), c.message);
    EXPECT_EQ(test::ReadFile(file), "100\r\n\xE5\r\n") << c.message;
  }
  // A directory that does not exist.
  EXPECT_FALSE(SaveLines(dir / "nowhere" / "x.txt", {"x"}));
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
  EXPECT_EQ(entries, 2);  // plan.txt and sub: no temporary files left behind
}

TEST(SafeSave, WritesThroughLinksKeepsModesAndLeavesReadOnlyFilesAlone) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  fs::create_directory(dir / "real");
  test::WriteFile(dir / "real" / "plan.dkal", "old");
  fs::permissions(dir / "real" / "plan.dkal", fs::perms(0640));
  fs::create_symlink("real/plan.dkal", dir / "link.dkal");

  ASSERT_TRUE(SaveLines(dir / "link.dkal", {"new"}));
  EXPECT_TRUE(fs::is_symlink(dir / "link.dkal"));
  EXPECT_EQ(test::ReadFile(dir / "real" / "plan.dkal"), "new\r\n");
  EXPECT_EQ(fs::status(dir / "real" / "plan.dkal").permissions(), fs::perms(0640));
  // A link to a file not made yet makes that file.
  fs::create_symlink("real/later.dkal", dir / "later.dkal");
  ASSERT_TRUE(SaveLines(dir / "later.dkal", {"x"}));
  EXPECT_TRUE(fs::is_symlink(dir / "later.dkal"));
  EXPECT_EQ(test::ReadFile(dir / "real" / "later.dkal"), "x\r\n");

  // Made read-only by the user: refused, naming the file, also when root could write it.
  fs::permissions(dir / "real" / "plan.dkal", fs::perms(0444));
  const auto refused = SaveLines(dir / "link.dkal", {"newer"});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), (dir / "link.dkal").string() + " \xE4r skrivskyddad.");
  EXPECT_EQ(test::ReadFile(dir / "real" / "plan.dkal"), "new\r\n");
  EXPECT_EQ(fs::status(dir / "real" / "plan.dkal").permissions(), fs::perms(0444));
}

TEST(SafeSave, LeftoversOfAKilledSaveGoAtTheNextStartButNotASaveStillRunning) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  test::WriteFile(dir / "nvval.txt", "16\r\n");
  // What a save or an import killed half-way leaves: its temporary file, a table's with
  // SQLite's journal.
  test::WriteFile(dir / ".nvval.txt.nvtmp-Ab12Cd", "1");
  test::WriteFile(dir / ".nvbase100.db.nvtmp-xY34zW", "half a table");
  test::WriteFile(dir / ".nvbase100.db.nvtmp-xY34zW-journal", "j");
  // A save running in this moment, and files of the user's that only look alike.
  const TempFile running(dir / "info.txt");
  ASSERT_TRUE(running.IsOpen());
  for (const char* mine : {".hidden.txt", ".x.nvtmp-toolong1", "a.nvtmp-Ab12Cd"}) {
    test::WriteFile(dir / mine, "the user's own");
  }

  EXPECT_EQ(RemoveLeftoverTemps(dir.path()).size(), 3u);
  EXPECT_FALSE(fs::exists(dir / ".nvval.txt.nvtmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(dir / ".nvbase100.db.nvtmp-xY34zW"));
  EXPECT_FALSE(fs::exists(dir / ".nvbase100.db.nvtmp-xY34zW-journal"));
  EXPECT_TRUE(fs::exists(running.Path()));
  for (const char* kept : {".hidden.txt", ".x.nvtmp-toolong1", "a.nvtmp-Ab12Cd", "nvval.txt"}) {
    EXPECT_TRUE(fs::exists(dir / kept)) << kept;
  }
  // Two saves of the same file never share a temporary name.
  const TempFile again(dir / "info.txt");
  EXPECT_NE(again.Path(), running.Path());
}

}  // namespace nv
