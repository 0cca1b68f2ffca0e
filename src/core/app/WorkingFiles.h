#pragma once
// The two small working files read at start: initdir.txt (working directory for file
// dialogs, directory of the food tables) and losenord.txt (the editing password).

#include <string>

namespace nv {
class Session;

// Line 1 into WorkDir, line 2 into DatabaseDir, each unchanged; a missing line reads as
// empty text. A file that cannot be opened changes nothing.
void ReadInitDir(Session& session);

// Line 1 is the password, a-z turned into A-Z; a line shorter than 2 characters, an
// empty file or no file gives the built-in password.
void ReadPasswordFile(Session& session);

}  // namespace nv
