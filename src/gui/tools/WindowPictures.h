#pragma once
// Pictures of the person, selection, settings, advice, advice editor, top list and food table
// windows for the screenshot tool, each set up the way a user would leave it.

#include <functional>

class QWidget;

namespace nv {

class Shell;
class ScriptedDialogs;

// Shows each window, sets it up and saves it through save (window, file name); hides it
// again. False when a picture could not be saved.
bool SaveWindowPictures(Shell& shell, ScriptedDialogs& dialogs,
                        const std::function<bool(QWidget*, const char*)>& save);

}  // namespace nv
