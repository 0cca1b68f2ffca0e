/*
 * Takes the working directory's lock for a writing command and reports a failure with the
 * command's name. Leftover temporary files are removed only while the lock is held.
 */
#include "cli/WritingLock.h"

#include "cli/Cli.h"
#include "core/text/Literal.h"
#include "core/text/TempFile.h"

namespace nv::cli {
using namespace nv::literals;

std::unique_ptr<WorkingDirectoryLock> LockForWriting(const std::filesystem::path& dir,
                                                     std::string_view command) {
  auto lock = WorkingDirectoryLock::Acquire(dir);
  if (!lock) {
    Fail(lock.error() + "\n" + std::string(command) + " ändrar ingenting."_w);
    return nullptr;
  }
  RemoveLeftoverTemps(dir);
  return std::move(*lock);
}

}  // namespace nv::cli
