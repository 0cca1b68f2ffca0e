/*
 * Describes the six extra agency values and the nvextra table that stores them, and reads that
 * table back. ExtraColumns fixes the order that ExtrasTableDef uses for fields 1 to 6. ReadExtras
 * relies on that layout: the code first, then the six values, with the guideline group last.
 */
#include "core/catalogue/FoodExtras.h"

#include "core/catalogue/SaneValues.h"

namespace nv {

namespace {
// 100 g of food holds at most 100 g of anything, 10^8 µg: the nutrients' limits.
constexpr double kGrams = 100.0;
constexpr double kMicrograms = 1e8;
}  // namespace

const std::array<ExtraColumn, kExtraCount>& ExtraColumns() {
  // The order must follow Extra, since both the table's fields and the values array are indexed by
  // it.
  static const std::array<ExtraColumn, kExtraCount> columns = {{
      {"Fullkorn totalt (g)", "Fullkorn _g_", "Fullkorn", "g", kGrams},
      {"Tillsatt socker (g)", "Tillsatt socker _g_", "Tillsatt socker", "g", kGrams},
      {"Fritt socker (g)", "Fritt socker _g_", "Fritt socker", "g", kGrams},
      {"Salt, NaCl (g)", "Salt _g_", "Salt", "g", kGrams},
      {"Vitamin K (µg)", "Vitamin K _mcg_", "Vitamin K", "mcg", kMicrograms},
      {"Jod, I (µg)", "Jod _mcg_", "Jod", "mcg", kMicrograms},
  }};
  return columns;
}

TableDef ExtrasTableDef() {
  TableDef def;
  def.name = "nvextra";
  def.fields.push_back({"Kod", FieldType::Text, 12});  // as in the food tables
  for (const auto& c : ExtraColumns()) def.fields.push_back({c.field, FieldType::Float, 0});
  def.fields.push_back({"Kostradsgrupp", FieldType::Text, 30});
  def.primaryKey = "Kod";
  return def;
}

std::unordered_map<std::string, FoodExtrasRow> ReadExtras(TableStore& table) {
  const TableDef def = ExtrasTableDef();
  std::vector<int> fields;
  // FieldIndex gives a negative index for a field the stored table lacks; that value then stays
  // unknown for every row.
  for (const auto& f : def.fields) fields.push_back(table.FieldIndex(f.name));
  std::unordered_map<std::string, FoodExtrasRow> rows;
  table.SelectPrimaryIndex();
  std::string text;
  for (table.First(); !table.Eof(); table.Next()) {
    FoodExtrasRow row;
    for (int i = 0; i < kExtraCount; ++i) {
      const int at = fields[static_cast<std::size_t>(i) + 1];
      if (at < 0) continue;
      table.ReadText(at, text);
      // FloatAt reads an empty field as 0: unknown is told by the text.
      if (text.empty()) continue;
      const double value = table.FloatAt(at);
      // A value outside the column's limit is left unknown instead of ending the read.
      if (InRange(value, ExtraColumns()[static_cast<std::size_t>(i)].maxPer100g)) {
        row.values[static_cast<std::size_t>(i)] = static_cast<float>(value);
      }
    }
    if (fields.back() >= 0) table.ReadText(fields.back(), row.guidelineGroup);
    // Rows are keyed by Kod, and when a code repeats, the later row replaces the earlier one. A
    // table without a Kod field yields no rows.
    if (fields[0] >= 0) rows.insert_or_assign(table.TextAt(fields[0]), std::move(row));
  }
  return rows;
}

}  // namespace nv
