#include "cli/WritingLock.h"

#include "cli/Cli.h"
#include "core/text/TempFile.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {

std::unique_ptr<WorkingDirectoryLock> LockForWriting(const std::filesystem::path& dir,
                                                     std::string_view command) {
  auto lock = WorkingDirectoryLock::Acquire(dir);
  if (!lock) {
    Fail(Utf8Chars(lock.error()) + "\n" + std::string(command) + " ändrar ingenting.");
    return nullptr;
  }
  RemoveLeftoverTemps(dir);
  return std::move(*lock);
}

}  // namespace nv::cli
