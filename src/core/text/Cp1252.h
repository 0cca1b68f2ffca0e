#pragma once
// Windows-1252 differs from Latin-1 only in the bytes 0x80-0x9F. Their code points stand
// here once, for the conversions at run time, the collation and the _w literals, which need
// them at compile time.

#include <array>
#include <cstddef>

namespace nv {

// Unicode code points of the bytes 0x80-0x9F; the five undefined bytes map to the C1
// controls of the same value so that every byte survives a round trip.
inline constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code point of a Windows-1252 byte.
constexpr char32_t Cp1252CodePoint(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : b;
}

// The Windows-1252 byte of a code point; -1 when the code page has none.
constexpr int Cp1252ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
    if (kCp1252High[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace nv
