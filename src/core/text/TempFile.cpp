/*
 * Creates a hidden temporary file beside a target, named dot, file name, ".nvtmp-" and six unique
 * characters. The file stays locked while its save runs. The destructor removes it unless
 * PutInPlaceOf has renamed it over the target. TakeModeOf gives it the target's permissions.
 * RemoveLeftoverTemps deletes unlocked temporary files, then "-journal", "-wal" and "-shm"
 * companions whose base file is gone.
 */
#include "core/text/TempFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace nv {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMark = ".nvtmp-";
constexpr std::size_t kTempUnique = 6;  // the XXXXXX of mkstemp
constexpr std::string_view kCompanions[] = {"-journal", "-wal", "-shm"};

// The part of a temporary file's name before its companion suffix, or empty.
std::string_view TempBase(std::string_view name) {
  for (std::string_view c : kCompanions) {
    if (name.ends_with(c)) {
      name.remove_suffix(c.size());
      break;
    }
  }
  // The shortest valid name, ".a.nvtmp-XXXXXX", is 15 characters: the dot, one name character, the
  // mark and six unique characters.
  if (name.size() < 2 + kTempMark.size() + kTempUnique || name[0] != '.') return {};
  const std::string_view mark =
      name.substr(name.size() - kTempUnique - kTempMark.size(), kTempMark.size());
  return mark == kTempMark ? name : std::string_view{};
}

}  // namespace

TempFile::TempFile(const fs::path& target) {
  // A bare file name puts the temporary file in the current directory.
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string tmpl = (dir / ("." + target.filename().string() + std::string(kTempMark) +
                             std::string(kTempUnique, 'X')))
                         .string();
  // mkstemp replaces the X's in tmpl itself and creates the file exclusively.
  fd_ = ::mkstemp(tmpl.data());
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_EX);  // a fresh file: nobody else holds it
  path_ = tmpl;
}

TempFile::~TempFile() {
  if (fd_ < 0) return;
  const int saved = errno;  // a caller may still report why a step failed
  // After the rename, path_ names the target, so it must not be unlinked.
  if (!placed_) ::unlink(path_.c_str());
  ::close(fd_);
  errno = saved;
}

bool TempFile::PutInPlaceOf(const fs::path& target) {
  if (::rename(path_.c_str(), target.c_str()) != 0) return false;
  placed_ = true;
  return true;
}

void TakeModeOf(const fs::path& target, int tempFd) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    ::fchmod(tempFd, st.st_mode & 07777);
    return;
  }
  // umask can only be read by setting it, so it is set to 0 and restored at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(tempFd, 0666 & ~mask);
}

bool IsTempFileName(std::string_view name) {
  return !TempBase(name).empty();
}

std::vector<std::string> RemoveLeftoverTemps(const fs::path& dir) {
  std::vector<std::string> removed;
  std::vector<fs::path> companions;
  std::error_code ec;
  // An iteration error ends the scan quietly; the names removed so far are still returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string_view base = TempBase(name);
    if (base.empty()) continue;
    // A shorter base means a companion suffix was stripped. Companions wait until every temporary
    // file has been handled.
    if (base.size() != name.size()) {
      companions.push_back(it->path());
      continue;
    }
    // A save still running holds its temporary file locked.
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    // A non-blocking lock succeeds only when no running save holds the file.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(it->path().c_str()) == 0) {
      removed.push_back(name);
    }
    ::close(fd);
  }
  for (const auto& c : companions) {
    const std::string name = c.filename().string();
    // A companion is kept while its base temporary file still exists.
    if (fs::exists(dir / std::string(TempBase(name)), ec)) continue;
    if (fs::remove(c, ec)) removed.push_back(name);
  }
  return removed;
}

}  // namespace nv
