// nutrival-cli import-foods: rebuilds the food tables of a working directory from a new
// export of the food agency's table (.xlsx or CSV).

#include <iostream>

#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "app/WorkingFiles.h"
#include "cli/Cli.h"
#include "cli/DataDir.h"
#include "cli/WritingLock.h"
#include "import/FoodImportFile.h"
#include "text/TempFile.h"

namespace nv::cli {

int RunImportFoods(const GlobalOptions& options, const Args& given) {
  Args args = given;
  std::string dataOption, error;
  if (!TakeDataOption(args, dataOption, error)) return Fail(error, 2);
  if (args.size() != 1) return Fail("usage: import-foods [--data DIR] FILE", 2);
  const auto data = FindDataDir(dataOption, &error);
  if (!data) return Fail(error);
  const auto lock = LockForWriting(options.workdir, "import-foods");
  if (!lock) return 1;
  // The tables lie where the program opens them: DatabaseDir of initdir.txt.
  ScriptedDialogs dialogs;
  RefreshSink sink;
  Session session(dialogs, sink);
  session.Dir = options.workdir;
  ReadInitDir(session);
  const std::filesystem::path dbDir = session.DatabaseDirPath();
  if (dbDir != options.workdir) RemoveLeftoverTemps(dbDir);

  std::filesystem::path file = args[0];
  if (file.is_relative()) file = options.workdir / file;
  const FileImportOutcome outcome = ImportFoodsFromFile(*lock, *data, file, dbDir);
  for (const auto& g : outcome.unknownGroups) {
    std::cout << "obs: gruppen \"" << g << "\" finns inte i food-groups.csv: lagd under Övrigt\n";
  }
  if (!outcome.error.empty()) return Fail(outcome.error);
  const ImportSummary& s = outcome.summary;
  std::cout << "nvbase100: " << s.foods << " livsmedel från " << file.string() << ", " << s.kept
            << " egna rader behållna, " << s.prices << " priser överförda\n"
            << "nvbase2005: " << s.inArchive << " livsmedel, " << s.archived
            << " av dem från förra nvbase100\n";
  return 0;
}

}  // namespace nv::cli
