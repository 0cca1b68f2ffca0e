// nutrival-cli init: a complete working directory from the bundled reference data.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Cli.h"
#include "cli/DataDir.h"
#include "setup/WorkingDirectory.h"

namespace nv::cli {
namespace {

struct InitArgs {
  std::string data;
  std::string dir;
};

int RunInit(const GlobalOptions& options, const InitArgs& args) {
  std::string error;
  const auto data = FindDataDir(args.data, &error);
  if (!data) return Fail(error);
  const std::filesystem::path target = options.workdir / args.dir;

  const WorkingDirectoryReport report = BuildWorkingDirectory(*data, target);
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

}  // namespace

Run DeclareInit(CLI::App& command) {
  auto args = std::make_shared<InitArgs>();
  AddDataOption(command, args->data);
  command.add_option("KATALOG", args->dir, "katalogen som byggs; filer som finns behålls")
      ->required();
  return [args](const GlobalOptions& options) { return RunInit(options, *args); };
}

}  // namespace nv::cli
