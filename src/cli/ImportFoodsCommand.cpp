// nutrival-cli import-foods: rebuilds the food tables of a working directory from a new
// export of the food agency's table (.xlsx or CSV).

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "app/WorkingFiles.h"
#include "cli/Cli.h"
#include "cli/DataDir.h"
#include "import/FoodImportFile.h"

namespace nv::cli {
namespace {

struct ImportArgs {
  std::string data;
  std::string file;
};

int RunImportFoods(const GlobalOptions& options, const ImportArgs& args) {
  std::string error;
  const auto data = FindDataDir(args.data, &error);
  if (!data) return Fail(error);
  // The tables lie where the program opens them: DatabaseDir of initdir.txt.
  ScriptedDialogs dialogs;
  RefreshSink sink;
  Session session(dialogs, sink);
  session.Dir = options.workdir;
  ReadInitDir(session);
  const std::filesystem::path dbDir = session.DatabaseDirPath();

  std::filesystem::path file = args.file;
  if (file.is_relative()) file = options.workdir / file;
  const FileImportOutcome outcome = ImportFoodsFromFile(*data, file, dbDir);
  for (const auto& g : outcome.unknownGroups) {
    std::cout << "note: group \"" << g << "\" has no row in food-groups.csv: filed under Övrigt\n";
  }
  if (!outcome.error.empty()) return Fail(outcome.error);
  const ImportSummary& s = outcome.summary;
  std::cout << "nvbase100: " << s.foods << " foods from " << file.string() << ", " << s.kept
            << " rows of your own kept, " << s.prices << " prices carried over\n"
            << "nvbase2005: " << s.inArchive << " foods, " << s.archived
            << " of them from the previous nvbase100\n";
  return 0;
}

}  // namespace

Run DeclareImportFoods(CLI::App& command) {
  auto args = std::make_shared<ImportArgs>();
  AddDataOption(command, args->data);
  command.add_option("FIL", args->file, "exporten, .xlsx eller .csv (relativ till --workdir)")
      ->required();
  return [args](const GlobalOptions& options) { return RunImportFoods(options, *args); };
}

}  // namespace nv::cli
