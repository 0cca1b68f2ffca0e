#pragma once
// The file-system calls a safe save makes, behind one seam: the program uses the real ones,
// and a test puts a double in place that fails at any step (creating the temporary file,
// writing, flushing, renaming) with any error, also when run as root, whom file permissions
// do not stop.

#include <filesystem>
#include <memory>
#include <string_view>

namespace nv {

class TempFile;

class SaveIo {
 public:
  virtual ~SaveIo() = default;
  // Each step gives 0 or the errno of its failure.
  // Creates the temporary file beside target into temp.
  virtual int Create(const std::filesystem::path& target, std::unique_ptr<TempFile>& temp);
  // Writes all bytes.
  virtual int Write(TempFile& temp, std::string_view bytes);
  // Flushes the file to the disk.
  virtual int Sync(TempFile& temp);
  // Renames the file over target.
  virtual int Replace(TempFile& temp, const std::filesystem::path& target);
};

// The steps every save takes: the real calls unless a ScopedSaveIo is alive.
SaveIo& CurrentSaveIo();

// Puts io in place of the current steps while it lives.
class ScopedSaveIo {
 public:
  explicit ScopedSaveIo(SaveIo& io);
  ~ScopedSaveIo();
  ScopedSaveIo(const ScopedSaveIo&) = delete;
  ScopedSaveIo& operator=(const ScopedSaveIo&) = delete;

 private:
  SaveIo* previous_;
};

}  // namespace nv
