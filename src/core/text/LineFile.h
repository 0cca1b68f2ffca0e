#pragma once
// Text files of the program: Windows-1252, one value per line. The reader accepts CR LF,
// LF or CR line ends and gives empty texts past the last line; the writer writes CR LF
// through SafeSave, so a failed write never damages the previous file.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Result.h"

namespace nv {

class LineReader {
 public:
  // Lines longer than this are cut; the rest of such a line is skipped.
  static constexpr std::size_t kMaxLineLength = 1 << 20;

  // Opens a file; false from IsOpen when it cannot be opened.
  explicit LineReader(const std::filesystem::path& path);

  bool IsOpen() const { return open_; }
  // True when no line is left (also for a file that could not be opened).
  bool AtEnd();
  // The next line without its end; empty text past the end.
  std::string Next();
  // True when a read failed for another reason than the end of the file.
  bool Failed() const { return failed_; }

 private:
  int Get();
  int Peek();

  std::ifstream in_;
  bool open_ = false;
  bool failed_ = false;
};

// All lines of a file; nullopt when it cannot be opened or read.
std::optional<std::vector<std::string>> ReadAllLines(const std::filesystem::path& path);

// Writes bytes to path safely: a temporary file beside the target, flushed, then renamed
// over it. A symbolic link is followed (the link stays, the file it names changes); a file
// the user made read-only is refused; a replaced file keeps its mode. On failure the old
// file is untouched and the reason (Windows-1252, naming the file) returned.
Status SafeSave(const std::filesystem::path& path, std::string_view bytes);

// The file a save really writes: a symbolic link followed to the file it names, also when
// that file does not exist yet.
std::filesystem::path SaveTarget(const std::filesystem::path& path);

// True when the file (or directory) exists and may not be written: its owner took the
// write permission away, or this user may not write it. Decided from the mode, so that it
// holds for root too, who could write anyway.
bool IsReadOnly(const std::filesystem::path& path);

// Why a file operation failed (errno), in the program's words (Windows-1252, a part of a
// message); the system's text for the rare rest.
std::string SystemReason(int error);

// "<file> är skrivskyddad."
std::string ReadOnlyMessage(const std::filesystem::path& path);

// Each line followed by CR LF, written through SafeSave.
Status SaveLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Joins lines, each followed by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

}  // namespace nv
