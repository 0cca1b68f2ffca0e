#pragma once
// Where the bundled reference data lies. Searched in this order: the directory given with
// --data; share/nutrival/data beside an installed program (<prefix>/bin/nutrival-cli);
// the data/ folder of the source tree the program was built from.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nv::cli {

// nullopt and a message (UTF-8) when no candidate holds the data.
std::optional<std::filesystem::path> FindDataDir(const std::string& given, std::string* error);

// Splits "--data DIR" off a command's arguments. False and a message on a bad option.
bool TakeDataOption(std::vector<std::string>& args, std::string& dataDir, std::string& error);

}  // namespace nv::cli
