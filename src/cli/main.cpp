// nutrival-cli: the same core as the desktop program, headless.

#include <iostream>

#include "cli/Cli.h"
#include "cli/CommandLine.h"
#include "cli/StandardOutput.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {

void PrintMessage(const std::string& message) {
  std::cerr << "nutrival-cli: " << Utf8Chars(message) << "\n";
}

int Fail(const std::string& message, int code) {
  PrintMessage(message);
  return code;
}

namespace {

// A new command: a line here, its Declare function in Cli.h, its section in the man page.
const CommandInfo kCommands[] = {
    {"init", "bygg en arbetskatalog av referensdata", DeclareInit},
    {"update-norms", "byt normuppsättning, egna normrader behålls", DeclareUpdateNorms},
    {"import-foods", "ny livsmedelstabell ur Livsmedelsverkets export", DeclareImportFoods},
    {"totals", "summor per dag och för perioden i en beräkning", DeclareTotals},
    {"top", "livsmedlen rikast på ett näringsämne", DeclareTop},
    {"guidelines", "en beräkning mot kostråden (NNR 2023 eller 2015)", DeclareGuidelines},
    {"report", "rapporten över en beräkning, som text eller fil", DeclareReport},
    {"advice", "de skrivna råden för en dag i en beräkning", DeclareAdvice},
    {"shopping", "inköpslistan för valda dagar i en beräkning", DeclareShopping},
    {"plan", "gör, ändra och visa en beräkning från ett skript", DeclarePlan},
};

}  // namespace
}  // namespace nv::cli

int main(int argc, char** argv) {
  nv::cli::StandardOutput out;
  return out.Finish(nv::cli::RunCommandLine(nv::cli::kCommands, argc, argv));
}
