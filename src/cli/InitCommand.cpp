// nutrival-cli init: a complete working directory from the bundled reference data.

#include <iostream>

#include "cli/Cli.h"
#include "cli/DataDir.h"
#include "setup/WorkingDirectory.h"

namespace nv::cli {

int RunInit(const GlobalOptions& options, const Args& given) {
  Args args = given;
  std::string dataOption, error;
  if (!TakeDataOption(args, dataOption, error)) return Fail(error, 2);
  if (args.size() != 1) return Fail("usage: init [--data DIR] DIR", 2);
  const auto data = FindDataDir(dataOption, &error);
  if (!data) return Fail(error);
  const std::filesystem::path target = options.workdir / args[0];

  const WorkingDirectoryReport report = BuildWorkingDirectory(*data, target);
  for (const auto& note : report.notes) std::cout << "obs: " << note << "\n";
  for (const auto& name : report.written)
    std::cout << "skriven:  " << (target / name).string() << "\n";
  for (const auto& name : report.kept) {
    std::cout << "behållen: " << (target / name).string() << " (fanns redan)\n";
  }
  if (!report.error.empty()) return Fail(report.error);
  std::cout << "Arbetskatalogen " << target.string() << " är klar (data från " << data->string()
            << ").\n";
  return 0;
}

}  // namespace nv::cli
