#pragma once
// The password dialog in front of every protected change: "Ange VALNOTR lösenord" asking
// for "LÖSENORD"; the letters a-z of the answer are upper-cased and compared exactly; a
// mismatch shows "Fel lösenord!".

#include <string_view>

namespace nv {
class Session;

enum class PasswordResult { Cancelled, Wrong, Right };

// Asks for the password and compares it with expected (EditPassword or the built-in one).
PasswordResult AskPassword(Session& session, std::string_view expected);

}  // namespace nv
