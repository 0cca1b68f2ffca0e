/*
 * Builds the Swedish messages about working files that cannot be read or written, each naming the
 * file. SaveFailedMessage adds the read-only note only when the save target is read-only.
 */
#include "core/text/FileMessages.h"

#include "core/text/LineFile.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;

std::string CannotReadMessage(std::string_view fileName) {
  return "Kan inte läsa filen "_w + std::string(fileName) + ".";
}

std::string CannotWriteMessage(std::string_view fileName) {
  return "Kan inte spara filen "_w + std::string(fileName) + ".";
}

std::string SaveFailedMessage(std::string_view message, const std::filesystem::path& file) {
  std::string text(message);
  if (IsReadOnly(SaveTarget(file))) text += "\n" + ReadOnlyMessage(file);
  return text;
}

std::string SkippedRowsMessage(std::string_view fileName, const std::vector<std::size_t>& rows) {
  if (rows.empty()) return {};
  std::string list;
  // Joins the row numbers with commas: {3, 7} gives "3, 7".
  for (std::size_t i = 0; i < rows.size(); ++i) list += (i ? ", " : "") + std::to_string(rows[i]);
  // One row takes the singular "rad" and several take the plural "raderna".
  return std::string(fileName) + (rows.size() == 1 ? ": rad " : ": raderna ") + list +
         " har orimliga värden och lästes inte in."_w;
}

}  // namespace nv
