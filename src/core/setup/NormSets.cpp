#include "core/setup/NormSets.h"

#include "core/setup/WorkingDirectory.h"

namespace nv {

const NormSet& NewestNormSet() {
  return kNormSets[std::size(kNormSets) - 1];
}

const NormSet* FindNormSet(std::string_view id) {
  for (const auto& set : kNormSets) {
    if (id == set.id) return &set;
  }
  return nullptr;
}

std::string NormSetIds() {
  std::string ids;
  for (const auto& set : kNormSets) ids += (ids.empty() ? "" : ", ") + std::string(set.id);
  return ids;
}

std::optional<std::vector<RowTexts>> ReadNormSet(const std::filesystem::path& dataDir,
                                                 const NormSet& set, std::string* error) {
  const auto path = dataDir / set.file;
  std::string why;
  const auto cells = ReadCsvFile(path, &why);
  if (!cells) {
    if (error) *error = path.string() + ": " + why;
    return std::nullopt;
  }
  return NormRowsFromCsv(*cells, path.string(), error);
}

const NormSet* NormSetInUse(const std::filesystem::path& dir) {
  auto table = TableStore::Open(dir, "normer");
  if (!table) return nullptr;
  const int datum = table->FieldIndex("Datum");
  const NormSet* newest = nullptr;
  for (table->First({datum}); !table->Eof(); table->Next()) {
    const std::string text = table->TextAt(datum);
    for (const auto& set : kNormSets) {
      if (text == set.datum && (!newest || newest < &set)) newest = &set;
    }
  }
  return newest;
}

}  // namespace nv
