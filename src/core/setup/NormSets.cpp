/*
 * Finds and reads the shipped norm sets of kNormSets, relying on their oldest-first order. A set
 * is found by its id or by the Datum its rows carry, and its CSV files are read from the data
 * directory. NormSetInUse scans a working directory's norms table for the newest set that any row
 * belongs to.
 */
#include "core/setup/NormSets.h"

#include "core/setup/WorkingDirectory.h"
#include "core/text/Text.h"

namespace nv {

const NormSet& NewestNormSet() {
  // The last entry is the newest because the array is kept oldest first.
  return kNormSets[std::size(kNormSets) - 1];
}

const NormSet* FindNormSet(std::string_view id) {
  for (const auto& set : kNormSets) {
    if (id == set.id) return &set;
  }
  return nullptr;
}

const NormSet* NormSetOfDatum(std::string_view datum) {
  for (const auto& set : kNormSets) {
    if (datum == set.datum) return &set;
  }
  return nullptr;
}

std::string NormSetIds() {
  std::string ids;
  for (const auto& set : kNormSets) ids += (ids.empty() ? "" : ", ") + std::string(set.id);
  return ids;
}

namespace {
Result<std::vector<RowTexts>> ReadNormRows(const std::filesystem::path& path) {
  const auto cells = ReadCsvFile(path);
  // A read failure is prefixed with the file's path.
  if (!cells) return Failure(PathText(path) + ": " + cells.error());
  return NormRowsFromCsv(*cells, PathText(path));
}
}  // namespace

Result<std::vector<RowTexts>> ReadNormSet(const std::filesystem::path& dataDir,
                                          const NormSet& set) {
  return ReadNormRows(dataDir / set.file);
}

Result<std::vector<RowTexts>> ReadSupersededRows(const std::filesystem::path& dataDir,
                                                 const NormSet& set) {
  // A set never corrected yields an empty list, not a failure.
  if (!set.superseded) return std::vector<RowTexts>{};
  return ReadNormRows(dataDir / set.superseded);
}

const NormSet* NormSetInUse(const std::filesystem::path& dir) {
  auto opened = TableStore::Open(dir, "normer");
  // A table that cannot be opened counts as holding no shipped set.
  if (!opened) return nullptr;
  const auto& table = *opened;
  const int datum = table->FieldIndex("Datum");
  const NormSet* newest = nullptr;
  for (table->First({datum}); !table->Eof(); table->Next()) {
    const NormSet* set = NormSetOfDatum(table->TextAt(datum));
    // Both pointers point into kNormSets, so a later element, which is a newer set, compares
    // greater. Rows whose Datum matches no set are skipped.
    if (set && (!newest || newest < set)) newest = set;
  }
  return newest;
}

}  // namespace nv
