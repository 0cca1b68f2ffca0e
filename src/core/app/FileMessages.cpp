#include "app/FileMessages.h"

#include "text/Literal.h"

namespace nv {
using namespace literals;

std::string CannotReadMessage(std::string_view fileName) {
  return "Kan inte läsa filen "_w + std::string(fileName) + ".";
}

std::string CannotWriteMessage(std::string_view fileName) {
  return "Kan inte spara filen "_w + std::string(fileName) + ".";
}

}  // namespace nv
