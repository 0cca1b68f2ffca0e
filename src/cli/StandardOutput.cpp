/*
 * Replaces std::cout's buffer with a 64 KiB buffer that goes straight to file descriptor 1 through
 * write. Drain empties it, retries writes interrupted by signals, and keeps the errno of the first
 * failure. overflow and sync both call Drain. Finish turns a recorded failure into a message and
 * an exit code. Construct it before anything is written, and call Finish before it is destroyed.
 * The destructor drains and gives std::cout its earlier buffer back.
 */
#include "cli/StandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "cli/Cli.h"
#include "core/text/LineFile.h"

namespace nv::cli {

StandardOutput::StandardOutput() {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  previous_ = std::cout.rdbuf(this);
}

StandardOutput::~StandardOutput() {
  Drain();
  std::cout.rdbuf(previous_);
}

bool StandardOutput::Drain() {
  const char* p = pbase();
  auto left = static_cast<std::size_t>(pptr() - pbase());
  // The put area is reset before the loop runs, so the next byte starts at the buffer's beginning
  // even when this write fails. Bytes held after a failure are dropped.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  // After a failure the rest goes nowhere: the reason stays the first one.
  while (left > 0 && error_ == 0) {
    const ssize_t written = ::write(STDOUT_FILENO, p, left);
    if (written < 0) {
      // An interrupted write is tried again. Any other errno is kept, and because error_ is then
      // nonzero the loop ends.
      if (errno != EINTR) error_ = errno;
      continue;
    }
    p += written;
    left -= static_cast<std::size_t>(written);
  }
  return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  // An eof argument only asks for a flush, so nothing is stored.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int StandardOutput::sync() {
  return Drain() ? 0 : -1;
}

int StandardOutput::Finish(int code) {
  Drain();
  if (error_ == 0) return code;
  PrintMessage("kan inte skriva till standard ut: " + SystemReason(error_));
  // A failed exit code is kept as it is, so 2 stays 2. Success, 0, becomes 1.
  return code == 0 ? 1 : code;
}

}  // namespace nv::cli
