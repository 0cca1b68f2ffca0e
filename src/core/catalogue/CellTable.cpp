/*
 * Reads comma-separated text into a CellTable of UTF-8 cells and provides the cell helpers the
 * importers share: UTF-8 checking, trimming, number reading and loose header matching. CsvReader
 * drives libcsv, whose callbacks OnField and OnRowEnd fill a CsvState that also carries an
 * ImportBudget and the first error met. ParseCsv feeds one string and ReadCsvFile feeds a file in
 * 64 KiB chunks. Both call Finish before Take, so that a last record without a line break is also
 * stored. FindColumns then finds named columns in the table's first row.
 */
#include "core/catalogue/CellTable.h"

#include <csv.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>

#include "core/catalogue/ImportBudget.h"
#include "core/text/Literal.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

const std::string& CellTable::Cell(std::size_t row, std::size_t column) const {
  // A static empty string lets the method return a reference even for a cell past the end of a
  // short row.
  static const std::string empty;
  if (row >= rows.size() || column >= rows[row].size()) return empty;
  return rows[row][column];
}

void CellTable::AddRow(std::vector<std::string> cells, std::size_t rowNumber) {
  rows.push_back(std::move(cells));
  rowNumbers.push_back(rowNumber);
}

// The lead byte gives the number of continuation bytes and the high bits of the code point. Lead
// bytes C0, C1 and F5..FF are refused at once, which rules out overlong two-byte forms.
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
    // The last continuation byte sits at i + extra, so that index must be below size.
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      // Example: E0 80 80 decodes to 0, below 0x800, and is refused; ED A0 80 decodes to U+D800
      // and is refused as a surrogate.
      return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string_view Trimmed(std::string_view cell) {
  // Example: " \t12,5\r\n" gives "12,5"; an all-blank cell gives an empty view.
  const auto first = cell.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = cell.find_last_not_of(" \t\r\n");
  return cell.substr(first, last - first + 1);
}

std::optional<double> CellNumber(std::string_view cell) {
  const std::string_view t = Trimmed(cell);
  if (t.empty()) return std::nullopt;
  double v = 0;
  // The whole trimmed text must be consumed, so "12 g" or "1,5" gives nullopt. "inf" and "nan"
  // parse but are then refused by isfinite.
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string HeaderKey(std::string_view header) {
  std::string key;
  bool blank = false;
  // Example: "  Avfall\n(skal  etc.) " becomes "avfall (skal etc.)". Runs of blanks become one
  // blank. Leading blanks are dropped because key is still empty, and trailing ones because no
  // character follows them. Only A-Z is lowered; the bytes of other letters pass unchanged.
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

// libcsv's callbacks fill the table; past a limit or at a field that is not UTF-8 they only
// remember why, and the reader stops at the end of the chunk.
struct CsvState {
  CellTable table;
  std::vector<std::string> row;
  std::size_t record = 0;
  ImportBudget budget;
  std::string error;
};

void OnField(void* text, std::size_t length, void* data) {
  auto* state = static_cast<CsvState*>(data);
  if (!state->error.empty()) return;
  // A record's first field is where a new row begins, so the row budget is charged there, once per
  // record.
  if (state->row.empty()) {
    if (auto counted = state->budget.Row(); !counted) {
      state->error = counted.error();
      return;
    }
  }
  // A null text pointer is read as an empty field.
  const std::string_view field(text ? static_cast<const char*>(text) : "", text ? length : 0);
  // record counts finished records, so record + 1 is the 1-based number of the record being read.
  if (auto counted = state->budget.Cell(state->record + 1, state->row.size(), field.size());
      !counted) {
    state->error = counted.error();
    return;
  }
  if (!IsUtf8(field)) {
    state->error = "rad " + std::to_string(state->record + 1) + ": inte UTF-8-text";
    return;
  }
  state->row.emplace_back(field);
}

void OnRowEnd(int, void* data) {
  auto* state = static_cast<CsvState*>(data);
  if (!state->error.empty()) return;
  ++state->record;
  state->table.AddRow(std::move(state->row), state->record);
  // The moved-from vector is cleared so that OnField sees an empty row at the next record's first
  // field.
  state->row.clear();
}

std::string CsvError(int code) {
  switch (code) {
    case CSV_EPARSE:
      return "felaktiga citattecken";
    case CSV_ENOMEM:
      return "minnet räckte inte"_w;
    case CSV_ETOOBIG:
      return "för stort fält"_w;
    default:
      return "kan inte läsas som CSV"_w;
  }
}

// Parses the file chunk by chunk, never holding more than one chunk of its bytes.
class CsvReader {
 public:
  // The strict flags make libcsv refuse malformed quoting, including, in csv_fini, a quoted field
  // left open at the end. If init fails, ok_ stays false and Feed reports lack of memory.
  CsvReader() { ok_ = csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) == 0; }
  ~CsvReader() {
    if (ok_) csv_free(&parser_);
  }
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // False when the bytes cannot be taken; Error() says why.
  bool Feed(std::string_view bytes) {
    if (!ok_) return Fail("minnet räckte inte"_w);
    if (first_) {
      first_ = false;
      // The byte order mark is looked for only at the start of the first chunk.
      if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    }
    const std::size_t used =
        csv_parse(&parser_, bytes.data(), bytes.size(), OnField, OnRowEnd, &state_);
    if (!state_.error.empty()) return false;
    // csv_parse stops short at a parse error. The reported line is the line breaks before this
    // chunk plus those in its consumed bytes, plus one: with line_ 10 and two consumed line
    // breaks, "rad 13". These are physical lines, while callback messages count records; the two
    // differ when a quoted field spans lines.
    if (used != bytes.size()) {
      return Fail("rad " + std::to_string(Lines(bytes.substr(0, used)) + 1) + ": " +
                  CsvError(csv_error(&parser_)));
    }
    line_ += Lines(bytes);
    return true;
  }

  bool Finish() {
    if (!ok_) return false;
    // csv_fini ends the last record when the text does not end with a line break.
    if (csv_fini(&parser_, OnField, OnRowEnd, &state_) != 0) {
      return Fail("rad " + std::to_string(line_ + 1) + ": " + CsvError(csv_error(&parser_)));
    }
    return state_.error.empty();
  }

  const std::string& Error() const { return state_.error; }
  CellTable Take() { return std::move(state_.table); }

 private:
  bool Fail(std::string why) {
    if (state_.error.empty()) state_.error = std::move(why);
    return false;
  }
  // Counting starts at line_, so the result is a line count for the whole file, not for the chunk.
  std::size_t Lines(std::string_view bytes) const {
    std::size_t n = line_;
    for (char c : bytes) n += c == '\n';
    return n;
  }

  csv_parser parser_{};
  bool ok_ = false;
  bool first_ = true;
  std::size_t line_ = 0;  // line breaks before the current chunk
  CsvState state_;
};

}  // namespace

