#pragma once
// Opening a working directory: one sequence that reads everything a session starts from.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/text/Result.h"

namespace nv {
class Dialogs;
class Session;

// Opens the working directory dir: initdir.txt, the food tables with the food list, the
// nutrient catalogue, the empty calculation and the password, the norms table and the
// starting norm, the nutrient selection, the vegetables in the food list, the activity
// catalogue, the advice texts and the settings, in this order, then the totals. Problems a
// user can go on with are told through ui; the message why not, when a table or the
// nutrient catalogue cannot be opened or read. The session starts with nothing to undo and
// nothing unsaved.
Result<std::unique_ptr<Session>> OpenSession(Dialogs& ui, const std::filesystem::path& dir);

// The message the program ends with after a failed start-up: what failed (it names the
// file), then the working directory the program was started in.
std::string StartupFailureMessage(const std::filesystem::path& dir, std::string_view error);

}  // namespace nv
