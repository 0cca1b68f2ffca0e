#pragma once
// Pictures of the planner's windows for the screenshot tool: the shopping list of the
// sample week and the portion proposal for the current day.

#include <functional>

class QWidget;

namespace nv {

class Shell;

// Saves each window through save (window, file name) and hides it again. False when a
// picture could not be saved.
bool SavePlannerPictures(Shell& shell, const std::function<bool(QWidget*, const char*)>& save);

}  // namespace nv
