#pragma once
// The password dialog in front of every protected change: "Ange VALNOTR lösenord" asking
// for "LÖSENORD"; the letters a-z of the answer are upper-cased and compared exactly; a
// mismatch shows "Fel lösenord!".

#include <string>
#include <string_view>

namespace nv {
class Dialogs;

// The built-in password, which some locks take instead of the user's.
inline constexpr const char* kDefaultPassword = "VALNOTR";

enum class PasswordResult { Cancelled, Wrong, Right };

// The typed letters a-z in upper case, compared exactly with the expected password.
bool PasswordMatches(std::string_view typed, std::string_view expected);

// Asks for the password and compares it with expected (the user's or the built-in one).
PasswordResult AskPassword(Dialogs& ui, std::string_view expected);

}  // namespace nv
