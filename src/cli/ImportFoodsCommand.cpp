// nutrival-cli import-foods: rebuilds the food tables of a working directory from a new
// export of the food agency's table (.xlsx or CSV).

#include <iostream>

#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "app/WorkingFiles.h"
#include "cli/Cli.h"
#include "cli/DataDir.h"
#include "import/FoodImportFile.h"

namespace nv::cli {

int RunImportFoods(const GlobalOptions& options, const Args& given) {
  Args args = given;
  std::string dataOption, error;
  if (!TakeDataOption(args, dataOption, error)) return Fail(error, 2);
  if (args.size() != 1) return Fail("usage: import-foods [--data DIR] FILE", 2);
  const auto data = FindDataDir(dataOption, &error);
  if (!data) return Fail(error);
  // The tables lie where the program opens them: DatabaseDir of initdir.txt.
  ScriptedDialogs dialogs;
  RefreshSink sink;
  Session session(dialogs, sink);
  session.Dir = options.workdir;
  ReadInitDir(session);
  const std::filesystem::path dbDir = session.DatabaseDirPath();

  std::filesystem::path file = args[0];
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

}  // namespace nv::cli
