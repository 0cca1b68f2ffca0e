#pragma once
// Where the desktop program works: the current directory when it is a working directory
// (a source build started with ./run), otherwise the per-user directory, made on first start
// from the installed reference data. A newer food table of a later version is offered.

#include <filesystem>
#include <optional>

class QWidget;

namespace nv {

// The working directory to start in, or nullopt after telling the user why there is none.
std::optional<std::filesystem::path> ChooseWorkingDirectory(QWidget* parent);

}  // namespace nv
