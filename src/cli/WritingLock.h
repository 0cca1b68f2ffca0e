#pragma once
// A command that writes a table or a working file holds the working directory's lock while
// it runs, as the desktop program does; with the lock held, temporary files that a killed
// save or import left behind are cleared away.

#include <filesystem>
#include <memory>
#include <string_view>

#include "core/setup/WorkingDirectoryLock.h"

namespace nv::cli {

// The lock on dir, or nullptr after printing why the command changes nothing.
std::unique_ptr<WorkingDirectoryLock> LockForWriting(const std::filesystem::path& dir,
                                                     std::string_view command);

}  // namespace nv::cli
