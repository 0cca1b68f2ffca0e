#include "core/app/About.h"

#include "core/app/Session.h"
#include "version.h"

namespace nv {

std::string AboutText() {
  return std::string("NUTRIVAL version ") + NUTRIVAL_VERSION;
}

void ShowAbout(Session& s) {
  s.Ui.Message(AboutText());
}

}  // namespace nv
