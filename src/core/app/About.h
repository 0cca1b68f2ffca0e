#pragma once
// "Copyright": the about message, which holds the program's name and version line only.

#include <string>

namespace nv {
class Dialogs;

// "NUTRIVAL version <x.y.z>".
std::string AboutText();
// Shows the about message.
void ShowAbout(Dialogs& ui);

}  // namespace nv
