/*
 * Tests the per-user working directory. It checks where UserWorkingDirectory places it from
 * XDG_DATA_HOME, and what IsWorkingDirectory accepts. It also checks that PrepareUserDirectory
 * copies the reference files on the first start, later copies only files the user lacks, and
 * reports when the reference data comes from a newer export than the one recorded.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestSupport.h"
#include "core/setup/UserDirectory.h"

namespace nv {

TEST(UserDirectory, FollowsXdgDataHome) {
  // The variable is saved so that it can be restored at the end, leaving the rest of the test
  // process unchanged.
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(UserWorkingDirectory(), std::filesystem::path("/tmp/xdg-test/nutrival"));
  // A relative XDG_DATA_HOME is ignored, and the path falls back to one under .local/share.
  setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
  EXPECT_EQ(UserWorkingDirectory().filename(), "nutrival");
  EXPECT_NE(UserWorkingDirectory().string().find(".local/share"), std::string::npos);
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

TEST(UserDirectory, FirstStartCopiesLaterStartsKeepTheUsersFiles) {
  test::TempDir ref, home;
  test::WriteFile(ref / "nvnamn.txt", "catalogue v1");
  test::WriteFile(ref / "nvbase100.db", "foods v1");
  // A -wal file is never copied, so only two files are copied.
  test::WriteFile(ref / "nvbase100.db-wal", "never copied");
  const auto user = home / "nutrival";

  // The third argument names the export behind the reference data; on a first start nothing counts
  // as newer.
  auto first = PrepareUserDirectory(ref.path(), user, "livsmedelsdatabas-2022-05-24.csv");
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ(first->copied.size(), 2u);
  EXPECT_TRUE(IsWorkingDirectory(user));
  EXPECT_FALSE(std::filesystem::exists(user / "nvbase100.db-wal"));
  EXPECT_FALSE(first->newerFoodData);

  // The user changes files; a new version brings new reference data and a new file.
  test::WriteFile(user / "nvnamn.txt", "my catalogue");
  test::WriteFile(user / "nvbase100.db", "my prices");
  test::WriteFile(ref / "nvnamn.txt", "catalogue v2");
  test::WriteFile(ref / "nvbase100.db", "foods v2");
  test::WriteFile(ref / "info.txt", "advice");
  // The second start copies only info.txt and keeps the user's edited files. It flags the newer
  // export, and userExport reports the one the user already has.
  auto second = PrepareUserDirectory(ref.path(), user, "livsmedelsdatabas-2024-01-10.csv");
  ASSERT_TRUE(second) << second.error();
  EXPECT_EQ(second->copied, std::vector<std::string>{"info.txt"});
  EXPECT_EQ(test::ReadFile(user / "nvnamn.txt"), "my catalogue");
  EXPECT_EQ(test::ReadFile(user / "nvbase100.db"), "my prices");
  EXPECT_TRUE(second->newerFoodData);
  EXPECT_EQ(second->userExport, "livsmedelsdatabas-2022-05-24.csv");

  // Declined or imported: not offered again for the same export.
  ASSERT_TRUE(RecordFoodDataStamp(user, "livsmedelsdatabas-2024-01-10.csv"));
  EXPECT_FALSE(
      PrepareUserDirectory(ref.path(), user, "livsmedelsdatabas-2024-01-10.csv")->newerFoodData);

  // A missing reference directory fails with a message that names its path.
  auto missing = PrepareUserDirectory(ref / "nope", user, "");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("nope"), std::string::npos) << missing.error();
}

}  // namespace nv

namespace nv {

TEST(UserDirectory, ADirectoryWithInitdirIsAWorkingDirectory) {
  test::TempDir dir;
  // Only nvnamn.txt and nvbase100.db together make a directory a working directory.
  EXPECT_FALSE(IsWorkingDirectory(dir.path()));
  test::WriteFile(dir / "nvnamn.txt", "catalogue");
  EXPECT_FALSE(IsWorkingDirectory(dir.path()));
  test::WriteFile(dir / "nvbase100.db", "foods");
  EXPECT_TRUE(IsWorkingDirectory(dir.path()));

  // The tables elsewhere, where line 2 of initdir.txt says.
  test::TempDir other;
  // An initdir.txt is enough on its own, with CRLF lines whose second line points at the tables,
  // even though that directory does not exist.
  test::WriteFile(other / "initdir.txt", ".\r\n../tabeller\r\n");
  EXPECT_TRUE(IsWorkingDirectory(other.path()));
}

}  // namespace nv
