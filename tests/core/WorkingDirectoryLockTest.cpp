/*
 * Tests WorkingDirectoryLock::Acquire. It checks that only one process holds a directory, that a
 * lock file left by a killed process does not block, and that read-only or missing directories are
 * refused with their own messages.
 */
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
  // The child process takes the lock and holds it until it is killed.
  test::OtherProcess other(
      [&] { held = WorkingDirectoryLock::Acquire(dir.path()).value_or(nullptr); });

  const auto refused = WorkingDirectoryLock::Acquire(dir.path());
  ASSERT_FALSE(refused);
  const std::string& error = refused.error();
  // rfind(..., 0) == 0 checks that the message begins with this text and the path.
  EXPECT_EQ(error.rfind("NUTRIVAL körs redan med arbetskatalogen "_w + dir.path().string(), 0), 0u)
      << error;
  EXPECT_NE(error.find("Avsluta det programmet först."_w), std::string::npos) << error;

  // Killed without a chance to clean up: the lock file stays, the lock does not.
  other.Kill();
  ASSERT_TRUE(fs::exists(dir / WorkingDirectoryLock::kFileName));
  auto acquired = WorkingDirectoryLock::Acquire(dir.path());
  ASSERT_TRUE(acquired) << acquired.error();
  auto mine = std::move(*acquired);
  // And while this one holds it, another process is refused.
  EXPECT_EQ(
      test::RunInOtherProcess([&] { return WorkingDirectoryLock::Acquire(dir.path()) ? 0 : 1; }),
      1);
  // Releasing the handle lets another process acquire the lock.
  mine.reset();
  EXPECT_EQ(
      test::RunInOtherProcess([&] { return WorkingDirectoryLock::Acquire(dir.path()) ? 0 : 1; }),
      0);
}

TEST(WorkingDirectoryLock, AReadOnlyDirectoryIsNamedAsSuchAlsoForRoot) {
  test::TempDir dir;
  // The write bits are removed for everyone; under root these bits do not stop writes, yet the
  // same message is expected.
  fs::permissions(dir.path(),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const auto readOnly = WorkingDirectoryLock::Acquire(dir.path());
  ASSERT_FALSE(readOnly);
  EXPECT_EQ(readOnly.error(),
            "Arbetskatalogen "_w + dir.path().string() +
                " är skrivskyddad. NUTRIVAL sparar tabeller och inställningar där och "
                "behöver kunna skriva i den."_w);
  // A refusal leaves no lock file behind.
  EXPECT_FALSE(fs::exists(dir / WorkingDirectoryLock::kFileName));
  const auto missing = WorkingDirectoryLock::Acquire(dir / "saknas");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find(" finns inte."_w), std::string::npos);
}

}  // namespace nv
