// Start-up to the main window painted, as whole processes on the offscreen platform: the
// program on the bundled foods against a minimal Qt Widgets program that shows one empty
// main window of the same size. Target: at most 3x.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"

extern char** environ;

namespace {

// Runs a program to its end and adds the CPU time it used (user and system) to cpuMs;
// false when it failed.
bool RunProcess(const std::vector<std::string>& args, double& cpuMs) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  cpuMs += ms(usage.ru_utime) + ms(usage.ru_stime);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The wall time of each run is what counts; the process's own CPU time is reported beside
// it ("process_cpu_ms"), as it varies less on a busy machine.
void Measure(benchmark::State& state, const std::vector<std::string>& args) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  double cpuMs = 0.0;
  if (!RunProcess(args, cpuMs)) {  // a first run also warms the file cache
    state.SkipWithError("the probe failed");
    return;
  }
  cpuMs = 0.0;
  for (auto _ : state) {
    if (!RunProcess(args, cpuMs)) {
      state.SkipWithError("the probe failed");
      return;
    }
  }
  state.counters["process_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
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
