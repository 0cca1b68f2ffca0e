#include "core/catalogue/TableGrid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <unordered_map>

#include "core/catalogue/SaneValues.h"
#include "core/ports/Dialogs.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

namespace {

bool EqualNames(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperSwedish(a) == UpperSwedish(b);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

void UseSeparator(std::string& text, char decimalSeparator) {
  for (char& c : text) {
    if (c == '.') c = decimalSeparator;
  }
}

}  // namespace

std::vector<TableGridColumn> GridColumns(const TableDef& table,
                                         const std::vector<GridColumnSpec>& specs) {
  std::vector<TableGridColumn> columns;
  for (const GridColumnSpec& spec : specs) {
    for (const FieldDef& f : table.fields) {
      if (!EqualNames(f.name, spec.Field)) continue;
      columns.push_back({f, spec.Title.empty() ? f.name : spec.Title, spec.TwoDecimals, {}});
      break;
    }
  }
  return columns;
}

std::string GridNumberText(double value, bool twoDecimals, char decimalSeparator) {
  std::string text;
  if (twoDecimals) {
    text = Fixed(value, 0, 2);
    const auto point = text.find('.');
    if (point != std::string::npos) {
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
  } else {
    // 15 significant digits, as a float field shows itself by default.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    text.assign(buf, r.ptr);
  }
  UseSeparator(text, decimalSeparator);
  return text;
}

std::optional<GridValue> ReadGridInput(const FieldDef& field, std::string_view typed) {
  GridValue v;
  if (field.type == FieldType::Text) {
    v.Text = field.size > 0 ? Cut(typed, static_cast<std::size_t>(field.size)) : std::string(typed);
    v.Null = v.Text.empty();
    return v;
  }
  const std::string_view t = Trimmed(typed);
  if (t.empty()) {
    v.Null = true;
    return v;
  }
  if (field.type == FieldType::Integer) {
    std::int32_t n = 0;
    if (!ParseInt(t, n)) return std::nullopt;
    v.Number = n;
    return v;
  }
  std::string dotted(t);
  const auto comma = dotted.find(',');
  if (comma != std::string::npos) dotted[comma] = '.';
  const char* first = dotted.data();
  if (*first == '+') ++first;  // from_chars takes no plus sign
  const char* last = dotted.data() + dotted.size();
  const auto r = std::from_chars(first, last, v.Number);
  if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v.Number)) return std::nullopt;
  return v;
}

std::optional<GridValue> ReadGridInput(Dialogs& ui, const FieldDef& field, std::string_view typed) {
  auto v = ReadGridInput(field, typed);
  if (!v) {
    const std::string kind = field.type == FieldType::Integer ? "heltal" : "tal";
    ui.Message("'" + std::string(Trimmed(typed)) + "' är inte ett giltigt "_w + kind + ".");
  }
  return v;
}

std::optional<std::string> GridRangeRefusal(const TableGridColumn& column, std::string_view typed) {
  if (!column.Max || Trimmed(typed).empty()) return std::nullopt;
  const std::optional<float> value = ParseTypedNumber(typed);
  if (value && InRange(*value, *column.Max)) return std::nullopt;
  return column.Title + ": skriv ett tal mellan 0 och " + WholeInGroups(*column.Max) + ".";
}

std::string GridCellText(const TableGridColumn& column, std::string_view stored, bool editing,
                         char decimalSeparator) {
  if (column.Field.type == FieldType::Text || stored.empty()) return std::string(stored);
  double value = 0;
  const auto r = std::from_chars(stored.data(), stored.data() + stored.size(), value);
  if (r.ec != std::errc() || r.ptr != stored.data() + stored.size()) return std::string(stored);
  return GridNumberText(value, column.TwoDecimals && !editing, decimalSeparator);
}

std::string GridInputText(const FieldDef& field, const GridValue& value) {
  if (value.Null) return {};
  if (field.type == FieldType::Text) return value.Text;
  if (field.type == FieldType::Integer)
    return std::to_string(static_cast<std::int64_t>(value.Number));
  return FloatText(value.Number);
}

namespace {

// The table's place is kept while a grid reads or writes it.
class KeptPlace {
 public:
  explicit KeptPlace(TableStore& table) : table_(table), place_(table.CurrentPlace()) {}
  ~KeptPlace() { table_.ReturnTo(place_); }
  KeptPlace(const KeptPlace&) = delete;
  KeptPlace& operator=(const KeptPlace&) = delete;

 private:
  TableStore& table_;
  TableStore::Place place_;
};

// The position of each column's field in its table; -1 for the other table's columns.
std::vector<int> FieldsOf(const TableStore& table, const std::vector<TableGridColumn>& columns,
                          bool companion = false) {
  std::vector<int> fields;
  for (const TableGridColumn& c : columns) {
    fields.push_back(c.Companion == companion ? table.FieldIndex(c.Field.name) : -1);
  }
  return fields;
}

bool HasCompanionColumns(const std::vector<TableGridColumn>& columns) {
  return std::any_of(columns.begin(), columns.end(),
                     [](const TableGridColumn& c) { return c.Companion; });
}

// The fields to read in a walk: those shown, and the key.
std::vector<int> WalkFields(const TableStore& table, const std::vector<int>& fields) {
  std::vector<int> read;
  for (int f : fields) {
    if (f >= 0) read.push_back(f);
  }
  read.push_back(table.PrimaryKeyField());
  return read;
}

void ReadCurrent(const TableStore& table, const std::vector<int>& fields, GridRow& row) {
  row.Texts.resize(fields.size());
  for (std::size_t c = 0; c < fields.size(); ++c) {
    if (fields[c] >= 0) table.ReadText(fields[c], row.Texts[c]);
  }
}

GridRow CurrentRow(const TableStore& table, const std::vector<int>& fields) {
  GridRow row;
  table.ReadText(table.PrimaryKeyField(), row.Key);
  ReadCurrent(table, fields, row);
  return row;
}

// The companion's fields of the row with the key, when it has one.
void ReadCompanion(TableStore& companion, const std::vector<int>& fields, GridRow& row) {
  if (companion.FindKey(row.Key)) ReadCurrent(companion, fields, row);
}

}  // namespace

