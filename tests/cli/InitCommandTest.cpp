#include <gtest/gtest.h>

#include "CliRun.h"
#include "catalogue/TableStore.h"

namespace nv {

TEST(InitCommand, BuildsAWorkingDirectoryAndNeverOverwritesTheUsersFiles) {
  test::TempDir dir;
  const auto first = test::RunCli("--workdir " + dir.path().string() + " init w");
  ASSERT_EQ(first.code, 0) << first.err;
  const auto w = dir / "w";
  for (const char* name : {"nvbase100.db", "nvbase2005.db", "normer.db", "nvnamn.txt", "aktiv.txt",
                           "info.txt", "nvval.txt", "nutrival.para"}) {
    EXPECT_NE(first.out.find("skriven:  " + (w / name).string()), std::string::npos) << name;
  }
  auto foods = TableStore::Open(w, "nvbase100");
  ASSERT_TRUE(foods);
  EXPECT_EQ(foods->RecordCount(), 2433);
  ASSERT_TRUE(foods->FindKey("R100"));
  EXPECT_EQ(foods->TextByName("livsmedel"), "RESERV");
  auto norms = TableStore::Open(w, "normer");
  ASSERT_TRUE(norms);
  EXPECT_TRUE(norms->FindKey("12"));
  // Text files as the program reads them: Windows-1252, every line ended by CR LF.
  const std::string names = test::ReadFile(w / "nvnamn.txt");
  EXPECT_NE(names.find("36 J\xE4rn mg,1\r\n"), std::string::npos);
  for (std::size_t p = names.find('\n'); p != std::string::npos; p = names.find('\n', p + 1)) {
    ASSERT_EQ(names[p - 1], '\r');
  }

  test::WriteFile(w / "nvval.txt", "16\r\n");
  std::filesystem::remove(w / "aktiv.txt");
  const auto again = test::RunCli("--workdir " + dir.path().string() + " init w");
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_NE(again.out.find("behållen: " + (w / "nvval.txt").string()), std::string::npos);
  EXPECT_NE(again.out.find("skriven:  " + (w / "aktiv.txt").string()), std::string::npos);
  EXPECT_EQ(again.out.find("skriven:  " + (w / "nvbase100.db").string()), std::string::npos);
  EXPECT_EQ(test::ReadFile(w / "nvval.txt"), "16\r\n");
}

TEST(InitCommand, RefusesAMissingDataDirectoryAndBadUse) {
  test::TempDir dir;
  const auto noData =
      test::RunCli("init --data " + dir.path().string() + " " + (dir / "w").string());
  EXPECT_EQ(noData.code, 1);
  EXPECT_NE(noData.err.find("inte en datakatalog för NUTRIVAL"), std::string::npos) << noData.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "w"));
  EXPECT_EQ(test::RunCli("init").code, 2);
  EXPECT_EQ(test::RunCli("init a b").code, 2);
}

}  // namespace nv
