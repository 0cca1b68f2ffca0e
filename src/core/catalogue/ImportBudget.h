#pragma once
// The most an imported table file may hold, and the count that enforces it while the file
// is read. The agency's export has about 2 400 foods in 62 columns (0.6 MB as .xlsx, 4.7 MB
// of sheet XML, 1 MB of cell text); the food list has room for 4 001 foods. The limits leave
// room for a much larger export, and refuse anything that could only be a mistake or an
// attack (a few kilobytes that unpack to gigabytes) before it is held in memory.

#include <cstddef>
#include <string>

#include "core/text/Result.h"

namespace nv {

struct ImportLimits {
  static constexpr std::size_t kFileBytes = std::size_t{32} << 20;  // the file on disk
  static constexpr std::size_t kPartBytes = std::size_t{64} << 20;  // one unpacked .xlsx part
  static constexpr std::size_t kRows = 10'000;
  static constexpr std::size_t kColumns = 200;
  static constexpr std::size_t kCells = 1'000'000;  // cells held, empty ones between included
  static constexpr std::size_t kCellBytes = 1'000;  // one cell's text
  static constexpr std::size_t kTextBytes = std::size_t{16} << 20;  // all cell texts
  static constexpr std::size_t kSharedStrings = 1'000'000;          // an .xlsx's string table
  static constexpr std::size_t kSharedBytes = std::size_t{16} << 20;
};

// Counts what a reader takes in. Each call succeeds while the file stays within
// ImportLimits, else says why not (naming the row but not the file).
class ImportBudget {
 public:
  // A row of the file begins.
  Status Row();
  // A cell of the current row: its column (0-based) and the bytes of its text.
  Status Cell(std::size_t rowNumber, std::size_t column, std::size_t bytes);
  // A text of an .xlsx string table.
  Status SharedString(std::size_t bytes);

 private:
  std::size_t rows_ = 0, cells_ = 0, text_ = 0, shared_ = 0, sharedBytes_ = 0;
  std::size_t rowWidth_ = 0;  // cell slots the current row holds so far
};

// "större än en livsmedelstabell kan vara": the tail of every refusal.
std::string TooLarge(const std::string& what);
// The refusal of a file larger than ImportLimits::kFileBytes.
std::string FileTooLarge();

}  // namespace nv
