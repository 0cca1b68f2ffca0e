#pragma once
// A sheet of text cells as read from a spreadsheet or a CSV file, kept with the row numbers
// the user sees in that file so that a message can name the row. Cells are UTF-8: the
// files come from outside and are converted where their texts enter the program.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Result.h"

namespace nv {

struct CellTable {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::size_t> rowNumbers;  // 1-based row of the file, one per row

  // The cell, or an empty text when the row is shorter.
  const std::string& Cell(std::size_t row, std::size_t column) const;
  void AddRow(std::vector<std::string> cells, std::size_t rowNumber);
};

// Comma-separated values with double-quote quoting (RFC 4180), read by libcsv; a leading
// byte order mark is skipped. Row numbers count records, the first being 1. Fails with a
// message (without the file name) for malformed quoting, text that is not UTF-8, or more
// than a food table can need (ImportLimits).
Result<CellTable> ParseCsv(std::string_view utf8);

// ParseCsv on a file, read in small chunks: only the cells it keeps are held in memory.
Result<CellTable> ReadCsvFile(const std::filesystem::path& path);

// The columns of names in a table's first row (compared by HeaderKey), -1 where missing,
// with the missing names quoted for a message (Windows-1252).
struct HeaderColumns {
  std::vector<int> at;
  std::string missing;
};
HeaderColumns FindColumns(const CellTable& t, const std::vector<std::string>& names);

// True when text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// The cell without blanks at either end.
std::string_view Trimmed(std::string_view cell);

// A cell read as a decimal number with "." as decimal point (sign, digits, decimals,
// exponent), blanks at either end allowed. nullopt when it is anything else or not finite.
std::optional<double> CellNumber(std::string_view cell);

// A header text compared loosely: blanks and line breaks collapsed into one blank, none at
// either end, ASCII letters in lower case.
std::string HeaderKey(std::string_view header);

}  // namespace nv
