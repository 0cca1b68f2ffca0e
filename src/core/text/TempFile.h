#pragma once
// Every file the program replaces is first written under a temporary name beside it. The
// name is unique per save (".<name>.nvtmp-XXXXXX"), so that two saves or imports never
// take each other's half-written file; the file is locked while its writer lives, so that
// the leftovers of a killed save can be told from a save still running and cleared away at
// the next start.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

class TempFile {
 public:
  // Creates the temporary file beside target; IsOpen() false when it cannot (errno says
  // why).
  explicit TempFile(const std::filesystem::path& target);
  // Removes the file unless it was put in place, and lets go of it.
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  const std::filesystem::path& Path() const { return path_; }

  // Renames the file over target; false (errno) when it cannot. Done while it is still
  // locked, so that a start elsewhere never takes it for a leftover.
  bool PutInPlaceOf(const std::filesystem::path& target);

 private:
  int fd_ = -1;
  std::filesystem::path path_;
  bool placed_ = false;
};

// Gives a temporary file the mode of the file it is to replace, or the usual mode of a new
// file when there is none.
void TakeModeOf(const std::filesystem::path& target, int tempFd);

// Removes the temporary files that a killed save or import left in dir (with SQLite's
// companions of a temporary table); files of a save still running are kept. Returns the
// names removed.
std::vector<std::string> RemoveLeftoverTemps(const std::filesystem::path& dir);

// True when a file name is one of those temporary files or their companions.
bool IsTempFileName(std::string_view name);

}  // namespace nv
