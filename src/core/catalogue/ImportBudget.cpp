#include "core/catalogue/ImportBudget.h"

namespace nv {

std::string TooLarge(const std::string& what) {
  return what + ": större än en livsmedelstabell kan vara";
}

namespace {
std::string AtRow(std::size_t row) {
  return "rad " + std::to_string(row);
}
}  // namespace

std::optional<std::string> ImportBudget::Row() {
  rowWidth_ = 0;
  if (++rows_ > ImportLimits::kRows) {
    return TooLarge("fler än " + std::to_string(ImportLimits::kRows) + " rader");
  }
  return std::nullopt;
}

std::optional<std::string> ImportBudget::Cell(std::size_t rowNumber, std::size_t column,
                                              std::size_t bytes) {
  if (column >= ImportLimits::kColumns) {
    return TooLarge(AtRow(rowNumber) + " har fler än " + std::to_string(ImportLimits::kColumns) +
                    " kolumner");
  }
  if (bytes > ImportLimits::kCellBytes) {
    return TooLarge(AtRow(rowNumber) + ", kolumn " + std::to_string(column + 1) +
                    ": en text på mer än " + std::to_string(ImportLimits::kCellBytes) + " byte");
  }
  // A cell far to the right holds the empty cells before it too.
  if (column + 1 > rowWidth_) {
    cells_ += column + 1 - rowWidth_;
    rowWidth_ = column + 1;
  }
  text_ += bytes;
  if (cells_ > ImportLimits::kCells) {
    return TooLarge("fler än " + std::to_string(ImportLimits::kCells) + " celler");
  }
  if (text_ > ImportLimits::kTextBytes) {
    return TooLarge("mer än " + std::to_string(ImportLimits::kTextBytes >> 20) + " MB text");
  }
  return std::nullopt;
}

std::optional<std::string> ImportBudget::SharedString(std::size_t bytes) {
  if (++shared_ > ImportLimits::kSharedStrings) {
    return TooLarge("fler än " + std::to_string(ImportLimits::kSharedStrings) + " texter");
  }
  if (bytes > ImportLimits::kCellBytes) {
    return TooLarge("en text på mer än " + std::to_string(ImportLimits::kCellBytes) + " byte");
  }
  sharedBytes_ += bytes;
  if (sharedBytes_ > ImportLimits::kSharedBytes) {
    return TooLarge("mer än " + std::to_string(ImportLimits::kSharedBytes >> 20) + " MB text");
  }
  return std::nullopt;
}

}  // namespace nv
