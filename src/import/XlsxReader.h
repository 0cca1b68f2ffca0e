#pragma once
// The first worksheet of an .xlsx workbook as text cells: libzip opens the container, Qt's
// XML stream reader reads the workbook, its relations, the shared strings and the sheet.
// Numbers come as the text stored in the file; shared, inline and formula strings as text.
// The file is untrusted: sizes are bounded and every index is checked.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/CellTable.h"

namespace nv {

// The first sheet's cells, or a message (without the file name) when the file is not a
// readable workbook or holds more than a food table can need (ImportLimits).
Result<CellTable> ReadXlsx(const std::filesystem::path& path);

// The same on the bytes of a workbook in memory.
Result<CellTable> ReadXlsxData(std::string_view bytes);

}  // namespace nv
