// nutrival-cli update-norms: brings a working directory's norms table to a shipped set of
// norms, keeping every row the user changed or added.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/DataDir.h"
#include "cli/WritingLock.h"
#include "core/setup/NormUpdate.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {
namespace {

struct UpdateNormsArgs {
  std::string data;
  std::string set;
};

// Every check that can fail returns before UpdateNorms is called, so a rejected run never reaches
// the table. An unknown SET returns exit code 2.
int RunUpdateNorms(const GlobalOptions& options, const UpdateNormsArgs& args) {
  const NormSet* set = FindNormSet(args.set);
  if (!set)
    return Fail("SET tar en av " + NormSetIds() + ", inte '" + FromUtf8Chars(args.set) + "'", 2);
  const auto data = FindDataDir(args.data);
  if (!data) return Fail(data.error());
  // The lock lives until this function returns, so it covers both the update and the printed
  // report.
  const auto lock = LockForWriting(options.workdir, "update-norms");
  // LockForWriting has already printed the reason, so only the exit code is returned here.
  if (!lock) return 1;

  const auto updated = UpdateNorms(*data, options.workdir, *set);
  if (!updated) return Fail(updated.error());
  const NormUpdateReport& report = *updated;
  // Each row is listed under its outcome, then one summary line gives the three counts. For
  // example, 3 replaced, 1 kept and 2 added print six row lines and then "3 rader ersatta ..., 1
  // behållna ..., 2 tillagda."
  for (const auto& row : report.replaced) std::cout << "ersatt:   " << Utf8Chars(row) << "\n";
  for (const auto& row : report.kept) std::cout << "behållen: " << Utf8Chars(row) << "\n";
  for (const auto& row : report.added) std::cout << "tillagd:  " << Utf8Chars(row) << "\n";
  std::cout << (options.workdir / "normer.db").string() << ": " << report.replaced.size()
            << " rader ersatta med " << set->name << ", " << report.kept.size()
            << " behållna som de var, " << report.added.size() << " tillagda.\n";
  return 0;
}

}  // namespace

// The shared_ptr is captured by the returned closure, so the values CLI11 parses into args later
// are the ones RunUpdateNorms reads.
Run DeclareUpdateNorms(CLI::App& command) {
  auto args = std::make_shared<UpdateNormsArgs>();
  AddDataOption(command, args->data);
  // The check rejects an unknown id while parsing, before RunUpdateNorms' own FindNormSet test is
  // reached.
  command.add_option("SET", args->set, "normerna som normtabellen får; egna rader behålls")
      ->option_text(NormSetChoices())
      ->check(OneOf(NormSetIdList()))
      ->required();
  return [args](const GlobalOptions& options) { return RunUpdateNorms(options, *args); };
}

}  // namespace nv::cli
