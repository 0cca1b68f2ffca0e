// Start-up to the main window painted, as whole processes on the offscreen platform: the
// program on the bundled foods against a minimal Qt Widgets program that shows one empty
// main window of the same size. Target: at most 3x.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"

extern char** environ;

namespace {

// Runs a program to its end; false when it failed.
bool RunProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!RunProcess(args)) {  // a first run also warms the file cache
    state.SkipWithError("the probe failed");
    return;
  }
  for (auto _ : state) {
    if (!RunProcess(args)) {
      state.SkipWithError("the probe failed");
      return;
    }
  }
}

void BM_EmptyQtWindowStartup(benchmark::State& state) {
  Measure(state, {EMPTY_WINDOW_PROBE});
}

void BM_NutrivalStartup(benchmark::State& state) {
  Measure(state, {NUTRIVAL_PROBE, nv::bench::BundledDir().string()});
}

}  // namespace

BENCHMARK(BM_EmptyQtWindowStartup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_NutrivalStartup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
