#include "cli/CommandLine.h"

#include <langinfo.h>

#include <CLI/CLI.hpp>
#include <clocale>
#include <iostream>
#include <sstream>

#include "cli/Arguments.h"
#include "cli/HelpFormatter.h"
#include "version.h"

namespace nv::cli {
namespace {

constexpr const char* kProgram = "nutrival-cli";

char LocaleDecimalSeparator() {
  std::setlocale(LC_NUMERIC, "");
  const char* p = nl_langinfo(RADIXCHAR);
  const char sep = (p && *p && (p[0] == ',' || p[0] == '.')) ? p[0] : ',';
  std::setlocale(LC_NUMERIC, "C");
  return sep;
}

// The command the parser was in when it stopped: the one a mistake or --help is about.
const CLI::App& Current(const CLI::App& app) {
  const CLI::App* c = &app;
  while (!c->get_subcommands().empty()) c = c->get_subcommands().front();
  return *c;
}

int Refuse(const std::string& what, const CLI::App& command) {
  std::string help = kProgram;
  if (command.get_parent()) help += " " + command.get_name();
  std::cerr << kProgram << ": " << what << "\nProva '" << help << " --help'.\n";
  return 2;
}

// The option a message of the parser names: its first word that starts with "-".
std::string NamedOption(const std::string& message) {
  std::istringstream words(message);
  for (std::string w; words >> w;) {
    if (w.size() < 2 || w[0] != '-') continue;
    while (w.back() == ':' || w.back() == ',') w.pop_back();
    return w;
  }
  return message;
}

// The parser's refusal in the program's words.
std::string Describe(const CLI::ParseError& e, const CLI::App& command) {
  const std::string what = e.what();
  if (dynamic_cast<const CLI::RequiredError*>(&e)) {
    for (const CLI::Option* o : command.get_options()) {
      if (o->get_required() && o->count() == 0) return o->get_name(true) + " saknas";
    }
  } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    // "--day: 1 required INT missing", "price was given a disallowed flag override"
    if (what.find("flag override") != std::string::npos) {
      const std::string name = what.substr(0, what.find(' '));
      return (name.size() == 1 ? "-" : "--") + name + " tar inget värde";
    }
    return NamedOption(what) + " behöver ett värde";
  } else if (dynamic_cast<const CLI::ValidationError*>(&e)) {
    // "<argument>: <refusal>" from the checks in Arguments.h
    const std::size_t colon = what.find(": ");
    if (colon != std::string::npos) return what.substr(0, colon) + " " + what.substr(colon + 2);
  } else if (dynamic_cast<const CLI::ExcludesError*>(&e)) {
    const std::size_t p = what.find(" excludes ");
    if (p != std::string::npos) {
      return what.substr(0, p) + " och " + what.substr(p + 10) + " går inte att ge tillsammans";
    }
  }
  return what;
}

// What is left over after parsing: an unknown command, option or one argument too many.
std::string Leftover(const CLI::App& app, const CLI::App& command) {
  auto extra = app.remaining(true);
  // The parser keeps the "--" that ends the options among what is left; it is no argument.
  std::erase(extra, "--");
  if (extra.empty()) return &command == &app ? "ett kommando saknas" : "";
  const std::string& first = extra.front();
  if (first.size() > 1 && first[0] == '-') return "okänd flagga '" + first + "'";
  if (&command == &app) return "okänt kommando '" + first + "'";
  return "oväntat argument '" + first + "'";
}

// --help answers as soon as it is read, before any value is checked, so that
// "top 17 --help" shows the help rather than refusing 17.
void AddHelp(CLI::App& command) {
  command.set_help_flag();
  command
      .add_flag_callback(
          "-h,--help", [] { throw CLI::CallForHelp(); }, "visa hjälpen och avsluta")
      ->trigger_on_parse();
}

}  // namespace

int RunCommandLine(std::span<const CommandInfo> commands, int argc, const char* const* argv) {
  CLI::App app(
      "NUTRIVAL utan fönster: samma beräkningar som programmet, för skript och för att\n"
      "kontrollera resultat exakt.",
      kProgram);
  app.formatter(std::make_shared<HelpFormatter>());
  AddHelp(app);
  app.set_version_flag("--version", std::string("NUTRIVAL ") + NUTRIVAL_VERSION,
                       "visa versionen och avsluta")
      ->trigger_on_parse();
  // Inherited by every command: unknown arguments are collected and named by Leftover, the
  // global options may also stand after the command, a repeated option takes the last value.
  app.allow_extras();
  app.fallthrough();
  app.require_subcommand(0, 1);
  app.option_defaults()->disable_flag_override()->multi_option_policy(
      CLI::MultiOptionPolicy::TakeLast);

  GlobalOptions options;
  std::string workdir, separator;
  app.add_option("--workdir", workdir, "arbeta i KATALOG (standard: den aktuella)")
      ->option_text("KATALOG");
  app.add_option("--decimal-separator", separator, "decimaltecken (standard: språkinställningens)")
      ->option_text("TECKEN")
      ->check(Accepting([](std::string& v) { return v.size() == 1; }, "ett tecken"));
  app.add_option("--date", options.date, "dagens datum i rapporter (standard: dagens)")
      ->option_text("TEXT");

  std::vector<std::pair<CLI::App*, Run>> runs;
  for (const CommandInfo& c : commands) {
    CLI::App* command = app.add_subcommand(c.name, c.summary);
    AddHelp(*command);
    runs.emplace_back(command, c.declare(*command));
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << Current(app).help();
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    return Refuse(Describe(e, Current(app)), Current(app));
  }
  const CLI::App& command = Current(app);
  if (const std::string wrong = Leftover(app, command); !wrong.empty()) {
    return Refuse(wrong, command);
  }

  if (!workdir.empty()) options.workdir = workdir;
  options.decimalSeparator = separator.empty() ? LocaleDecimalSeparator() : separator[0];
  for (const auto& [c, run] : runs) {
    if (c != &command) continue;
    try {
      return run(options);
    } catch (const UsageError& e) {
      return Refuse(e.what(), command);
    }
  }
  return Refuse("ett kommando saknas", app);
}

}  // namespace nv::cli
