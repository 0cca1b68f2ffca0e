#pragma once
// Standard output whose faults are not lost: std::cout writes through this buffer for the
// program's lifetime, which keeps the reason of the first failed write, so that a full disk
// or a closed pipe becomes exit code 1 with the system's reason, whenever it happened.

#include <array>
#include <streambuf>

namespace nv::cli {

class StandardOutput : public std::streambuf {
 public:
  StandardOutput();  // takes std::cout's place
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Flushes what is left; the command's exit code, or 1 after a message naming the reason
  // when any output did not reach standard output.
  int Finish(int code);

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();
  std::array<char, 1 << 16> buffer_{};
  std::streambuf* previous_ = nullptr;
  int error_ = 0;  // errno of the first failed write
};

}  // namespace nv::cli
