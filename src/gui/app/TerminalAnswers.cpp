#include "gui/app/TerminalAnswers.h"

#include <cstdio>
#include <string_view>

#include "version.h"

namespace nv {

// In the layout of nutrival-cli's help, which the man page test reads for both programs.
constexpr const char* kHelp =
    "Användning: nutrival [flaggor]\n"
    "\n"
    "NUTRIVAL, kost- och näringsberäkning: planera upp till sju dagar med fyra\n"
    "måltider och jämför 51 näringsämnen med dagsbehovet.\n"
    "\n"
    "Flaggor:\n"
    "  -h, --help                  visa hjälpen och avsluta\n"
    "  --version                   visa versionen och avsluta\n"
    "\n"
    "Startat i en arbetskatalog arbetar programmet där, annars i\n"
    "$XDG_DATA_HOME/nutrival (~/.local/share/nutrival). Qt:s egna flaggor, som\n"
    "-platform offscreen, tas också emot.\n";

std::optional<int> AnswerOnTerminal(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "-h" || a == "--help") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("NUTRIVAL %s\n", NUTRIVAL_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace nv
