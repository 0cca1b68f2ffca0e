#pragma once
// Runs nutrival-cli (or any program) as a child process with an argument vector, no shell in
// between, and collects its exit code and output: the tests pass paths and texts as they are,
// with nothing to quote.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"

extern char** environ;

namespace nv::test {

struct CliResult {
  int code = -1;  // -1 when the program did not end by itself
  std::string out, err;
};

// One running program: its input is empty, its output goes to files until Finish reads them,
// so that several may run at once without waiting for each other's output.
class ChildProcess {
 public:
  // program is looked up on PATH unless it holds a '/'; dir, when given, is where it runs;
  // stdoutFile, when given, takes its standard output (which Finish then leaves empty).
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& dir = {}, const std::string& stdoutFile = {}) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string out = stdoutFile.empty() ? (io_ / "out").string() : stdoutFile;
    const std::string err = (io_ / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    const int failed =
        posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + program);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  // Waits until the program ends.
  CliResult Finish() {
    int status = 0;
    CliResult r;
    if (waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) r.code = WEXITSTATUS(status);
    pid_ = -1;
    if (std::filesystem::exists(io_ / "out")) r.out = ReadFile(io_ / "out");
    r.err = ReadFile(io_ / "err");
    return r;
  }

 private:
  TempDir io_;
  pid_t pid_ = -1;
};

inline CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& dir = {}) {
  return ChildProcess(program, args, dir).Finish();
}

inline CliResult RunCli(const std::vector<std::string>& args) {
  return RunProgram(NUTRIVAL_CLI, args);
}

// The global options first, then the command's arguments.
inline CliResult RunCli(std::vector<std::string> globals, const std::vector<std::string>& args) {
  globals.insert(globals.end(), args.begin(), args.end());
  return RunCli(globals);
}

// Checks a JSON file against one of the shipped schemas (doc/<name>.schema.json) with
// Debian's python3-jsonschema: exit code 0 when it holds, the reason on standard error.
inline CliResult CheckJsonSchema(const std::string& name, const std::filesystem::path& json) {
  const char* validate =
      "import json, sys, jsonschema\n"
      "schema = json.load(open(sys.argv[1]))\n"
      "jsonschema.Draft7Validator.check_schema(schema)\n"
      "jsonschema.validate(json.load(open(sys.argv[2])), schema)\n";
  const std::string schema = std::string(NUTRIVAL_SOURCE) + "/doc/" + name + ".schema.json";
  return RunProgram("/usr/bin/python3", {"-c", validate, schema, json.string()});
}

// The arguments one after another, for the messages of a failed check.
inline std::string Joined(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
  return line;
}

}  // namespace nv::test
