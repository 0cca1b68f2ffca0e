#pragma once
// A working directory built from the bundled reference data (data/): the food tables from
// the agency's export with picture groups and household units, their extra values (nvextra), the
// norms table, and the text files converted from UTF-8 with LF into Windows-1252 with CR LF, which
// is what the program reads. A file already in the directory is never overwritten.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/CellTable.h"
#include "core/catalogue/TableStore.h"
#include "core/setup/NormSets.h"

namespace nv {

struct WorkingDirectoryReport {
  std::vector<std::string> written;  // file names, in the order written
  std::vector<std::string> kept;     // files that were already there
  std::vector<std::string> notes;    // remarks on the data
  std::string error;                 // empty on success
};

// Builds every missing file of a working directory in target (created when missing) from
// dataDir, the norms table from the set `norms`. Every source is read and checked before the
// first file is written. A norms table of an older set is the user's choice: the start-up
// does not offer the newer sets for it.
WorkingDirectoryReport BuildWorkingDirectory(const std::filesystem::path& dataDir,
                                             const std::filesystem::path& target,
                                             const NormSet& norms = NewestNormSet());

// The agency's export in dataDir: the last livsmedelsdatabas-*.csv by name (the names
// carry the export's date). Empty when there is none.
std::filesystem::path FindAgencyExport(const std::filesystem::path& dataDir);

// A UTF-8 text with LF or CR LF line ends as a working file: Windows-1252, every line ended
// by CR LF, padded with empty lines to padToLines. Fails with a message when the text is
// not UTF-8 or has more lines than padToLines (when given).
Result<std::string> WorkingText(std::string_view utf8, std::size_t padToLines = 0);

// The rows of the norms table from a norms file (normer.csv), whose header names the
// table's fields in order. Otherwise a message naming the file (as fileName gives it), the
// row and the column.
Result<std::vector<RowTexts>> NormRowsFromCsv(const CellTable& cells, std::string_view fileName);

}  // namespace nv
