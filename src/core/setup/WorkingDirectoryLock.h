#pragma once
// One writer at a time in a working directory: the desktop program holds this lock for as
// long as it runs, and every command that writes a table or a working file holds it while
// it writes. Two programs writing the same tables lose each other's changes, so the second
// one is refused with a message instead.
//
// The lock is an flock on the file .nutrival.lock in the directory. The system releases it
// when its process ends, however it ends, so a dead program's lock is simply taken over;
// and unlike the record locks SQLite uses, it is not released when some other descriptor
// of the same file is closed.

#include <filesystem>
#include <memory>
#include <string>

#include "core/text/Result.h"

namespace nv {

class WorkingDirectoryLock {
 public:
  ~WorkingDirectoryLock();
  WorkingDirectoryLock(const WorkingDirectoryLock&) = delete;
  WorkingDirectoryLock& operator=(const WorkingDirectoryLock&) = delete;

  // Takes the lock on dir. A Swedish message (Windows-1252) naming the directory when
  // another program holds it, or the directory is read-only or missing.
  static Result<std::unique_ptr<WorkingDirectoryLock>> Acquire(const std::filesystem::path& dir);

  // The name of the lock file in a working directory.
  static constexpr const char* kFileName = ".nutrival.lock";

 private:
  explicit WorkingDirectoryLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace nv
