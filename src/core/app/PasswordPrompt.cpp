#include "core/app/PasswordPrompt.h"

#include "core/app/Session.h"
#include "core/app/WorkingFiles.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;

PasswordResult AskPassword(Session& s, std::string_view expected) {
  const auto typed = s.Ui.InputText("Ange VALNOTR lösenord"_wv, "LÖSENORD"_wv, {});
  if (!typed) return PasswordResult::Cancelled;
  if (!PasswordMatches(*typed, std::string(expected))) {
    s.Ui.Message("Fel lösenord!"_wv);
    return PasswordResult::Wrong;
  }
  return PasswordResult::Right;
}

}  // namespace nv
