#include "core/catalogue/NutrientCatalogue.h"

#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;
namespace {

// The first two characters as a whole number 0..65, or nullopt.
std::optional<int> LeadingNumber(std::string_view line) {
  std::string_view head = line.substr(0, 2);
  while (!head.empty() && head.front() == ' ') head.remove_prefix(1);
  if (head.empty()) return std::nullopt;
  int n = 0;
  for (char c : head) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

Status LoadNutrientCatalogue(const std::filesystem::path& file, NutrientCatalogue& catalogue) {
  LineReader reader(file);
  if (!reader.IsOpen()) {
    return Failure("Kan inte öppna namnfilen nvnamn.txt ("_w + FromUtf8(file.u8string()) + ").");
  }
  catalogue = NutrientCatalogue{};
  while (!reader.AtEnd()) {
    std::string line = reader.Next();
    if (!line.empty() && line.front() == '*') continue;
    line = ConvertDosLetters(line);
    const auto number = LeadingNumber(line);
    // A number outside the catalogue has no entry; it is a format error, never stored.
    if (!number || *number > kLastNutrient) return Failure(kCatalogueFormatError);
    const std::string r = line.size() > 3 ? line.substr(3) : std::string();
    const std::size_t blank = r.find(' ');
    const std::size_t comma = r.find(',');
    // The decimals digit must follow the comma.
    if (comma == std::string::npos || comma + 1 >= r.size() || r[comma + 1] < '0' ||
        r[comma + 1] > '9') {
      return Failure(kCatalogueFormatError);
    }
    TNutrientInfo info;
    const std::size_t b = blank == std::string::npos ? 0 : blank + 1;  // 1-based, 0 absent
    const std::size_t c = comma + 1;
    if (b > 0) SetShort(info.ShortName, std::string_view(r).substr(0, b - 1), 12);
    if (c > b) SetShort(info.Unit, std::string_view(r).substr(b, c - b - 1), 2);
    SetShort(info.LabelName, std::string_view(r).substr(0, c - 1), 12);
    info.Decimals = static_cast<std::uint8_t>(r[comma + 1] - '0');
    catalogue[static_cast<std::size_t>(*number)] = info;
  }
  if (reader.Failed()) return Failure(kCatalogueFormatError);
  return {};
}

}  // namespace nv
