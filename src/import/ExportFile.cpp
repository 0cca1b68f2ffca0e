#include "import/ExportFile.h"

#include "core/text/Text.h"
#include "import/XlsxReader.h"

namespace nv {

std::optional<CellTable> ReadExportFile(const std::filesystem::path& path, std::string* error) {
  const std::string ext = UpperAscii(path.extension().string());
  std::string why;
  std::optional<CellTable> cells;
  if (ext == ".XLSX") {
    cells = ReadXlsx(path, &why);
  } else if (ext == ".CSV") {
    cells = ReadCsvFile(path, &why);
  } else {
    why = "inte en .xlsx- eller .csv-fil";
  }
  if (!cells && error) *error = path.string() + ": " + why;
  return cells;
}

}  // namespace nv
