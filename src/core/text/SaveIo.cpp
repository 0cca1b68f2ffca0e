/*
 * Holds the real save steps, each returning 0 or the errno of its failure, plus a process-wide
 * pointer to the SaveIo in use. ScopedSaveIo swaps that pointer for its lifetime.
 */
#include "core/text/SaveIo.h"

#include <unistd.h>

#include <cerrno>

#include "core/text/TempFile.h"

namespace nv {
namespace {

SaveIo*& Current() {
  static SaveIo real;
  // Starts at the real steps; returned by reference so ScopedSaveIo can replace it.
  static SaveIo* current = &real;
  return current;
}

}  // namespace

int SaveIo::Create(const std::filesystem::path& target, std::unique_ptr<TempFile>& temp) {
  temp = std::make_unique<TempFile>(target);
  // errno still holds the constructor's failure here.
  return temp->IsOpen() ? 0 : errno;
}

int SaveIo::Write(TempFile& temp, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(temp.Fd(), bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      // A write interrupted by a signal is retried; short writes loop until all bytes are out.
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

int SaveIo::Sync(TempFile& temp) {
  return ::fsync(temp.Fd()) == 0 ? 0 : errno;
}

int SaveIo::Replace(TempFile& temp, const std::filesystem::path& target) {
  return temp.PutInPlaceOf(target) ? 0 : errno;
}

SaveIo& CurrentSaveIo() {
  return *Current();
}

ScopedSaveIo::ScopedSaveIo(SaveIo& io) : previous_(Current()) {
  Current() = &io;
}

ScopedSaveIo::~ScopedSaveIo() {
  // Restoring the saved pointer makes nested scopes unwind in reverse order.
  Current() = previous_;
}

}  // namespace nv
