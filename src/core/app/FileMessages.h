#pragma once
// The messages for a working file that cannot be read or written, naming the file, where
// the program reports such errors instead of going on silently.

#include <string>
#include <string_view>

namespace nv {

// "Kan inte läsa filen <name>."
std::string CannotReadMessage(std::string_view fileName);
// "Kan inte spara filen <name>."
std::string CannotWriteMessage(std::string_view fileName);

}  // namespace nv
