#pragma once
// UTF-8 text is std::u8string, but the libraries at the program's borders (SQLite, the
// terminal's streams, nlohmann::json, libxlsxwriter, Qt's std::string calls) give and take it
// as char, and the cells of an imported file are kept so too. These helpers show the same
// bytes with the other type, or convert Windows-1252 text straight to and from such chars.
// They are used only at those borders, so that nowhere else can the two kinds of text be
// mixed up.

#include <string>
#include <string_view>

#include "core/text/Text.h"

namespace nv {

// UTF-8 text as the chars a library takes.
inline std::string_view AsChars(std::u8string_view utf8) {
  return {reinterpret_cast<const char*>(utf8.data()), utf8.size()};
}

// The UTF-8 chars a library gave, typed as UTF-8 text.
inline std::u8string_view AsUtf8(std::string_view utf8Chars) {
  return {reinterpret_cast<const char8_t*>(utf8Chars.data()), utf8Chars.size()};
}

// Windows-1252 text as UTF-8 chars, for what keeps UTF-8 in std::string: a library's text
// (SQL, JSON, a spreadsheet cell, the terminal).
inline std::string Utf8Chars(std::string_view cp1252) {
  return std::string(AsChars(ToUtf8(cp1252)));
}

// UTF-8 chars from such a holder or library as Windows-1252 text.
inline std::string FromUtf8Chars(std::string_view utf8Chars) {
  return FromUtf8(AsUtf8(utf8Chars));
}

}  // namespace nv
