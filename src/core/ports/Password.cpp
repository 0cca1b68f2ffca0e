/*
 * Asks for the password through the Dialogs port. Cancelling returns Cancelled with no message.
 */
#include "core/ports/Password.h"

#include "core/ports/Dialogs.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

bool PasswordMatches(std::string_view typed, std::string_view expected) {
  // Only the typed text is upper-cased, so expected must already be upper case for a match.
  return UpperAscii(std::string(typed)) == expected;
}

PasswordResult AskPassword(Dialogs& ui, std::string_view expected) {
  const auto typed = ui.InputText("Ange VALNOTR lösenord"_wv, "LÖSENORD"_wv, {});
  if (!typed) return PasswordResult::Cancelled;
  if (!PasswordMatches(*typed, expected)) {
    ui.Message("Fel lösenord!"_wv);
    return PasswordResult::Wrong;
  }
  return PasswordResult::Right;
}

}  // namespace nv
