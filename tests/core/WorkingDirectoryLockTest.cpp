#include <gtest/gtest.h>

#include <filesystem>

#include "OtherProcess.h"
#include "TestSupport.h"
#include "core/setup/WorkingDirectoryLock.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace fs = std::filesystem;

TEST(WorkingDirectoryLock, OneProgramAtATimeAndADeadOnesLockIsTakenOver) {
  test::TempDir dir;
  std::unique_ptr<WorkingDirectoryLock> held;
  test::OtherProcess other([&] { held = WorkingDirectoryLock::Acquire(dir.path(), nullptr); });

  std::string error;
  EXPECT_FALSE(WorkingDirectoryLock::Acquire(dir.path(), &error));
  EXPECT_EQ(error.rfind("NUTRIVAL körs redan med arbetskatalogen "_w + dir.path().string(), 0), 0u)
      << error;
  EXPECT_NE(error.find("Avsluta det programmet först."_w), std::string::npos) << error;

  // Killed without a chance to clean up: the lock file stays, the lock does not.
  other.Kill();
  ASSERT_TRUE(fs::exists(dir / WorkingDirectoryLock::kFileName));
  auto mine = WorkingDirectoryLock::Acquire(dir.path(), &error);
  ASSERT_TRUE(mine) << error;
  // And while this one holds it, another process is refused.
  EXPECT_EQ(test::RunInOtherProcess(
                [&] { return WorkingDirectoryLock::Acquire(dir.path(), nullptr) ? 0 : 1; }),
            1);
  mine.reset();
  EXPECT_EQ(test::RunInOtherProcess(
                [&] { return WorkingDirectoryLock::Acquire(dir.path(), nullptr) ? 0 : 1; }),
            0);
}

TEST(WorkingDirectoryLock, AReadOnlyDirectoryIsNamedAsSuchAlsoForRoot) {
  test::TempDir dir;
  fs::permissions(dir.path(),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  std::string error;
  EXPECT_FALSE(WorkingDirectoryLock::Acquire(dir.path(), &error));
  EXPECT_EQ(error, "Arbetskatalogen "_w + dir.path().string() +
                       " är skrivskyddad. NUTRIVAL sparar tabeller och inställningar där och "
                       "behöver kunna skriva i den."_w);
  EXPECT_FALSE(fs::exists(dir / WorkingDirectoryLock::kFileName));
  EXPECT_FALSE(WorkingDirectoryLock::Acquire(dir / "saknas", &error));
  EXPECT_NE(error.find(" finns inte."_w), std::string::npos);
}

}  // namespace nv
