#pragma once
// The Qt border of the program's text: Windows-1252 std::string <-> QString, through the
// typed UTF-8 of ToUtf8 and FromUtf8.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {

inline QString ToQ(std::string_view cp1252) {
  const std::u8string utf8 = ToUtf8(cp1252);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string FromQ(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return FromUtf8Chars(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// A file's name as the system spells it (bytes in the locale's encoding) <-> QString.
inline QString ToQPath(const std::filesystem::path& file) {
  return QFile::decodeName(QByteArray::fromStdString(file.string()));
}
inline std::filesystem::path FromQPath(const QString& file) {
  return QFile::encodeName(file).toStdString();
}

}  // namespace nv
