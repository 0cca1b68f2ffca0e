#pragma once
// Swedish alphabetical order, as a person expects a food list: case-insensitive, Å Ä Ö
// after Z, accented letters beside their base letter (ü with y). Works on UTF-8 directly
// (SQLite's text) without allocating, and on Windows-1252 program text.

#include <string_view>

namespace nv {

// <0, 0, >0 like strcmp; equal only for identical texts.
int SwedishCompareUtf8(std::u8string_view a, std::u8string_view b);
int SwedishCompare(std::string_view cp1252a, std::string_view cp1252b);

}  // namespace nv
