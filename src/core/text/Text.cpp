#include "core/text/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/text/Cp1252.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
namespace {

void AppendUtf8(std::u8string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char8_t>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char8_t>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char8_t>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char8_t>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char8_t>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char8_t>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char8_t>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char8_t>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char8_t>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char8_t>(0x80 | (cp & 0x3F)));
  }
}

// The Windows-1252 text for a code point, or an equivalent, or "?".
void AppendCp1252(std::string& out, char32_t cp) {
  if (const int byte = Cp1252ByteOf(cp); byte >= 0) {
    out.push_back(static_cast<char>(byte));
    return;
  }
  switch (cp) {
    case 0x2265:
      out += ">=";
      return;  // ≥
    case 0x2264:
      out += "<=";
      return;  // ≤
    case 0x2212:
      out += "-";
      return;  // minus sign
    case 0x2010:
    case 0x2011:
      out += "-";
      return;
    case 0x2032:
      out += "'";
      return;
    case 0x2033:
      out += "\"";
      return;
    case 0x03BC:
      out.push_back(static_cast<char>(0xB5));
      return;  // Greek mu as micro sign
    case 0x2044:
      out += "/";
      return;
    case 0x2009:
    case 0x200A:
    case 0x202F:
    case 0x2007:
      out += " ";
      return;
    default:
      out += "?";
      return;
  }
}

}  // namespace

std::u8string ToUtf8(std::string_view cp1252) {
  std::u8string out;
  out.reserve(cp1252.size() + cp1252.size() / 4);
  for (unsigned char b : cp1252) AppendUtf8(out, Cp1252CodePoint(b));
  return out;
}

std::string PathText(const std::filesystem::path& path) {
  return FromUtf8(path.u8string());
}

void AssignFromUtf8(std::string& out, std::u8string_view text, std::size_t maxChars) {
  // Read as bytes: the text often lies in a library's char buffer.
  const std::string_view utf8 = AsChars(text);
  out.clear();
  if (out.capacity() < utf8.size()) out.reserve(std::min(utf8.size(), maxChars));
  std::size_t i = 0;
  const std::size_t n = utf8.size();
  while (i < n && out.size() < maxChars) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {  // a run of ASCII at once
      std::size_t j = i + 1;
      while (j < n && static_cast<unsigned char>(utf8[j]) < 0x80) ++j;
      out.append(utf8.data() + i, std::min(j - i, maxChars - out.size()));
      i = j;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1;
      cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2;
      cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3;
      cp = b0 & 0x07;
    } else {
      out += "?";
      ++i;
      continue;
    }
    if (i + extra >= n) {  // cut short at the end
      out += "?";
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(utf8[i + k]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    if (!ok) {
      out += "?";
      ++i;
      continue;
    }
    // Overlong forms and surrogates are malformed.
    const bool overlong =
        (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      out += "?";
    } else {
      AppendCp1252(out, cp);
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  // A replacement of two characters may pass the limit.
  if (out.size() > maxChars) out.resize(maxChars);
}

std::string FromUtf8(std::u8string_view utf8) {
  std::string out;
  AssignFromUtf8(out, utf8);
  return out;
}

char UpperSwedish(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
  switch (b) {
    case 0x9A:
      return static_cast<char>(0x8A);  // š
    case 0x9C:
      return static_cast<char>(0x8C);  // œ
    case 0x9E:
      return static_cast<char>(0x8E);  // ž
    case 0xFF:
      return static_cast<char>(0x9F);  // ÿ
    default:
      return c;
  }
}

std::string UpperSwedish(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperSwedish(c);
  return out;
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return out;
}

std::string Cut(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, n));
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text);
  std::string out(width - text.size(), ' ');
  out += text;
  return out;
}

bool Occurs(std::string_view needle, std::string_view haystack) {
  return !needle.empty() && haystack.find(needle) != std::string_view::npos;
}

}  // namespace nv
