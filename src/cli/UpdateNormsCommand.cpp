// nutrival-cli update-norms: brings a working directory's norms table to a shipped set of
// norms, keeping every row the user changed or added.

#include <iostream>

#include "cli/Cli.h"
#include "cli/DataDir.h"
#include "setup/NormUpdate.h"

namespace nv::cli {

int RunUpdateNorms(const GlobalOptions& options, const Args& given) {
  Args args = given;
  std::string dataOption, error;
  if (!TakeDataOption(args, dataOption, error)) return Fail(error, 2);
  if (args.size() != 1)
    return Fail("usage: update-norms [--data DIR] SET (" + NormSetIds() + ")", 2);
  const NormSet* set = FindNormSet(args[0]);
  if (!set) return Fail("update-norms: no set '" + args[0] + "' (" + NormSetIds() + ")", 2);
  const auto data = FindDataDir(dataOption, &error);
  if (!data) return Fail(error);

  const NormUpdateReport report = UpdateNorms(*data, options.workdir, *set);
  if (!report.error.empty()) return Fail(report.error);
  for (const auto& row : report.replaced) std::cout << "replaced: " << row << "\n";
  for (const auto& row : report.kept) std::cout << "kept:     " << row << "\n";
  for (const auto& row : report.added) std::cout << "added:    " << row << "\n";
  std::cout << (options.workdir / "normer.db").string() << ": " << report.replaced.size()
            << " rows replaced by " << set->name << ", " << report.kept.size()
            << " kept as they were, " << report.added.size() << " added.\n";
  return 0;
}

}  // namespace nv::cli
