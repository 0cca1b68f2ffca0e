/*
 * Replaces the food tables with a new agency export while keeping what the user added. ImportFoods
 * reads the old nvbase100, nvbase2005 and nvextra through ReadRows and builds the new rows in
 * memory. It then writes nvbase2005, nvextra and nvbase100 in that order, so the current table is
 * replaced only after its foods have been archived. Prices and the user's own rows carry over from
 * the old nvbase100, and guideline-group choices carry over within nvextra. A failure sets
 * out.error, with a note saying which tables were already written.
 */
#include "core/catalogue/FoodImport.h"

#include <unordered_map>
#include <unordered_set>

#include "core/catalogue/AgencyExport.h"
#include "core/catalogue/FoodExtras.h"
#include "core/catalogue/TableSchema.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;
namespace {

// Positions 14 to 64 are the 51 nutrient fields, nutrients 15 to 65 counted from 1.
constexpr int kFirstNutrientField = 14;
constexpr int kLastNutrientField = 64;

bool IsPlaceholder(const RowTexts& row) {
  // Placeholder rows are recognized by their name field, in any letter case.
  return UpperSwedish(row[1]) == "RESERV";
}

}  // namespace

std::string TablesUnchanged() {
  return "; livsmedelstabellerna är oförändrade"_w;
}

std::vector<RowTexts> ReadRows(TableStore& table, const TableDef& def) {
  std::vector<int> source(def.fields.size(), -1);
  for (std::size_t i = 0; i < def.fields.size(); ++i) {
    const int pos = static_cast<int>(i);
    // Nutrient fields are taken by position, up to the stored table's field count. Every other
    // field is looked up by name and left empty where the stored table lacks it. Example: a stored
    // table with 40 fields gives empty texts at positions 40 to 64.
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

// Callers must pass a WorkingDirectoryLock, so the lock is held for the whole import.
ImportOutcome ImportFoods(const WorkingDirectoryLock&, const std::filesystem::path& dir,
                          std::vector<RowTexts> foods, std::vector<RowTexts> extras) {
  ImportOutcome out;
  const TableDef def100 = FoodTableDef("nvbase100");
  const TableDef def2005 = FoodTableDef("nvbase2005");
  std::error_code ec;

  auto readOld = [&](const std::string& name, std::vector<RowTexts>& rows) -> bool {
    // A missing table is not an error: its rows simply stay empty.
    if (!std::filesystem::exists(TableStore::FileOf(dir, name), ec)) return true;
    // The user's own rows and prices come from here: never from a damaged or partial read.
    auto opened = TableStore::OpenChecked(dir, name);
    if (!opened) {
      out.error = opened.error() + TablesUnchanged();
      return false;
    }
    const auto& table = *opened;
    rows = ReadRows(*table, name == "nvextra" ? ExtrasTableDef() : FoodTableDef(name));
    if (!table->ReadError().empty()) {
      out.error = table->ReadError() + TablesUnchanged();
      return false;
    }
    return true;
  };
  std::vector<RowTexts> old100, old2005, oldExtras;
  const bool had100 = std::filesystem::exists(TableStore::FileOf(dir, "nvbase100"), ec);
  if (!readOld("nvbase100", old100) || !readOld("nvbase2005", old2005) ||
      !readOld("nvextra", oldExtras)) {
    return out;
  }
  // Without an old nvbase100, the reserve rows stand in. The new table then gets placeholders R001
  // to R100, and nothing is archived.
  if (!had100) old100 = ReserveRows();

  // The new nvbase100: the export with the old prices, then the user's rows.
  std::unordered_map<std::string, std::string> prices;
  for (const auto& row : old100) {
    // Field 6 of an old agency row carries over, by code, to the same food in the export; each
    // match is counted in summary.prices.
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
    // Non-numeric codes are the user's foods and the reserve rows; they follow the export's rows
    // unchanged.
    if (!IsNumericCode(row[0])) {
      new100.push_back(row);
      ++out.summary.kept;
    }
  }

  // The new nvbase2005: what it held, overwritten and extended by the old nvbase100.
  std::vector<RowTexts> new2005 = std::move(old2005);
  std::unordered_map<std::string, std::size_t> at;
  // emplace keeps the first index when the archive holds a code twice.
  for (std::size_t i = 0; i < new2005.size(); ++i) at.emplace(new2005[i][0], i);
  if (had100) {
    for (const auto& row : old100) {
      // Every old row except the placeholders is archived, including the user's own. A code
      // already in the archive is overwritten in place. New codes are added to at, so a later
      // duplicate replaces its row instead of appending another.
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

  // The new nvextra: the export's values for its foods, every other code's row as it was,
  // and the user's choice of guideline group for any code.
  const TableDef defExtras = ExtrasTableDef();
  // The guideline group is the last field of nvextra.
  const std::size_t groupField = defExtras.fields.size() - 1;
  std::unordered_map<std::string, std::size_t> oldExtraAt;
  for (std::size_t i = 0; i < oldExtras.size(); ++i) oldExtraAt.emplace(oldExtras[i][0], i);
  std::unordered_map<std::string, RowTexts> exported;
  for (auto& row : extras) {
    // When the export's extras repeat a code, the later row wins.
    if (!row.empty()) exported.insert_or_assign(row[0], std::move(row));
  }
  std::vector<RowTexts> newExtras;
  std::unordered_set<std::string> written;
  for (const auto& food : new100) {
    if (!IsNumericCode(food[0])) continue;
    RowTexts row(defExtras.fields.size());
    // A food without exported extras gets an empty row, so its values become unknown; only the
    // user's guideline group survives from the old row.
    if (auto it = exported.find(food[0]); it != exported.end()) row = std::move(it->second);
    row.resize(defExtras.fields.size());
    row[0] = food[0];
    if (auto it = oldExtraAt.find(food[0]); it != oldExtraAt.end()) {
      row[groupField] = oldExtras[it->second][groupField];
    }
    written.insert(food[0]);
    newExtras.push_back(std::move(row));
  }
  // Old rows whose codes were not written above, such as the user's foods or codes the export
  // dropped, are kept as they were.
  for (auto& row : oldExtras) {
    if (!written.contains(row[0])) newExtras.push_back(std::move(row));
  }
  out.summary.extras = newExtras.size();

  // nvbase2005 is written first, so if it fails, no table has changed.
  if (auto created = TableStore::Create(dir, def2005, new2005); !created) {
    out.error = created.error() + TablesUnchanged();
    return out;
  }
  if (auto created = TableStore::Create(dir, defExtras, newExtras); !created) {
    out.error = created.error() + "; nvbase100 är oförändrad, nvbase2005 har fått dess livsmedel"_w;
    return out;
  }
  // nvbase100 goes last, so a failure here leaves it as it was, with its foods already in the
  // archive.
  if (auto created = TableStore::Create(dir, def100, new100); !created) {
    out.error = created.error() + "; nvbase100 är oförändrad, nvbase2005 har fått dess livsmedel"_w;
    return out;
  }
  return out;
}

}  // namespace nv
