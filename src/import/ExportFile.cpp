/*
 * Picks the reader by upper-cased extension, so ".Xlsx" and ".csv" both match; any other extension
 * keeps the initial failure, and every failure is prefixed with the file's path.
 */
#include "import/ExportFile.h"

#include "core/text/Text.h"
#include "import/XlsxReader.h"

namespace nv {

Result<CellTable> ReadExportFile(const std::filesystem::path& path) {
  const std::string ext = UpperAscii(path.extension().string());
  Result<CellTable> cells = Failure("inte en .xlsx- eller .csv-fil");
  if (ext == ".XLSX") {
    cells = ReadXlsx(path);
  } else if (ext == ".CSV") {
    cells = ReadCsvFile(path);
  }
  if (!cells) return Failure(PathText(path) + ": " + cells.error());
  return cells;
}

}  // namespace nv
