#include "core/catalogue/FoodImport.h"

#include <unordered_map>

#include "core/catalogue/AgencyExport.h"
#include "core/catalogue/TableSchema.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
namespace {

constexpr int kFirstNutrientField = 14;
constexpr const char* kUnchanged = "; livsmedelstabellerna är oförändrade";
constexpr int kLastNutrientField = 64;

bool IsPlaceholder(const RowTexts& row) {
  return UpperSwedish(row[1]) == "RESERV";
}

}  // namespace

std::vector<RowTexts> ReadRows(TableStore& table, const TableDef& def) {
  std::vector<int> source(def.fields.size(), -1);
  for (std::size_t i = 0; i < def.fields.size(); ++i) {
    const int pos = static_cast<int>(i);
    source[i] = (pos >= kFirstNutrientField && pos <= kLastNutrientField)
                    ? (pos < static_cast<int>(table.Fields().size()) ? pos : -1)
                    : table.FieldIndex(def.fields[i].name);
  }
  std::vector<RowTexts> rows;
  table.SelectPrimaryIndex();
  for (table.First(); !table.Eof(); table.Next()) {
    RowTexts row(def.fields.size());
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
      if (source[i] >= 0) row[i] = table.TextAt(source[i]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

ImportOutcome ImportFoods(const WorkingDirectoryLock&, const std::filesystem::path& dir,
                          std::vector<RowTexts> foods) {
  ImportOutcome out;
  const TableDef def100 = FoodTableDef("nvbase100");
  const TableDef def2005 = FoodTableDef("nvbase2005");
  std::error_code ec;

  auto readOld = [&](const std::string& name, std::vector<RowTexts>& rows) -> bool {
    if (!std::filesystem::exists(TableStore::FileOf(dir, name), ec)) return true;
    // The user's own rows and prices come from here: never from a damaged or partial read.
    auto opened = TableStore::OpenChecked(dir, name);
    if (!opened) {
      out.error = Utf8Chars(opened.error()) + kUnchanged;
      return false;
    }
    const auto& table = *opened;
    rows = ReadRows(*table, FoodTableDef(name));
    if (!table->ReadError().empty()) {
      out.error = Utf8Chars(table->ReadError()) + kUnchanged;
      return false;
    }
    return true;
  };
  std::vector<RowTexts> old100, old2005;
  const bool had100 = std::filesystem::exists(TableStore::FileOf(dir, "nvbase100"), ec);
  if (!readOld("nvbase100", old100) || !readOld("nvbase2005", old2005)) return out;
  if (!had100) old100 = ReserveRows();

  // The new nvbase100: the export with the old prices, then the user's rows.
  std::unordered_map<std::string, std::string> prices;
  for (const auto& row : old100) {
    if (IsNumericCode(row[0]) && !row[6].empty()) prices.emplace(row[0], row[6]);
  }
  std::vector<RowTexts> new100 = std::move(foods);
  out.summary.foods = new100.size();
  for (auto& row : new100) {
    if (auto it = prices.find(row[0]); it != prices.end()) {
      row[6] = it->second;
      ++out.summary.prices;
    }
  }
  for (const auto& row : old100) {
    if (!IsNumericCode(row[0])) {
      new100.push_back(row);
      ++out.summary.kept;
    }
  }

  // The new nvbase2005: what it held, overwritten and extended by the old nvbase100.
  std::vector<RowTexts> new2005 = std::move(old2005);
  std::unordered_map<std::string, std::size_t> at;
  for (std::size_t i = 0; i < new2005.size(); ++i) at.emplace(new2005[i][0], i);
  if (had100) {
    for (const auto& row : old100) {
      if (IsPlaceholder(row)) continue;
      ++out.summary.archived;
      if (auto it = at.find(row[0]); it != at.end()) {
        new2005[it->second] = row;
      } else {
        at.emplace(row[0], new2005.size());
        new2005.push_back(row);
      }
    }
  }
  out.summary.inArchive = new2005.size();

  // The tables' messages are Windows-1252, this report's UTF-8.
  if (auto created = TableStore::Create(dir, def2005, new2005); !created) {
    out.error = Utf8Chars(created.error()) + kUnchanged;
    return out;
  }
  if (auto created = TableStore::Create(dir, def100, new100); !created) {
    out.error = Utf8Chars(created.error()) +
                "; nvbase100 är oförändrad, nvbase2005 har fått dess livsmedel";
    return out;
  }
  return out;
}

}  // namespace nv
