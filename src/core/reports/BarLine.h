#pragma once
// How a report line with the bar markers becomes a drawn bar: the captions, the bar's
// width and the positions of every part, in report pixels from the left margin. Plain
// arithmetic, so the renderer only paints what this gives.
//
// Marker form: "!" caption "?" percent "&" reference "@".

#include <optional>
#include <string>
#include <string_view>

namespace nv {

struct BarLineLayout {
  static constexpr int kCaptionLeft = 8;      // the caption (name, amount, unit)
  static constexpr int kBarLeft = 140;        // the bar
  static constexpr int kLine50Left = 240;     // 50 per cent
  static constexpr int kLine100Left = 340;    // 100 per cent
  static constexpr int kLine150Left = 440;    // 150 per cent
  static constexpr int kPercentLeft = 510;    // the percentage caption
  static constexpr int kReferenceLeft = 600;  // the reference amount
  static constexpr int kMaxBarWidth = 370;    // the bar stops at 185 per cent

  std::string Caption;         // text before the first "?"
  std::string PercentCaption;  // "   92%", "-> 186%" or "       -"
  std::string Reference;       // text between "&" and "@"
  int BarWidth = 0;            // 2 pixels per per cent, at most kMaxBarWidth
};

// True when the drawing takes the line for a bar line (its first character is "!").
bool IsBarLine(std::string_view line);

// The layout of a bar line; nullopt for a plain line. A percentage that is not a whole
// number counts as 0 (no bar); one beyond the 32-bit range as the largest one.
std::optional<BarLineLayout> LayOutBarLine(std::string_view line);

}  // namespace nv
