#pragma once
// A week of ordinary Swedish meals, entered the way a user enters them: the day selector,
// the meal buttons, the name search, "OK" and grams typed in the grid.

#include <string>

namespace nv {

class Shell;
class ScriptedDialogs;

// Enters the week; the name searches are answered through dialogs. An empty text, or the
// foods that could not be found.
std::string EnterSampleWeek(Shell& shell, ScriptedDialogs& dialogs);

}  // namespace nv
