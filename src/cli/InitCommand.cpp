// nutrival-cli init: a complete working directory from the bundled reference data.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/DataDir.h"
#include "core/setup/NormSets.h"
#include "core/setup/WorkingDirectory.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {
namespace {

struct InitArgs {
  std::string data;
  // Defaults to the id of the newest norm set.
  std::string norms = NewestNormSet().id;
  std::string dir;
};

int RunInit(const GlobalOptions& options, const InitArgs& args) {
  const auto data = FindDataDir(args.data);
  if (!data) return Fail(data.error());
  const NormSet* norms = FindNormSet(args.norms);
  // The check on --norms already limits the id. An id that still is not found is reported with
  // exit code 2, like a usage error.
  if (!norms) {
    return Fail("--norms tar en av " + NormSetIds() + ", inte '" + FromUtf8Chars(args.norms) + "'",
                2);
  }
  // The directory is joined onto --workdir. An absolute KATALOG replaces workdir entirely, by the
  // rules of path operator/.
  const std::filesystem::path target = options.workdir / args.dir;

  const WorkingDirectoryReport report = BuildWorkingDirectory(*data, target, *norms);
  // Notes, written files and kept files are all listed before the error check, so partial work is
  // shown even on failure.
  for (const auto& note : report.notes) std::cout << "obs: " << Utf8Chars(note) << "\n";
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

}  // namespace

std::vector<std::string> NormSetIdList() {
  std::vector<std::string> ids;
  // Inserting each id at the front reverses the table's order: a table {a, b} gives {b, a}.
  for (const auto& set : kNormSets) ids.insert(ids.begin(), set.id);
  return ids;
}

std::string NormSetChoices() {
  std::string text;
  // Joins the ids with "|": {"x", "y"} gives "x|y".
  for (const auto& id : NormSetIdList()) text += (text.empty() ? "" : "|") + id;
  return text;
}

Run DeclareInit(CLI::App& command) {
  auto args = std::make_shared<InitArgs>();
  AddDataOption(command, args->data);
  command.add_option("--norms", args->norms, "normerna i normer.db (förval: nyaste)")
      ->option_text(NormSetChoices())
      ->check(OneOf(NormSetIdList()));
  command.add_option("KATALOG", args->dir, "katalogen som byggs; filer som finns behålls")
      ->required();
  return [args](const GlobalOptions& options) { return RunInit(options, *args); };
}

}  // namespace nv::cli
