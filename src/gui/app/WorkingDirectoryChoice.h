#pragma once
// Where the desktop program works: the current directory when it is a working directory
// (a source build started with ./run), otherwise the per-user directory, made on first start
// from the installed reference data. A newer food table of a later version is offered.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/setup/WorkingDirectoryLock.h"

class QWidget;

namespace nv {

// The directory the program works in, locked for as long as the program runs.
struct WorkingDirectory {
  std::filesystem::path dir;
  std::unique_ptr<WorkingDirectoryLock> lock;
};

// The working directory to start in, locked, with what a killed save left there cleared
// away; or nullopt after telling the user why there is none (another NUTRIVAL works there,
// it is read-only, ...).
std::optional<WorkingDirectory> ChooseWorkingDirectory(QWidget* parent);

// The directory ChooseWorkingDirectory will choose, without making or locking it.
std::filesystem::path LikelyWorkingDirectory();

// Locks dir and clears leftovers; the message (Windows-1252) when it cannot.
Result<std::unique_ptr<WorkingDirectoryLock>> LockWorkingDirectory(
    const std::filesystem::path& dir);

}  // namespace nv
