#pragma once
// The messages for a working file that cannot be read or written, naming the file, where
// the program reports such errors instead of going on silently.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// "Kan inte läsa filen <name>."
std::string CannotReadMessage(std::string_view fileName);
// "Kan inte spara filen <name>."
std::string CannotWriteMessage(std::string_view fileName);

// A save's failure message, followed on a line of its own by "<file> är skrivskyddad." when
// that is why: the user's read-only file is named.
std::string SaveFailedMessage(std::string_view message, const std::filesystem::path& file);

// One message for the rows of a file that were left out because a number in them cannot
// be computed with: "<name>: rad 7 har orimliga värden och lästes inte in." Empty when
// rows is empty.
std::string SkippedRowsMessage(std::string_view fileName, const std::vector<std::size_t>& rows);

}  // namespace nv
