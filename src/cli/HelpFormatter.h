#pragma once
// nutrival-cli's help, in Swedish, in one plain layout that the man page test and the bash
// completion read back: a usage line, the description, then two-column sections
// ("Argument:", "Flaggor:", "Globala flaggor:", "Kommandon:") with each entry's names and
// value first ("-o, --output FIL", "--scope meal|day|all").

#include <CLI/CLI.hpp>
#include <string>

namespace nv::cli {

class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override;
};

}  // namespace nv::cli
