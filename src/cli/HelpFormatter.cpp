/*
 * Writes the help for the root or a subcommand in one fixed layout. make_help builds a usage line
 * from the root's name and the command's positionals, then adds the description. Section then
 * prints each group of options through Row. Row puts the entry after two spaces, starts the
 * explanation at column 30, and word-wraps it at 80. Columns are counted in UTF-8 characters, so
 * Swedish letters do not shift the layout.
 */
#include "cli/HelpFormatter.h"

#include <algorithm>
#include <sstream>

namespace nv::cli {
namespace {

constexpr std::size_t kColumn = 30;  // where the explanations start

// The names a user can type, then the value: "-o, --output FIL".
std::string Names(const CLI::Option* o) {
  // A positional shows only its name, such as "FIL.dkal".
  if (o->get_positional()) return o->get_name(true, false);
  std::string s;
  // Short names come first: snames {"h"} with lnames {"help"} gives "-h, --help". The value text
  // follows, as in "--day 1-7".
  for (const auto& n : o->get_snames()) s += (s.empty() ? "-" : ", -") + n;
  for (const auto& n : o->get_lnames()) s += (s.empty() ? "--" : ", --") + n;
  if (!o->get_option_text().empty()) s += " " + o->get_option_text();
  return s;
}

constexpr std::size_t kWidth = 80;

// Characters, not bytes: the texts are UTF-8.
std::size_t Columns(const std::string& s) {
  // Counts every byte that is not a continuation byte (10xxxxxx), so "å", two bytes, counts as 1.
  return std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

// The entry, then its explanation from kColumn on, wrapped at kWidth.
void Row(std::ostream& out, const std::string& left, const std::string& right) {
  out << "  " << left;
  std::size_t at = 2 + Columns(left);
  // An entry that leaves fewer than two spaces before column 30 gets a line of its own. For
  // example, a 27-column entry puts at at 29, and 31 > 30, so the explanation starts on the next
  // line.
  if (at + 2 > kColumn) {
    out << "\n";
    at = 0;
  }
  out << std::string(kColumn - at, ' ');
  at = kColumn;
  std::istringstream words(right);
  bool first = true;
  for (std::string w; words >> w; first = false) {
    // A word that would pass column 80 moves to a new line indented to column 30. A single word
    // wider than 50 columns is still printed whole and runs past 80.
    if (!first && at + 1 + Columns(w) > kWidth) {
      out << "\n" << std::string(kColumn, ' ');
      at = kColumn;
    } else if (!first) {
      out << ' ';
      ++at;
    }
    out << w;
    at += Columns(w);
  }
  out << "\n";
}

void Section(std::ostream& out, const char* title, const std::vector<const CLI::Option*>& options) {
  if (options.empty()) return;
  out << "\n" << title << ":\n";
  for (const CLI::Option* o : options) Row(out, Names(o), o->get_description());
}

}  // namespace

std::string HelpFormatter::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const {
  const CLI::App* root = app;
  while (root->get_parent()) root = root->get_parent();
  const auto positionals =
      app->get_options([](const CLI::Option* o) { return o->get_positional(); });
  // The non-positional options include --help, which AddHelp puts on every command.
  const auto flags = app->get_options([](const CLI::Option* o) { return o->nonpositional(); });

  std::ostringstream out;
  out << "Användning: " << root->get_name() << " [globala flaggor] ";
  if (app == root) {
    out << "KOMMANDO [argument]\n";
  } else {
    out << app->get_name();
    // More than one flag means the command has options besides --help.
    if (flags.size() > 1) out << " [flaggor]";  // more than --help
    for (const CLI::Option* p : positionals) {
      out << " " << (p->get_required() ? p->get_name(true) : "[" + p->get_name(true) + "]");
    }
    out << "\n";
  }
  out << "\n" << app->get_description() << "\n";
  Section(out, "Argument", positionals);
  Section(out, app == root ? "Globala flaggor" : "Flaggor", flags);
  if (app == root) {
    out << "\nKommandon:\n";
    // Lists the subcommands in the order they were added.
    for (const CLI::App* c : app->get_subcommands({}))
      Row(out, c->get_name(), c->get_description());
    out << "\n"
        << "Varje kommando visar sina argument med '" << root->get_name() << " KOMMANDO --help'.\n";
  }
  return out.str();
}

}  // namespace nv::cli
