/*
 * Compares texts in Swedish order by mapping each character to a primary weight and comparing the
 * weights pairwise. Letters fold to upper case and weigh from 1000 in steps of ten. Å, Ä/Æ and Ö/Ø
 * follow Z, and accented letters sit one above their base letter. The two entry points differ only
 * in how they read the next code point, as UTF-8 or as Windows-1252. When the weights tie, a byte
 * comparison decides.
 */
#include "core/text/Collation.h"

#include <cstdint>

#include "core/text/Cp1252.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
namespace {

// Primary weight of a Latin-1 or Windows-1252 code point.
std::uint32_t Weight(char32_t cp) {
  // Only ASCII is folded here; the accented upper- and lower-case forms are listed together below.
  if (cp >= 'a' && cp <= 'z') cp -= 32;
  // E.g. 'b' weighs 1000 + 1*10 = 1010 and 'Z' 1250, which leaves base + 1 free for accented
  // variants.
  if (cp >= 'A' && cp <= 'Z') return 1000 + (cp - 'A') * 10;
  switch (cp) {
    case 0xC5:
    case 0xE5:
      return 1000 + 26 * 10;  // Å
    case 0xC4:
    case 0xE4:
    case 0xC6:
    case 0xE6:
      return 1000 + 27 * 10;  // Ä Æ
    case 0xD6:
    case 0xF6:
    case 0xD8:
    case 0xF8:
      return 1000 + 28 * 10;  // Ö Ø
    case 0xC0:
    case 0xC1:
    case 0xC2:
    case 0xC3:
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
      return 1000 + 1;  // A with accents
    case 0xC7:
    case 0xE7:
      return 1000 + 2 * 10 + 1;
    case 0xC8:
    case 0xC9:
    case 0xCA:
    case 0xCB:
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB:
      return 1000 + 4 * 10 + 1;
    case 0xCC:
    case 0xCD:
    case 0xCE:
    case 0xCF:
    case 0xEC:
    case 0xED:
    case 0xEE:
    case 0xEF:
      return 1000 + 8 * 10 + 1;
    case 0xD1:
    case 0xF1:
      return 1000 + 13 * 10 + 1;
    case 0xD2:
    case 0xD3:
    case 0xD4:
    case 0xD5:
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
      return 1000 + 14 * 10 + 1;
    case 0xD9:
    case 0xDA:
    case 0xDB:
    case 0xF9:
    case 0xFA:
    case 0xFB:
      return 1000 + 20 * 10 + 1;
    case 0xDC:
    case 0xFC:
    case 0xDD:
    case 0xFD:
    case 0xFF:
    case 0x178:
      // Ü, Ý, ÿ and Ÿ weigh 1241, just after Y at 1240.
      return 1000 + 24 * 10 + 1;
    case 0x160:
    case 0x161:
      return 1000 + 18 * 10 + 1;
    case 0x17D:
    case 0x17E:
      return 1000 + 25 * 10 + 1;
    case 0xDF:
      // ß weighs 1182, after S at 1180 and the caron forms at 1181.
      return 1000 + 18 * 10 + 2;
    default:
      break;
  }
  if (cp >= '0' && cp <= '9') return 500 + (cp - '0');
  // Any other code point below 1000 keeps its value, so a space (32) or '-' (45) sorts before the
  // digits; from 1000 up, code points go above every letter, e.g. the euro sign becomes 5000 +
  // 0x20AC.
  return cp < 1000 ? cp : 5000 + cp;  // punctuation and blanks first, then the rest
}

char32_t NextUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t extra = 0;
  char32_t cp = b0;
  // The lead byte decides the length: 0xF0 and up gives four bytes, 0xE0 three and 0xC0 two; any
  // byte below 0xC0 stands alone as its own value.
  if (b0 >= 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else if (b0 >= 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  }
  ++i;
  // A sequence cut off at the end of the text stops early with the bits read so far, without
  // reading past the end.
  for (std::size_t k = 0; k < extra && i < s.size(); ++k, ++i) {
    cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  }
  return cp;
}

char32_t NextCp1252(std::string_view s, std::size_t& i) {
  return Cp1252CodePoint(static_cast<unsigned char>(s[i++]));
}

template <class Next>
int Compare(std::string_view a, std::string_view b, Next next) {
  std::size_t i = 0, j = 0;
  // Each call advances its own index, so texts with different byte lengths still compare character
  // by character.
  while (i < a.size() && j < b.size()) {
    const std::uint32_t wa = Weight(next(a, i));
    const std::uint32_t wb = Weight(next(b, j));
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  const bool aLeft = i < a.size(), bLeft = j < b.size();
  // When one text runs out first it sorts first: "ost" before "ostar".
  if (aLeft != bLeft) return aLeft ? 1 : -1;
  // Equal apart from case and accents: a fixed order keeps the sort stable.
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int SwedishCompareUtf8(std::u8string_view a, std::u8string_view b) {
  return Compare(AsChars(a), AsChars(b), NextUtf8);
}
int SwedishCompare(std::string_view a, std::string_view b) {
  return Compare(a, b, NextCp1252);
}

}  // namespace nv
