#pragma once
// The start of a run, in the order the program's windows are created: the main window's
// creation sequence first, then what each later window sets up in its own creation.

#include <optional>
#include <string>

namespace nv {
class Session;

// The main window's creation sequence. nullopt, or the message to show before the program
// ends (a food table or the nutrient catalogue that cannot be opened or read).
std::optional<std::string> StartMainWindow(Session& session);

// The whole start-up: the main window, then every later window's creation step in order.
std::optional<std::string> StartSession(Session& session);

}  // namespace nv
