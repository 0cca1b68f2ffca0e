#include "text/LineFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nv {

LineReader::LineReader(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return;
  in_.open(path, std::ios::binary);
  open_ = in_.is_open();
}

int LineReader::Get() {
  if (!open_) return EOF;
  const int c = in_.get();
  if (c == EOF && in_.bad()) failed_ = true;
  return c;
}

int LineReader::Peek() {
  if (!open_) return EOF;
  const int c = in_.peek();
  if (c == EOF && in_.bad()) failed_ = true;
  return c;
}

bool LineReader::AtEnd() { return Peek() == EOF; }

std::string LineReader::Next() {
  std::string line;
  for (;;) {
    const int c = Get();
    if (c == EOF) break;
    if (c == '\n') break;
    if (c == '\r') {
      if (Peek() == '\n') Get();
      break;
    }
    if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
  }
  return line;
}

std::optional<std::vector<std::string>> ReadAllLines(const std::filesystem::path& path) {
  LineReader reader(path);
  if (!reader.IsOpen()) return std::nullopt;
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.Next());
  if (reader.Failed()) return std::nullopt;
  return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& l : lines) size += l.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

std::optional<std::string> SafeSave(const std::filesystem::path& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(path, ec)) return "target is a directory: " + path.string();
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string tmpl = (dir / ("." + path.filename().string() + ".tmpXXXXXX")).string();
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return std::string("cannot create a temporary file: ") + std::strerror(errno);
  // Keep the permissions of the file we replace; a new file gets the usual ones.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string reason = std::strerror(errno);
      ::close(fd);
      ::unlink(tmpl.c_str());
      return "write failed: " + reason;
    }
    written += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const int syncErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    const std::string reason = std::strerror(synced ? errno : syncErrno);
    ::unlink(tmpl.c_str());
    return "write failed: " + reason;
  }
  if (::rename(tmpl.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    ::unlink(tmpl.c_str());
    return "cannot replace " + path.string() + ": " + reason;
  }
  return std::nullopt;
}

std::optional<std::string> SaveLines(const std::filesystem::path& path,
                                     const std::vector<std::string>& lines) {
  return SafeSave(path, JoinCrLf(lines));
}

}  // namespace nv
