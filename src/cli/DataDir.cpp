/*
 * Finds the directory of the reference data. A directory given with --data must hold both marker
 * files, or the search fails with that path named. Otherwise the share/nutrival/data directory
 * beside the executable's bin directory is tried, found through /proc/self/exe.
 */
#include "cli/DataDir.h"

#include <CLI/CLI.hpp>

#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {
namespace fs = std::filesystem;
using namespace nv::literals;

namespace {
bool HoldsData(const fs::path& dir) {
  std::error_code ec;
  // Both checks share one error_code; any error reads as "not a regular file", so the directory is
  // rejected.
  return fs::is_regular_file(dir / "nvnamn.txt", ec) &&
         fs::is_regular_file(dir / "food-groups.csv", ec);
}
}  // namespace

Result<fs::path> FindDataDir(const std::string& given) {
  if (!given.empty()) {
    if (HoldsData(given)) return fs::path(given);
    return Failure("--data " + FromUtf8Chars(given) +
                   ": inte en datakatalog för NUTRIVAL (nvnamn.txt och food-groups.csv saknas)"_w);
  }
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // For example, /usr/bin/nutrival-cli gives /usr/share/nutrival/data. If the link cannot be read,
  // beside stays empty, it is skipped, and the message shows an empty path.
  const fs::path beside =
      ec ? fs::path() : exe.parent_path().parent_path() / "share" / "nutrival" / "data";
  if (!beside.empty() && HoldsData(beside)) return beside;
  return Failure("hittar inga referensdata (sökte i "_w + PathText(beside) +
                 "); ange en med --data KATALOG");
}

void AddDataOption(CLI::App& command, std::string& dataDir) {
  command.add_option("--data", dataDir, "referensdata att bygga av (standard: programmets)")
      ->option_text("KATALOG");
}

}  // namespace nv::cli
