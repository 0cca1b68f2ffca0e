#pragma once
// Reading a file in the food agency's export format: .xlsx as the agency offers it for
// download, or UTF-8 CSV; any other kind of file is refused.

#include <filesystem>
#include <optional>
#include <string>

#include "core/catalogue/CellTable.h"

namespace nv {

// The file's cells by its extension (.xlsx or .csv, any case), or a message naming the
// file when it cannot be read as such.
Result<CellTable> ReadExportFile(const std::filesystem::path& path);

}  // namespace nv
