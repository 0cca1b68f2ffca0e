#pragma once
// Where the bundled reference data lies: the directory given with --data, else
// share/nutrival/data beside the program's own bin directory. An installed program
// (<prefix>/bin/nutrival-cli) finds <prefix>/share/nutrival/data; the build tree holds the
// same layout as a link to the source tree's data/, so no binary carries a build path.

#include <filesystem>
#include <optional>
#include <string>

#include "core/text/Result.h"

namespace CLI {
class App;
}

namespace nv::cli {

// The directory of the reference data, or a message when no candidate holds it.
Result<std::filesystem::path> FindDataDir(const std::string& given);

// Declares "--data KATALOG" on a command that builds from the reference data.
void AddDataOption(CLI::App& command, std::string& dataDir);

}  // namespace nv::cli
