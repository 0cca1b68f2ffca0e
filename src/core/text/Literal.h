#pragma once
// Swedish program texts are written in the sources as ordinary UTF-8 literals with the
// suffix _w ("Fel lösenord!"_w); the suffix turns them into Windows-1252 at compile time.
// A literal holding a character that Windows-1252 lacks does not compile.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/Cp1252.h"

namespace nv {

template <std::size_t N>
struct Utf8Literal {
  char data[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i) data[i] = s[i];
  }
};

namespace detail {

template <std::size_t N>
struct Cp1252Text {
  char data[N]{};
  std::size_t size = 0;
};

constexpr unsigned char Cp1252Byte(char32_t cp) {
  const int byte = Cp1252ByteOf(cp);
  if (byte < 0) throw "character not in Windows-1252";  // makes the constant evaluation fail
  return static_cast<unsigned char>(byte);
}

template <std::size_t N>
constexpr Cp1252Text<N> ToCp1252(const Utf8Literal<N>& s) {
  Cp1252Text<N> out;
  std::size_t i = 0;
  const std::size_t n = N - 1;  // without the terminating zero
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(s.data[i]);
    char32_t cp = 0;
    std::size_t extra = 0;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      cp = b0 & 0x1F;
      extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
      cp = b0 & 0x0F;
      extra = 2;
    } else {
      throw "unsupported UTF-8 sequence";
    }
    for (std::size_t k = 1; k <= extra; ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(s.data[i + k]) & 0x3F);
    }
    out.data[out.size++] = static_cast<char>(Cp1252Byte(cp));
    i += extra + 1;
  }
  return out;
}

template <Utf8Literal S>
struct Cp1252Storage {
  static constexpr Cp1252Text<sizeof(S.data)> value = ToCp1252(S);
};

}  // namespace detail

namespace literals {

// "text"_w: the Windows-1252 bytes of a UTF-8 source literal, as std::string.
template <Utf8Literal S>
std::string operator""_w() {
  const auto& v = detail::Cp1252Storage<S>::value;
  return std::string(v.data, v.size);
}

// "text"_wv: the same bytes as a string_view into static storage (no allocation).
template <Utf8Literal S>
constexpr std::string_view operator""_wv() {
  const auto& v = detail::Cp1252Storage<S>::value;
  return std::string_view(v.data, v.size);
}

}  // namespace literals
}  // namespace nv
