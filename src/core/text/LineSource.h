#pragma once
// The readers of saved work take their lines from a LineSource, so that the same reading
// rules run on a file (the program) and on bytes in memory (fuzzing, tests). Both sources
// split lines exactly as LineReader does: CR LF, LF or CR, empty text past the end.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/text/LineFile.h"

namespace nv {

class LineSource {
 public:
  virtual ~LineSource() = default;
  // True when no line is left.
  virtual bool AtEnd() = 0;
  // The next line without its end; empty text past the end.
  virtual std::string Next() = 0;
  // True when a read failed for another reason than the end of the data.
  virtual bool Failed() const = 0;
  // The file's name for messages (Windows-1252); empty for bytes in memory.
  virtual std::string Name() const { return {}; }
  // The number of the line Next returned last (1 for the first line).
  std::size_t LineNumber() const { return line_; }

 protected:
  std::size_t line_ = 0;
};

// Lines of a file.
class FileLines : public LineSource {
 public:
  explicit FileLines(const std::filesystem::path& path) : reader_(path), path_(path) {}
  bool IsOpen() const { return reader_.IsOpen(); }
  bool AtEnd() override { return reader_.AtEnd(); }
  std::string Next() override {
    ++line_;
    return reader_.Next();
  }
  bool Failed() const override { return reader_.Failed(); }
  std::string Name() const override;

 private:
  LineReader reader_;
  std::filesystem::path path_;
};

// Lines of bytes in memory (not copied: the bytes must outlive the source).
class TextLines : public LineSource {
 public:
  explicit TextLines(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() override { return pos_ >= bytes_.size(); }
  std::string Next() override;
  bool Failed() const override { return false; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace nv

namespace nv {

// A value written as one line: line breaks inside it become blanks, so that a text can
// never shift the lines of a file that is read back line by line.
std::string OneLine(std::string_view value);

}  // namespace nv
