#pragma once
// The start of a run, in the order the program's windows are created: the main window's
// creation sequence first, then what each later window sets up in its own creation.

#include <string>
#include <string_view>

#include "core/text/Result.h"

namespace nv {
class Session;

// The main window's creation sequence. On failure the message to show before the program
// ends (a food table or the nutrient catalogue that cannot be opened or read).
Status StartMainWindow(Session& session);

// The program's windows, in their creation order (1 is the main window).
constexpr int kWindowCount = 14;

// What window number `order` (1..kWindowCount) sets up in its own creation, run right
// after that window is made. On failure the message that ends the start.
Status WindowCreationStep(Session& session, int order);

// The whole start-up: the main window, then every later window's creation step in order.
Status StartSession(Session& session);

// The message the program ends with after a failed start-up: what failed (it names the
// file), then the working directory the program was started in.
std::string StartupFailureMessage(const Session& session, std::string_view error);

}  // namespace nv
