#include "core/text/LineSource.h"

#include "core/text/Text.h"

namespace nv {

std::string FileLines::Name() const {
  return FromUtf8(path_.u8string());
}

std::string TextLines::Next() {
  ++line_;
  const std::size_t start = pos_;
  std::size_t end = start;
  while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
  pos_ = end;
  if (pos_ < bytes_.size()) {
    if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  // The same cut as LineReader: the rest of an over-long line is skipped.
  return std::string(bytes_.substr(start, std::min(end - start, LineReader::kMaxLineLength)));
}

}  // namespace nv

namespace nv {

std::string OneLine(std::string_view value) {
  std::string s(value);
  for (char& c : s) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return s;
}

}  // namespace nv
