/*
 * Builds the name-and-version line and shows it as a message through the dialogs.
 */
#include "core/app/About.h"

#include "core/ports/Dialogs.h"
#include "version.h"

namespace nv {

std::string AboutText() {
  return std::string("NUTRIVAL version ") + NUTRIVAL_VERSION;
}

void ShowAbout(Dialogs& ui) {
  ui.Message(AboutText());
}

}  // namespace nv
