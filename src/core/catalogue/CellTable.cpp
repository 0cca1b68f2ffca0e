#include "catalogue/CellTable.h"

#include <csv.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>

namespace nv {

const std::string& CellTable::Cell(std::size_t row, std::size_t column) const {
  static const std::string empty;
  if (row >= rows.size() || column >= rows[row].size()) return empty;
  return rows[row][column];
}

void CellTable::AddRow(std::vector<std::string> cells, std::size_t rowNumber) {
  rows.push_back(std::move(cells));
  rowNumbers.push_back(rowNumber);
}

bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string_view Trimmed(std::string_view cell) {
  const auto first = cell.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = cell.find_last_not_of(" \t\r\n");
  return cell.substr(first, last - first + 1);
}

std::optional<double> CellNumber(std::string_view cell) {
  const std::string_view t = Trimmed(cell);
  if (t.empty()) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string HeaderKey(std::string_view header) {
  std::string key;
  bool blank = false;
  for (char c : header) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      blank = true;
      continue;
    }
    if (blank && !key.empty()) key += ' ';
    blank = false;
    key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  }
  return key;
}

namespace {

struct CsvState {
  CellTable table;
  std::vector<std::string> row;
  std::size_t record = 0;
};

void OnField(void* text, std::size_t length, void* data) {
  auto* state = static_cast<CsvState*>(data);
  state->row.emplace_back(text ? static_cast<const char*>(text) : "", text ? length : 0);
}

void OnRowEnd(int, void* data) {
  auto* state = static_cast<CsvState*>(data);
  ++state->record;
  state->table.AddRow(std::move(state->row), state->record);
  state->row.clear();
}

std::size_t LineOf(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

}  // namespace

std::optional<CellTable> ParseCsv(std::string_view text, std::string* error) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  auto fail = [&](const std::string& why) -> std::optional<CellTable> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!IsUtf8(text)) return fail("not UTF-8 text");
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return fail("out of memory");
  std::unique_ptr<csv_parser, void (*)(csv_parser*)> guard(&parser, csv_free);
  CsvState state;
  const std::size_t used = csv_parse(&parser, text.data(), text.size(), OnField, OnRowEnd, &state);
  if (used != text.size() || csv_fini(&parser, OnField, OnRowEnd, &state) != 0) {
    return fail("line " + std::to_string(LineOf(text, used)) + ": " +
                csv_strerror(csv_error(&parser)));
  }
  return std::move(state.table);
}

std::optional<CellTable> ReadCsvFile(const std::filesystem::path& path, std::string* error,
                                     std::size_t maxBytes) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    if (error) *error = "cannot read the file";
    return std::nullopt;
  }
  if (size > maxBytes) {
    if (error) *error = "the file is too large";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    if (error) *error = "cannot read the file";
    return std::nullopt;
  }
  return ParseCsv(bytes, error);
}

}  // namespace nv
