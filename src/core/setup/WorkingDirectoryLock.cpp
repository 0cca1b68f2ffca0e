/*
 * Takes an exclusive, non-blocking flock on the lock file of a working directory and keeps its
 * descriptor in the returned object; destroying the object releases the lock. Acquire first checks
 * that the directory exists and is writable, then opens or creates the file. On success it writes
 * the holder's process number into the file. A refused start reads that number back to name the
 * running process in its message.
 */
#include "core/setup/WorkingDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;
namespace fs = std::filesystem;

namespace {

std::string Shown(const fs::path& dir) {
  std::error_code ec;
  fs::path p = fs::absolute(dir, ec);
  if (ec) p = dir;
  p = p.lexically_normal();
  // A path ending in a separator has an empty filename, so "/data/nv/" is shown as "/data/nv"; a
  // root stays as it is.
  if (p.filename().empty() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
  return FromUtf8(p.u8string());
}

// The process number the holder wrote into the file, or 0.
long HolderOf(int fd) {
  char buf[32] = {};
  // Reads at most 31 bytes so the zeroed buffer stays terminated; strtol stops at the newline, and
  // an empty or non-numeric file gives 0.
  const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  return n > 0 ? std::strtol(buf, nullptr, 10) : 0;
}

}  // namespace

WorkingDirectoryLock::~WorkingDirectoryLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
}

Result<std::unique_ptr<WorkingDirectoryLock>> WorkingDirectoryLock::Acquire(const fs::path& dir) {
  auto fail = [](std::string why) -> Result<std::unique_ptr<WorkingDirectoryLock>> {
    return Failure(std::move(why));
  };
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    return fail("Arbetskatalogen "_w + Shown(dir) + " finns inte."_w);
  }
  if (IsReadOnly(dir)) {
    return fail("Arbetskatalogen "_w + Shown(dir) +
                " är skrivskyddad. NUTRIVAL sparar tabeller och inställningar där och "
                "behöver kunna skriva i den."_w);
  }
  const fs::path file = dir / kFileName;
  // O_NOFOLLOW refuses a symbolic link in place of the lock file, and O_CLOEXEC keeps the
  // descriptor out of child processes.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    return fail("Kan inte låsa arbetskatalogen "_w + Shown(dir) + ": " + std::strerror(errno) +
                ".");
  }
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    // errno is saved first because pread and close may change it.
    const long holder = HolderOf(fd);
    ::close(fd);
    if (why != EWOULDBLOCK) {
      return fail("Kan inte låsa arbetskatalogen "_w + Shown(dir) + ": " + std::strerror(why) +
                  ".");
    }
    std::string text = "NUTRIVAL körs redan med arbetskatalogen "_w + Shown(dir);
    if (holder > 0) text += " (process " + std::to_string(holder) + ")";
    return fail(text + ". Avsluta det programmet först."_w);
  }
  // Who holds it, for the message another start gives.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Truncating first stops a longer old number from leaving digits behind; a failed write only
  // loses the number from another start's message.
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
  return std::unique_ptr<WorkingDirectoryLock>(new WorkingDirectoryLock(fd));
}

}  // namespace nv
