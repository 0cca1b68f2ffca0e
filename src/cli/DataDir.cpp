#include "cli/DataDir.h"

#include <vector>

namespace nv::cli {
namespace fs = std::filesystem;

namespace {
bool HoldsData(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "nvnamn.txt", ec) &&
         fs::is_regular_file(dir / "food-groups.csv", ec);
}
}  // namespace

std::optional<fs::path> FindDataDir(const std::string& given, std::string* error) {
  if (!given.empty()) {
    if (HoldsData(given)) return fs::path(given);
    if (error)
      *error = "--data " + given +
               ": inte en datakatalog för NUTRIVAL (nvnamn.txt och food-groups.csv saknas)";
    return std::nullopt;
  }
  std::vector<fs::path> candidates;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) candidates.push_back(exe.parent_path().parent_path() / "share" / "nutrival" / "data");
#ifdef NUTRIVAL_SOURCE_DATA
  candidates.emplace_back(NUTRIVAL_SOURCE_DATA);
#endif
  std::string tried;
  for (const auto& c : candidates) {
    if (HoldsData(c)) return c;
    tried += (tried.empty() ? "" : ", ") + c.string();
  }
  if (error)
    *error = "hittar inga referensdata (sökte i " + tried + "); ange en med --data KATALOG";
  return std::nullopt;
}

bool TakeDataOption(std::vector<std::string>& args, std::string& dataDir, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--data") continue;
    if (i + 1 >= args.size()) {
      error = "--data needs a directory";
      return false;
    }
    dataDir = args[i + 1];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    return true;
  }
  return true;
}

}  // namespace nv::cli
