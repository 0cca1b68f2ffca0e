#pragma once
// "Copyright": the about message, which holds the program's name and version line only.

#include <string>

namespace nv {
class Session;

// "NUTRIVAL version <x.y.z>".
std::string AboutText();
// Shows the about message.
void ShowAbout(Session& session);

}  // namespace nv
