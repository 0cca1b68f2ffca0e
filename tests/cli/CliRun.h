#pragma once
// Runs nutrival-cli as a process and collects its exit code and output.

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "TestSupport.h"

namespace nv::test {

struct CliResult {
  int code = -1;
  std::string out, err;
};

inline CliResult RunCli(const std::string& arguments) {
  TempDir io;
  const std::string command = std::string(NUTRIVAL_CLI) + " " + arguments + " >" +
                              (io / "out").string() + " 2>" + (io / "err").string() + " </dev/null";
  const int status = std::system(command.c_str());
  CliResult r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadFile(io / "out");
  r.err = ReadFile(io / "err");
  return r;
}

}  // namespace nv::test
