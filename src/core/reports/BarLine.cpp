/*
 * Splits a bar line at its markers and turns the percentage into a caption and a bar width, two
 * pixels per per cent, capped at kMaxBarWidth.
 */
#include "core/reports/BarLine.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace nv {

namespace {

// The percentage of the bar: a single blank is 0; a whole number is itself, clamped to
// the 32-bit range; anything else is 0.
std::int64_t ReadPercent(std::string_view text) {
  if (text == " ") return 0;
  std::string_view t = text;
  // from_chars does not accept a leading '+', so it is dropped here; an empty text or a lone "+"
  // reads as 0.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return 0;
  std::int32_t v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // Any text after the digits makes the value 0, as in "92.5" or "92%".
  if (r.ptr != t.data() + t.size()) return 0;
  // Even when out of range, from_chars reads every digit, so only the sign decides which limit is
  // returned.
  if (r.ec == std::errc::result_out_of_range) {
    return t.front() == '-' ? std::numeric_limits<std::int32_t>::min()
                            : std::numeric_limits<std::int32_t>::max();
  }
  if (r.ec != std::errc()) return 0;
  return v;
}

}  // namespace

bool IsBarLine(std::string_view line) {
  return !line.empty() && line.front() == '!';
}

std::optional<BarLineLayout> LayOutBarLine(std::string_view line) {
  if (!IsBarLine(line)) return std::nullopt;
  const std::string_view body = line.substr(1);
  BarLineLayout out;
  // Without a "?" the caption is the whole body and the percentage text stays empty, which gives
  // no bar.
  const std::size_t q = body.find('?');
  out.Caption = std::string(body.substr(0, q));
  std::string_view percentText;
  if (q != std::string_view::npos) {
    // Without "&" the percentage runs to the end of the line; without "@" the reference does.
    const std::size_t amp = body.find('&', q + 1);
    percentText =
        body.substr(q + 1, amp == std::string_view::npos ? std::string_view::npos : amp - q - 1);
    if (amp != std::string_view::npos) {
      const std::size_t at = body.find('@', amp + 1);
      out.Reference = std::string(body.substr(
          amp + 1, at == std::string_view::npos ? std::string_view::npos : at - amp - 1));
    }
  }
  const std::int64_t p = ReadPercent(percentText);
  // Example: 92 gives width 184 and "   92%". 185 gives exactly 370 and stays plain. 186 gives
  // 372, which is over 370, so the width is 370 and the caption "-> 186%".
  if (p <= 0) {
    out.PercentCaption = "       -";
    out.BarWidth = 0;
  } else if (2 * p > BarLineLayout::kMaxBarWidth) {
    out.PercentCaption = "-> " + std::string(percentText) + "%";
    out.BarWidth = BarLineLayout::kMaxBarWidth;
  } else {
    out.PercentCaption = "   " + std::string(percentText) + "%";
    out.BarWidth = static_cast<int>(2 * p);
  }
  return out;
}

}  // namespace nv