Result<CellTable> ParseCsv(std::string_view text) {
  CsvReader reader;
  if (reader.Feed(text) && reader.Finish()) return reader.Take();
  return Failure(reader.Error());
}

Result<CellTable> ReadCsvFile(const std::filesystem::path& path) {
  auto fail = [](std::string why) -> Result<CellTable> { return Failure(std::move(why)); };
  std::error_code ec;
  // The size is checked before opening, so an oversized file is refused without reading it.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return fail("kan inte läsa filen"_w);
  if (size > ImportLimits::kFileBytes) {
    return fail(FileTooLarge());
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("kan inte läsa filen"_w);
  CsvReader reader;
  std::string chunk(std::size_t{1} << 16, '\0');
  std::size_t total = 0;
  // read sets failbit at end of file but still reports the partial chunk in gcount, so the last
  // bytes are fed before the loop ends.
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    total += got;
    // The file may have grown since its size was taken.
    if (total > ImportLimits::kFileBytes) {
      return fail(FileTooLarge());
    }
    if (got > 0 && !reader.Feed(std::string_view(chunk.data(), got))) return fail(reader.Error());
  }
  // bad() separates a failed read from the normal end of the file.
  if (in.bad()) return fail("kan inte läsa filen"_w);
  if (!reader.Finish()) return fail(reader.Error());
  return reader.Take();
}

HeaderColumns FindColumns(const CellTable& t, const std::vector<std::string>& names) {
  HeaderColumns c;
  for (const auto& name : names) {
    int found = -1;
    if (!t.rows.empty()) {
      const auto& header = t.rows[0];
      for (std::size_t i = 0; i < header.size(); ++i) {
        // Only row 0 is searched, and the first matching column wins.
        if (HeaderKey(header[i]) == HeaderKey(name)) {
          found = static_cast<int>(i);
          break;
        }
      }
    }
    // Example: for names {"Enhet", "Port1"} with Port1 absent, at becomes {i, -1} and missing
    // becomes "\"Port1\"". Later missing names are joined with ", ".
    if (found < 0) c.missing += (c.missing.empty() ? "\"" : ", \"") + FromUtf8Chars(name) + "\"";
    c.at.push_back(found);
  }
  return c;
}

}  // namespace nv