Result<std::vector<GridRow>> ReadGridRows(TableStore& table, std::string_view index,
                                          const std::vector<TableGridColumn>& columns,
                                          TableStore* companion) {
  const KeptPlace kept(table);
  if (index.empty()) {
    table.SelectPrimaryIndex();
  } else if (!table.SelectIndex(index)) {
    return Failure("Tabellen "_w + table.Name() + " har inget index som heter "_w +
                   std::string(index) + ".");
  }
  const std::vector<int> fields = FieldsOf(table, columns);
  const std::string before = table.ReadError();
  std::vector<GridRow> rows;
  rows.reserve(static_cast<std::size_t>(table.RecordCount()));
  for (table.First(WalkFields(table, fields)); !table.Eof(); table.Next()) {
    rows.push_back(CurrentRow(table, fields));
  }
  // A walk that met a damaged page ends early: a part of the table is no table.
  if (table.ReadError() != before) return Failure(table.ReadError());
  if (!companion || !HasCompanionColumns(columns)) return rows;

  // One walk of the companion, not one lookup per row.
  const KeptPlace keptCompanion(*companion);
  const std::vector<int> side = FieldsOf(*companion, columns, true);
  const std::string sideBefore = companion->ReadError();
  std::unordered_map<std::string, GridRow> byKey;
  companion->SelectPrimaryIndex();
  for (companion->First(WalkFields(*companion, side)); !companion->Eof(); companion->Next()) {
    GridRow row = CurrentRow(*companion, side);
    byKey.insert_or_assign(row.Key, std::move(row));
  }
  if (companion->ReadError() != sideBefore) return Failure(companion->ReadError());
  for (GridRow& row : rows) {
    const auto it = byKey.find(row.Key);
    if (it == byKey.end()) continue;
    for (std::size_t c = 0; c < side.size(); ++c) {
      if (side[c] >= 0) row.Texts[c] = std::move(it->second.Texts[c]);
    }
  }
  return rows;
}

Result<GridRow> StoreGridRow(TableStore& table, std::string_view key,
                             const std::vector<GridCellChange>& changes,
                             const std::vector<TableGridColumn>& columns, TableStore* companion) {
  const KeptPlace kept(table);
  const int keyField = table.PrimaryKeyField();
  const std::string keyName =
      keyField >= 0 ? table.Fields()[static_cast<std::size_t>(keyField)].name : std::string();
  Status done;
  if (key.empty()) {
    done = table.Append();
  } else if (table.FindKey(key)) {
    done = table.Edit();
  } else {
    return Failure("Raden med "_w + keyName + " " + std::string(key) +
                   " finns inte längre i tabellen "_w + table.Name() + ".");
  }
  std::vector<GridCellChange> side;
  for (const GridCellChange& change : changes) {
    if (!done) break;
    if (change.Column >= columns.size()) continue;
    if (columns[change.Column].Companion) {
      side.push_back(change);
      continue;
    }
    done = table.SetText(columns[change.Column].Field.name, change.Text);
  }
  // The companion's record is checked before either is stored, so that a refused value
  // leaves both tables as they were.
  std::optional<KeptPlace> keptCompanion;
  if (done && !side.empty()) {
    std::string rowKey;
    table.ReadText(keyField, rowKey);
    if (!companion) {
      done = Failure("Tabellen till kolumnen "_w + columns[side.front().Column].Title +
                     " finns inte.");
    } else if (rowKey.empty()) {
      done = Failure("Raden saknar "_w + keyName + ".");
    } else {
      keptCompanion.emplace(*companion);
      if (companion->FindKey(rowKey)) {
        done = companion->Edit();
      } else if ((done = companion->Append())) {
        const int sideKey = companion->PrimaryKeyField();
        done =
            companion->SetText(companion->Fields()[static_cast<std::size_t>(sideKey)].name, rowKey);
      }
      for (const GridCellChange& change : side) {
        if (!done) break;
        done = companion->SetText(columns[change.Column].Field.name, change.Text);
      }
    }
  }
  if (done) done = table.Post();
  if (done && keptCompanion) done = companion->Post();
  if (!done) {
    table.Cancel();
    if (companion) companion->Cancel();
    return Failure(done.error());
  }
  GridRow row = CurrentRow(table, FieldsOf(table, columns));
  if (companion && HasCompanionColumns(columns)) {
    const KeptPlace place(*companion);
    ReadCompanion(*companion, FieldsOf(*companion, columns, true), row);
  }
  return row;
}

std::string RowNotStoredMessage(std::string_view reason) {
  return "Raden kan inte sparas: "_w + std::string(reason) +
         "\nRätta raden, eller tryck Esc för att ångra ändringarna i den."_w;
}

}  // namespace nv
