/*
 * Reads and writes the program's line-based text files. LineReader splits bytes into lines at CR
 * LF, LF or CR, and ReadAllLines gathers those lines until the end of the file or a read error.
 * Writing goes the other way: JoinCrLf ends each line with CR LF, then SafeSave writes the bytes.
 * SafeSave resolves symbolic links, refuses directories and read-only targets, then runs the
 * current SaveIo steps in order: create the temporary file, write, sync, rename. Any error number
 * along the way is turned into a message by SystemReason.
 */
#include "core/text/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/text/Literal.h"
#include "core/text/SaveIo.h"
#include "core/text/TempFile.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

LineReader::LineReader(const std::filesystem::path& path) {
  std::error_code ec;
  // A directory leaves open_ false, so IsOpen is false and every read gives EOF at once.
  if (std::filesystem::is_directory(path, ec)) return;
  in_.open(path, std::ios::binary);
  open_ = in_.is_open();
}

int LineReader::Get() {
  if (!open_) return EOF;
  const int c = in_.get();
  // EOF alone is the normal end; only badbit marks a real read error, which Failed then reports.
  if (c == EOF && in_.bad()) failed_ = true;
  return c;
}

int LineReader::Peek() {
  if (!open_) return EOF;
  const int c = in_.peek();
  if (c == EOF && in_.bad()) failed_ = true;
  return c;
}

bool LineReader::AtEnd() {
  return Peek() == EOF;
}

std::string LineReader::Next() {
  std::string line;
  for (;;) {
    const int c = Get();
    if (c == EOF) break;
    if (c == '\n') break;
    // A lone CR ends a line, and a CR followed by LF counts as one line end, so "a\r\nb\rc" gives
    // a, b, c.
    if (c == '\r') {
      if (Peek() == '\n') Get();
      break;
    }
    // Characters past the limit are still read and dropped, so the stream reaches the line end.
    if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
  }
  return line;
}

std::optional<std::vector<std::string>> ReadAllLines(const std::filesystem::path& path) {
  LineReader reader(path);
  if (!reader.IsOpen()) return std::nullopt;
  // AtEnd peeks before each line, so "a\nb\n" gives two lines with no trailing empty one.
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.Next());
  // Checked after the loop: a read error anywhere gives nullopt instead of a partial list.
  if (reader.Failed()) return std::nullopt;
  return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  // Two extra bytes per line for CR LF, so {"ab", ""} reserves 6 bytes for "ab\r\n\r\n".
  for (const auto& l : lines) size += l.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

namespace {

namespace fs = std::filesystem;

std::string Shown(const fs::path& path) {
  return FromUtf8(path.u8string());
}

}  // namespace

std::string SystemReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "disken är full"_w;
    case EACCES:
    case EPERM:
      return "åtkomst nekas"_w;
    case EROFS:
      return "filsystemet är skrivskyddat"_w;
    case ENOENT:
      return "katalogen finns inte"_w;
    case ENOTDIR:
      return "en del av sökvägen är ingen katalog"_w;
    case EISDIR:
      return "det är en katalog"_w;
    case ENAMETOOLONG:
      return "namnet är för långt"_w;
    case ELOOP:
      return "för många symboliska länkar"_w;
    case EIO:
      return "in- eller utmatningsfel"_w;
    case EFBIG:
      return "filen blir för stor"_w;
    case EMFILE:
    case ENFILE:
      return "för många öppna filer"_w;
    case EPIPE:
      return "mottagaren har slutat läsa"_w;
    case EBUSY:
    case ETXTBSY:
      return "filen är upptagen"_w;
    default:
      // Errors without a program text fall back to the system's text.
      return std::strerror(error);
  }
}

fs::path SaveTarget(const fs::path& path) {
  fs::path p = path;
  std::error_code ec;
  // A bounded number of hops: a loop of links is not followed for ever.
  for (int hop = 0; hop < 40 && fs::is_symlink(p, ec); ++hop) {
    const fs::path link = fs::read_symlink(p, ec);
    if (ec) break;
    // A relative link target is taken from the link's directory: /a/b pointing to c gives /a/c.
    // The loop stops at a path that is not a link, including one that does not exist yet.
    p = link.is_absolute() ? link : p.parent_path() / link;
  }
  return p;
}

bool IsReadOnly(const fs::path& path) {
  struct stat st {};
  // A path that cannot be examined counts as writable, so a new file can still be saved.
  if (::stat(path.c_str(), &st) != 0) return false;
  const bool dir = S_ISDIR(st.st_mode);
  // The owner needs the write and search bits on a directory, but only the write bit on a file.
  const mode_t ownerNeeds = dir ? (S_IWUSR | S_IXUSR) : S_IWUSR;
  // With no write bit for anyone, the file counts as read-only even for root.
  if ((st.st_mode & 0222) == 0) return true;
  if (st.st_uid == ::geteuid() && (st.st_mode & ownerNeeds) != ownerNeeds) return true;
  return ::access(path.c_str(), dir ? (W_OK | X_OK) : W_OK) != 0;
}

std::string ReadOnlyMessage(const fs::path& path) {
  return Shown(path) + " är skrivskyddad."_w;
}

Status SafeSave(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  // The checks run on the resolved target, but the messages name the path as given.
  const fs::path target = SaveTarget(path);
  if (fs::is_directory(target, ec)) return Failure(Shown(path) + " är en katalog."_w);
  if (IsReadOnly(target)) return Failure(ReadOnlyMessage(path));
  SaveIo& io = CurrentSaveIo();
  std::unique_ptr<TempFile> temp;
  // A failed create is reported against the target's directory, where the temporary file would
  // have gone.
  if (const int error = io.Create(target, temp)) {
    return Failure("Kan inte skriva i katalogen "_w + Shown(target.parent_path()) + ": " +
                   SystemReason(error) + ".");
  }
  auto fail = [&](int error) -> Status {
    return Failure("Kan inte spara "_w + Shown(path) + ": " + SystemReason(error) + ".");
  };
  // The mode is copied before writing, so the renamed file keeps the old permissions.
  TakeModeOf(target, temp->Fd());
  // Only the final rename touches the target. An earlier failure returns here, and the TempFile
  // destructor removes the temporary file.
  if (const int error = io.Write(*temp, bytes)) return fail(error);
  if (const int error = io.Sync(*temp)) return fail(error);
  if (const int error = io.Replace(*temp, target)) return fail(error);
  return {};
}

Status SaveLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  return SafeSave(path, JoinCrLf(lines));
}

}  // namespace nv
