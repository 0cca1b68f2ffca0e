#include "core/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace nv {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// True when s is exactly: [sign] (digits [. digits*] | . digits) [(e|E) [sign] digits].
bool IsDecimalNumber(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t intDigits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++intDigits;
  std::size_t fracDigits = 0;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++fracDigits;
  }
  if (intDigits + fracDigits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < n && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == n;
}

bool AllZeroDigits(std::string_view s) {
  for (char c : s) {
    if (IsDigit(c) && c != '0') return false;
  }
  return true;
}

// |x| rounded to d decimals as digits with "." (no sign). The value is first taken to 15
// significant digits, the precision a double carries, so that a computed 3.045 (stored as
// 3.04499999...) rounds as the decimal it stands for; halves then go away from zero.
std::string RoundedAbsGeneral(double ax, int d) {
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14);
  const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = sci.find('e');
  std::string digits;  // the 15 significant digits
  digits.reserve(16);
  for (std::size_t i = 0; i < e; ++i) {
    if (IsDigit(sci[i])) digits.push_back(sci[i]);
  }
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exponent);
  // digits[0] stands for 10^exponent; keep the digits down to 10^-d.
  const int keep = exponent + 1 + d;
  if (keep < 0) digits.assign(1, '0');
  if (keep >= 0 && keep < static_cast<int>(digits.size())) {
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
        digits[static_cast<std::size_t>(i)] = '0';
      }
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        digits = '1' + digits;
        ++exponent;
      }
    }
  }
  // Place the decimal point: integer digits are exponent + 1 (at least one "0").
  std::string out;
  const int intDigits = exponent + 1;
  auto digitAt = [&](int pos) -> char {  // pos 0 = digits[0] (10^exponent)
    return (keep >= 0 && pos >= 0 && pos < static_cast<int>(digits.size()))
               ? digits[static_cast<std::size_t>(pos)]
               : '0';
  };
  if (intDigits <= 0) {
    out.push_back('0');
  } else {
    for (int i = 0; i < intDigits; ++i) out.push_back(digitAt(i));
  }
  if (d > 0) {
    out.push_back('.');
    for (int k = 1; k <= d; ++k) out.push_back(digitAt(intDigits - 1 + k));
  }
  return out;
}

// The common case without the detour through 15 digits: below 10^9 after scaling, and with
// a fraction not within 10^-5 of a half, that detour (which moves the scaled value by at
// most 5 * 10^-6 there; the product itself errs by less than 10^-6) cannot change which
// way the value rounds, so the nearest whole number, halves away from zero, is the answer.
std::string RoundedAbs(double ax, int d) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (d > 9) return RoundedAbsGeneral(ax, d);
  const double scaled = ax * kPow10[d];
  if (!(scaled < 1e9)) return RoundedAbsGeneral(ax, d);
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) <= 1e-5) return RoundedAbsGeneral(ax, d);
  const auto n = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1u : 0u);
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  const auto count = static_cast<int>(end - digits);
  std::string out;
  out.reserve(static_cast<std::size_t>(std::max(count, d + 1) + 1));
  // At least one digit before the point: "0.05".
  if (count <= d) {
    out.push_back('0');
    if (d > 0) out.push_back('.');
    out.append(static_cast<std::size_t>(d - count), '0');
    out.append(digits, end);
    return out;
  }
  out.append(digits, end - d);
  if (d > 0) {
    out.push_back('.');
    out.append(end - d, end);
  }
  return out;
}

std::string FormatDecimalsBy(std::string (*roundedAbs)(double, int), double x, int d) {
  // Never "INF" or "NAN": a value without a number shows as a dash.
  if (!std::isfinite(x)) return "-";
  if (d < 0) d = 0;
  std::string digits = x == 0.0 ? roundedAbs(0.0, d) : roundedAbs(std::fabs(x), d);
  if (std::signbit(x) && !AllZeroDigits(digits)) digits = '-' + digits;
  return digits;
}

std::string FormatDecimals(double x, int d) {
  return FormatDecimalsBy(RoundedAbs, x, d);
}

}  // namespace

std::string FixedGeneral(double x, int d) {
  return FormatDecimalsBy(RoundedAbsGeneral, x, d);
}

float ParseNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  std::string s(text.substr(start));
  const std::size_t comma = s.find(',');
  if (comma != std::string::npos) s[comma] = '.';
  if (!IsDecimalNumber(s)) return 0.0f;
  std::string_view v(s);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  double value = 0.0;
  auto r = std::from_chars(v.data(), v.data() + v.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // Far below the smallest float: zero; far above the largest: not a usable number.
    return 0.0f;
  }
  if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return 0.0f;
  const float f = static_cast<float>(value);
  if (!std::isfinite(f)) return 0.0f;
  return f;
}

std::optional<float> ParseTypedNumber(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  const std::string_view t = text.substr(b, e - b);
  // An emptied cell, and the "-" the grid shows for nothing, stand for 0.
  if (t.empty() || t == "-") return 0.0f;
  std::string s(t);
  const std::size_t comma = s.find(',');
  if (comma != std::string::npos) s[comma] = '.';
  if (!IsDecimalNumber(s)) return std::nullopt;
  double value = 0.0;
  std::string_view v(s);
  if (v.front() == '+') v.remove_prefix(1);
  const auto r = std::from_chars(v.data(), v.data() + v.size(), value);
  const float f = static_cast<float>(value);
  if (r.ec != std::errc() || !std::isfinite(f)) return std::nullopt;
  return f;
}

std::string WholeInGroups(double x) {
  std::string digits = Fixed(x, 0, 0);
  const std::size_t first = digits.find_first_of("0123456789");
  for (std::size_t i = digits.size(); i > first + 3; i -= 3) digits.insert(i - 3, " ");
  return digits;
}

std::string ConvertDosLetters(std::string_view text) {
  static constexpr unsigned char kPairs[9][2] = {{0x8E, 0xC4}, {0x8F, 0xC5}, {0x99, 0xD6},
                                                 {0x84, 0xE4}, {0x86, 0xE5}, {0x94, 0xF6},
                                                 {0xF8, 0xB0}, {0x8A, 0xE8}, {0x82, 0xE9}};
  std::string out(text);
  for (const auto& pair : kPairs) {
    for (char& c : out) {
      if (static_cast<unsigned char>(c) == pair[0]) c = static_cast<char>(pair[1]);
    }
  }
  return out;
}

std::string Fixed(double x, int w, int d) {
  std::string s = FormatDecimals(x, d);
  if (w > 0 && s.size() < static_cast<std::size_t>(w)) {
    s = std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
  }
  return s;
}

std::string FixedSep(double x, int d, char decimalSeparator) {
  std::string s = FormatDecimals(x, d);
  const std::size_t dot = s.find('.');
  if (dot != std::string::npos) s[dot] = decimalSeparator;
  return s;
}

std::string Money(double x, char decimalSeparator) {
  if (!std::isfinite(x)) return FormatDecimals(x, 2);
  const double ax = std::fabs(x);
  // Seven significant digits first, then two decimals.
  if (ax >= 1e7) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 6);
    std::string s(buf, r.ptr);
    const std::size_t dot = s.find('.');
    if (dot != std::string::npos) s[dot] = decimalSeparator;
    const std::size_t e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    return s;
  }
  double v = x;
  if (ax >= 1e5) {
    const int intDigits = static_cast<int>(std::floor(std::log10(ax))) + 1;
    v = RoundHalfAwayFromZero(x, 7 - intDigits);
  }
  return FixedSep(v, 2, decimalSeparator);
}

std::string UpToOneDecimal(double x, char decimalSeparator) {
  const double rounded = RoundHalfAwayFromZero(x, 1);
  const bool whole = std::fabs(rounded - std::round(rounded)) < 1e-9;
  return FixedSep(rounded, whole ? 0 : 1, decimalSeparator);
}

std::string Whole(double x) {
  return Fixed(x, 0, 0);
}

double RoundHalfAwayFromZero(double x, int decimals) {
  if (!std::isfinite(x)) return x;
  const std::string s = FormatDecimals(x, decimals);
  double v = 0.0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

std::int64_t RoundHalfAwayFromZero(double x) {
  if (!std::isfinite(x)) return 0;
  const double r = std::round(x);  // std::round rounds halves away from zero
  if (r >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::int64_t RoundHalfEven(double x) {
  if (!std::isfinite(x)) return 0;
  const double r = std::nearbyint(x);  // default rounding mode: to nearest, ties to even
  if (r >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

bool ParseInt(std::string_view text, std::int32_t& out) {
  std::string_view v = text;
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  if (v.empty()) return false;
  std::int32_t value = 0;
  auto r = std::from_chars(v.data(), v.data() + v.size(), value);
  if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return false;
  out = value;
  return true;
}

}  // namespace nv
