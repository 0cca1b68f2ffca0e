#pragma once
// The program's Windows-1252 text at the border of the export writers.

#include <QString>
#include <string>
#include <string_view>

#include "core/text/Text.h"

namespace nv {

inline QString QText(std::string_view cp1252) {
  return QString::fromStdString(ToUtf8(cp1252));
}
inline std::string Utf8Text(std::string_view cp1252) {
  return ToUtf8(cp1252);
}

}  // namespace nv
