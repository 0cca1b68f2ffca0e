#pragma once
// Runs nutrival-cli (or any command line) as a process and collects its exit code and output.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "TestSupport.h"

namespace nv::test {

struct CliResult {
  int code = -1;
  std::string out, err;
};

// A shell command line, its input empty.
inline CliResult RunShell(const std::string& commandLine) {
  TempDir io;
  const std::string command = "(" + commandLine + ") >" + (io / "out").string() + " 2>" +
                              (io / "err").string() + " </dev/null";
  const int status = std::system(command.c_str());
  CliResult r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadFile(io / "out");
  r.err = ReadFile(io / "err");
  return r;
}

inline CliResult RunCli(const std::string& arguments) {
  return RunShell(std::string(NUTRIVAL_CLI) + " " + arguments);
}

// s quoted for the shell.
inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// What a shell command prints on standard output.
inline std::string ToolOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

}  // namespace nv::test
