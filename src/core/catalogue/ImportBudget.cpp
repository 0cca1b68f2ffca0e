/*
 * Counts what an import reader takes in and refuses the file as soon as it passes one of
 * ImportLimits, with a Swedish message naming the limit and, for a cell, its row and column. A
 * reader calls Row at the start of each row and then Cell for each cell of that row, because
 * rowWidth_ belongs to the current row. SharedString counts an .xlsx string table apart from the
 * cell texts.
 */
#include "core/catalogue/ImportBudget.h"

#include "core/text/Literal.h"

namespace nv {
using namespace literals;

std::string TooLarge(const std::string& what) {
  return what + ": större än en livsmedelstabell kan vara"_w;
}

std::string FileTooLarge() {
  // kFileBytes >> 20 turns bytes into whole megabytes: 32 << 20 bytes gives "32 MB".
  return TooLarge("filen är på mer än "_w + std::to_string(ImportLimits::kFileBytes >> 20) + " MB");
}

namespace {
std::string AtRow(std::size_t row) {
  return "rad " + std::to_string(row);
}
}  // namespace

Status ImportBudget::Row() {
  rowWidth_ = 0;
  // The count is raised before the test, so the 10 001st row is the first refused.
  if (++rows_ > ImportLimits::kRows) {
    return Failure(TooLarge("fler än "_w + std::to_string(ImportLimits::kRows) + " rader"));
  }
  return {};
}

Status ImportBudget::Cell(std::size_t rowNumber, std::size_t column, std::size_t bytes) {
  if (column >= ImportLimits::kColumns) {
    return Failure(TooLarge(AtRow(rowNumber) + " har fler än "_w +
                            std::to_string(ImportLimits::kColumns) + " kolumner"));
  }
  if (bytes > ImportLimits::kCellBytes) {
    return Failure(TooLarge(AtRow(rowNumber) + ", kolumn " + std::to_string(column + 1) +
                            ": en text på mer än "_w + std::to_string(ImportLimits::kCellBytes) +
                            " byte"));
  }
  // A cell far to the right holds the empty cells before it too.
  if (column + 1 > rowWidth_) {
    // Only slots beyond the row's widest cell so far are added. Example: a first cell in column 4
    // adds 5 cells, a cell in column 2 then adds none, and one in column 6 adds 2.
    cells_ += column + 1 - rowWidth_;
    rowWidth_ = column + 1;
  }
  text_ += bytes;
  if (cells_ > ImportLimits::kCells) {
    return Failure(TooLarge("fler än "_w + std::to_string(ImportLimits::kCells) + " celler"));
  }
  if (text_ > ImportLimits::kTextBytes) {
    return Failure(
        TooLarge("mer än "_w + std::to_string(ImportLimits::kTextBytes >> 20) + " MB text"));
  }
  return {};
}

Status ImportBudget::SharedString(std::size_t bytes) {
  if (++shared_ > ImportLimits::kSharedStrings) {
    return Failure(
        TooLarge("fler än "_w + std::to_string(ImportLimits::kSharedStrings) + " texter"));
  }
  if (bytes > ImportLimits::kCellBytes) {
    return Failure(
        TooLarge("en text på mer än "_w + std::to_string(ImportLimits::kCellBytes) + " byte"));
  }
  // Shared string bytes have their own total, separate from text_.
  sharedBytes_ += bytes;
  if (sharedBytes_ > ImportLimits::kSharedBytes) {
    return Failure(
        TooLarge("mer än "_w + std::to_string(ImportLimits::kSharedBytes >> 20) + " MB text"));
  }
  return {};
}

}  // namespace nv
