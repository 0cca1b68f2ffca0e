#include "cli/WritingLock.h"

#include "cli/Cli.h"
#include "core/text/TempFile.h"
#include "core/text/Text.h"

namespace nv::cli {

std::unique_ptr<WorkingDirectoryLock> LockForWriting(const std::filesystem::path& dir,
                                                     std::string_view command) {
  std::string error;
  auto lock = WorkingDirectoryLock::Acquire(dir, &error);
  if (!lock) {
    Fail(ToUtf8(error) + "\n" + std::string(command) + " ändrar ingenting.");
    return nullptr;
  }
  RemoveLeftoverTemps(dir);
  return lock;
}

}  // namespace nv::cli
