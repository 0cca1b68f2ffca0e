#pragma once
// The Qt border of the program's text: Windows-1252 std::string <-> QString.

#include <QString>
#include <string>
#include <string_view>

#include "core/text/Text.h"

namespace nv {

inline QString ToQ(std::string_view cp1252) {
  return QString::fromStdString(ToUtf8(cp1252));
}
inline std::string FromQ(const QString& text) {
  return FromUtf8(text.toStdString());
}

}  // namespace nv
