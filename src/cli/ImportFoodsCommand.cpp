// nutrival-cli import-foods: rebuilds the food tables of a working directory from a new
// export of the food agency's table (.xlsx or CSV).

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Cli.h"
#include "cli/DataDir.h"
#include "cli/WritingLock.h"
#include "core/app/Session.h"
#include "core/app/WorkingFiles.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/text/TempFile.h"
#include "core/text/Utf8Bytes.h"
#include "import/FoodImportFile.h"

namespace nv::cli {
namespace {

// The --data directory and the export file, both as typed.
struct ImportArgs {
  std::string data;
  std::string file;
};

int RunImportFoods(const GlobalOptions& options, const ImportArgs& args) {
  // The reference data is found before the lock is taken, so a missing data directory fails
  // without locking.
  const auto data = FindDataDir(args.data);
  if (!data) return Fail(data.error());
  // The lock object lives until the function returns, covering the whole import. A null result
  // gives exit code 1.
  const auto lock = LockForWriting(options.workdir, "import-foods");
  if (!lock) return 1;
  // The tables lie where the program opens them: DatabaseDir of initdir.txt.
  ScriptedDialogs dialogs;
  Session session(dialogs);
  session.Dir = options.workdir;
  // Reads initdir.txt into the session so that DatabaseDirPath names the directory where the
  // tables are kept.
  ReadInitDir(session);
  const std::filesystem::path dbDir = session.DatabaseDirPath();
  // Leftover temporary files are removed only when the database directory differs from the working
  // directory.
  if (dbDir != options.workdir) RemoveLeftoverTemps(dbDir);

  std::filesystem::path file = args.file;
  // A relative export path is resolved against --workdir, not the process's current directory.
  if (file.is_relative()) file = options.workdir / file;
  const FileImportOutcome outcome = ImportFoodsFromFile(*lock, *data, file, dbDir);
  // The notes on unknown groups and missing columns are printed before the error check, so they
  // appear even when the import fails.
  for (const auto& g : outcome.unknownGroups) {
    std::cout << "obs: gruppen \"" << Utf8Chars(g)
              << "\" finns inte i food-groups.csv: lagd under Övrigt\n";
  }
  for (const auto& column : outcome.missingExtras) {
    std::cout << "obs: kolumnen \"" << column << "\" saknas i exporten: värdena är okända\n";
  }
  if (!outcome.error.empty()) return Fail(outcome.error);
  const ImportSummary& s = outcome.summary;
  // The summary covers the three tables: nvbase100 with kept rows and moved prices, nvbase2005
  // with the rows archived from the old nvbase100, and nvextra.
  std::cout << "nvbase100: " << s.foods << " livsmedel från " << file.string() << ", " << s.kept
            << " egna rader behållna, " << s.prices << " priser överförda\n"
            << "nvbase2005: " << s.inArchive << " livsmedel, " << s.archived
            << " av dem från förra nvbase100\n"
            << "nvextra: " << s.extras << " livsmedel\n";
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
