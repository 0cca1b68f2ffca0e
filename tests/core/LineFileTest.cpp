#include <gtest/gtest.h>

#include <unistd.h>

#include "TestSupport.h"
#include "text/LineFile.h"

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
  ASSERT_FALSE(SaveLines(file, {"100", "\xE5"}));
  EXPECT_EQ(test::ReadFile(file), "100\r\n\xE5\r\n");

  // A target that is a directory is refused and left alone.
  std::filesystem::create_directory(dir / "sub");
  EXPECT_TRUE(SaveLines(dir / "sub", {"x"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));

  // A directory we may not write into: the old file stays whole, no temporary is left.
  if (::geteuid() != 0) {
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_TRUE(SaveLines(file, {"new"}));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(test::ReadFile(file), "100\r\n\xE5\r\n");
  }
  // A directory that does not exist.
  EXPECT_TRUE(SaveLines(dir / "nowhere" / "x.txt", {"x"}));
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
  EXPECT_EQ(entries, 2);  // plan.txt and sub: no temporary files left behind
}

}  // namespace nv
