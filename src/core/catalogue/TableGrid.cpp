#include "core/catalogue/TableGrid.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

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
      columns.push_back({f, spec.Title.empty() ? f.name : spec.Title, spec.TwoDecimals});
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

std::string RowNotStoredMessage(std::string_view reason) {
  return "Raden kan inte sparas: "_w + std::string(reason) +
         "\nRätta raden, eller tryck Esc för att ångra ändringarna i den."_w;
}

}  // namespace nv
