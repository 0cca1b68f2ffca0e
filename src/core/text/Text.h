#pragma once
// Program text is Windows-1252 in std::string: one byte is one character, so cutting, padding
// and upper-casing are byte operations. UTF-8 text has its own type, std::u8string, so that one
// cannot be passed for the other; text changes encoding only at the borders (Qt, SQLite, the
// file system's names, the terminal), through ToUtf8 and FromUtf8.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace nv {

// Windows-1252 bytes to UTF-8.
std::u8string ToUtf8(std::string_view cp1252);

// UTF-8 to Windows-1252. A character Windows-1252 lacks becomes a close equivalent
// ("≥" becomes ">=") or "?"; malformed UTF-8 bytes become "?".
std::string FromUtf8(std::u8string_view utf8);
// The same into out, replacing its text and reusing its buffer, cut to maxChars characters:
// for readers that convert many fields in a row.
void AssignFromUtf8(std::string& out, std::u8string_view utf8,
                    std::size_t maxChars = std::string::npos);

// A file's name as program text, for messages.
std::string PathText(const std::filesystem::path& path);

// Upper case as a Swedish locale gives it, for every Windows-1252 letter
// (a-z, å ä ö é and the other accented letters).
std::string UpperSwedish(std::string_view text);
char UpperSwedish(char c);

// Upper case of the letters a-z only; every other byte stays (the password rule).
std::string UpperAscii(std::string_view text);

// The first n characters of text (all of it when shorter).
std::string Cut(std::string_view text, std::size_t n);

// text padded on the right with blanks to at least width characters.
std::string PadRight(std::string_view text, std::size_t width);
// text padded on the left with blanks to at least width characters.
std::string PadLeft(std::string_view text, std::size_t width);

// True when needle stands somewhere in haystack; an empty needle occurs nowhere.
bool Occurs(std::string_view needle, std::string_view haystack);

// Sets a short-text field: the value cut to the field's maximum length.
inline void SetShort(std::string& field, std::string_view value, std::size_t maxLength) {
  field.assign(value.substr(0, maxLength));
}

}  // namespace nv
