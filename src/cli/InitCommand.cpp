// nutrival-cli init: a complete working directory from the bundled reference data.

#include <iostream>

#include "cli/Cli.h"
#include "cli/DataDir.h"
#include "setup/NormSets.h"
#include "setup/WorkingDirectory.h"

namespace nv::cli {

namespace {

// Splits "--norms SET" off the arguments: the newest set when not given, nullptr and a
// message for a bad option.
const NormSet* TakeNormsOption(Args& args, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--norms") continue;
    const NormSet* set = i + 1 < args.size() ? FindNormSet(args[i + 1]) : nullptr;
    if (!set) {
      error = "--norms takes one of " + NormSetIds();
      return nullptr;
    }
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    return set;
  }
  return &NewestNormSet();
}

}  // namespace

int RunInit(const GlobalOptions& options, const Args& given) {
  Args args = given;
  std::string dataOption, error;
  if (!TakeDataOption(args, dataOption, error)) return Fail(error, 2);
  const NormSet* norms = TakeNormsOption(args, error);
  if (!norms) return Fail(error, 2);
  if (args.size() != 1) return Fail("usage: init [--data DIR] [--norms SET] DIR", 2);
  const auto data = FindDataDir(dataOption, &error);
  if (!data) return Fail(error);
  const std::filesystem::path target = options.workdir / args[0];

  const WorkingDirectoryReport report = BuildWorkingDirectory(*data, target, *norms);
  for (const auto& note : report.notes) std::cout << "note: " << note << "\n";
  for (const auto& name : report.written)
    std::cout << "written: " << (target / name).string() << "\n";
  for (const auto& name : report.kept) {
    std::cout << "kept:    " << (target / name).string() << " (already there)\n";
  }
  if (!report.error.empty()) return Fail(report.error);
  std::cout << "Working directory " << target.string() << " is ready (data from " << data->string()
            << ").\n";
  return 0;
}

}  // namespace nv::cli
