#pragma once
// The program's Windows-1252 text at the border of the export writers: QString for Qt's
// writers, UTF-8 chars for libxlsxwriter.

#include <QString>
#include <string>
#include <string_view>

#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {

inline QString QText(std::string_view cp1252) {
  const std::u8string utf8 = ToUtf8(cp1252);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string Utf8Text(std::string_view cp1252) {
  return Utf8Chars(cp1252);
}

}  // namespace nv
