/*
 * Answers help and version requests and checks the arguments Qt leaves, printing to the terminal
 * in both cases. AnswerOnTerminal runs on the raw arguments before any QApplication exists, so
 * these answers need no display. ReadDesktopArguments runs after Qt has taken its own flags and
 * accepts at most one file and no unknown option.
 */
#include "gui/app/TerminalAnswers.h"

#include <cstdio>
#include <string_view>

#include "version.h"

namespace nv {

// In the layout of nutrival-cli's help, which the man page test reads for both programs.
constexpr const char* kHelp =
    "Användning: nutrival [flaggor] [FIL.dkal]\n"
    "\n"
    "NUTRIVAL, kost- och näringsberäkning: planera upp till sju dagar med fyra\n"
    "måltider och jämför 51 näringsämnen med dagsbehovet.\n"
    "\n"
    "Argument:\n"
    "  FIL.dkal                    en sparad beräkning att öppna\n"
    "\n"
    "Flaggor:\n"
    "  -h, --help                  visa hjälpen och avsluta\n"
    "  --version                   visa versionen och avsluta\n"
    "\n"
    "Startat i en arbetskatalog arbetar programmet där, annars i\n"
    "$XDG_DATA_HOME/nutrival (~/.local/share/nutrival). Qt:s egna flaggor, som\n"
    "-platform offscreen, tas också emot.\n";

std::optional<int> AnswerOnTerminal(int argc, const char* const* argv) {
  // The first help or version flag from the left decides: "-h --version" prints only the help.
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

DesktopArguments ReadDesktopArguments(int argc, const char* const* argv) {
  DesktopArguments read;
  // Each refusal prints one line plus the hint and returns what was read so far with refused set
  // to 2.
  auto refuse = [&read](const std::string& what) {
    std::fprintf(stderr, "nutrival: %s\nProva 'nutrival --help'.\n", what.c_str());
    read.refused = 2;
    return read;
  };
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // After "--" every argument counts as a file, even one starting with "-". A lone "-" is also a
    // file, because the option test needs at least two characters.
    if (options && a == "--") {
      options = false;
    } else if (options && a.size() > 1 && a[0] == '-') {
      return refuse("okänd flagga '" + a + "'");
    } else if (!read.file.empty()) {
      return refuse("oväntat argument '" + a + "'");
    } else {
      read.file = a;
    }
  }
  return read;
}

}  // namespace nv
