// nutrival-cli plan: makes and changes a saved calculation from a script, through the same
// operations as the program's meal grid, and reads it back as text or JSON. A change loads
// the calculation, applies one operation and saves it as "Spara" does; nothing is saved when
// the operation is refused. Changes take the working directory's lock, so they wait for no
// one and never write beside a running program.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/JsonOutput.h"
#include "cli/ReportOutput.h"
#include "cli/StartedSession.h"
#include "cli/WritingLock.h"
#include "core/app/CalculationCommands.h"
#include "core/app/PersonCommands.h"
#include "core/app/PlanCommands.h"
#include "core/app/Session.h"
#include "core/catalogue/SaneValues.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {
using namespace nv::literals;
namespace {

// The "format" and "version" values written into the plan JSON.
constexpr const char* kJsonFormat = "nutrival-plan";
constexpr int kJsonVersion = 1;

// A 0 in day, meal, row or norm means the option was not given, since every valid value starts at
// 1. Likewise grams of -1 means no --grams.
struct PlanArgs {
  std::string action;
  CalculationArg calc;
  std::string from;  // import: the JSON file
  int day = 0, meal = 0, row = 0;
  std::string food;
  double grams = -1.0;  // not given
  int norm = 0;         // not given
  bool json = false;
};

// The day is shown 1-based, the meal by its name, and the row as stored.
std::string Where(const PlanCell& c) {
  return "dag " + std::to_string(c.Day + 1) + ", " + kMealNames[c.Meal] + ", rad " +
         std::to_string(c.Row);
}

// The plan's foods, day by day and meal by meal, as the program keeps them.
Json PlanJson(const Session& s) {
  // Every day and meal is written, even an empty one. Only filled rows are listed, each with its
  // own row number so that an import can put it back in place.
  Json days = Json::array();
  for (int d = 0; d < kDays; ++d) {
    Json meals = Json::array();
    for (int m = 0; m < kMeals; ++m) {
      Json rows = Json::array();
      for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
        const TMealRow& row = s.Doc.Plan().Row(d, m, r);
        if (IsEmptyRow(row)) continue;
        rows.push_back(RowJson(r, row));
      }
      meals.push_back(
          Json{{"number", m + 1}, {"name", Utf8Chars(kMealNames[m])}, {"rows", std::move(rows)}});
    }
    days.push_back(Json{
        {"number", d + 1}, {"name", "Dag " + std::to_string(d + 1)}, {"meals", std::move(meals)}});
  }
  // The norm's kind and person are exported, but ImportPlan does not read them back.
  const TCurrentNorm& norm = s.Person.Norm();
  return Json{
      {"format", kJsonFormat},
      {"version", kJsonVersion},
      {"norm", Json{{"kind", Utf8Chars(norm.NormKind)}, {"person", Utf8Chars(norm.PersonText)}}},
      {"days", std::move(days)}};
}

// One fixed-column line per filled row, in day, meal and row order.
std::vector<std::string> PlanLines(const Session& s) {
  std::vector<std::string> lines;
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
        const TMealRow& row = s.Doc.Plan().Row(d, m, r);
        if (IsEmptyRow(row)) continue;
        lines.push_back("Dag " + std::to_string(d + 1) + "  " + PadRight(kMealNames[m], 10) +
                        PadLeft(std::to_string(r), 3) + "  " + PadRight(row.Code, 6) + " " +
                        PadRight(row.Name, 40) + Fixed(row.Grams, 8, 1) + " g");
      }
    }
  }
  return lines;
}

// A row given by --day, --meal and --row that holds a food.
Result<PlanCell> FilledRow(const Session& s, const PlanArgs& a) {
  // Day and meal go from 1-based to 0-based. The row number stays as given, because food rows are
  // numbered kFirstFoodRow to kLastFoodRow directly.
  const PlanCell cell{a.day - 1, a.meal - 1, a.row};
  if (IsEmptyRow(s.Doc.Row(cell))) return Failure(Where(cell) + " är tom"_w);
  return cell;
}

// A food into a meal, at row (0: the first empty one), with its grams and, when given, its
// unit and price; why not, naming the row.
Result<PlanCell> PutFood(Session& s, int day, int meal, int row, const std::string& code,
                         double grams) {
  // The grid puts a 30th food over row 29, where the user sees it; a script would not.
  const PlanMeal& rows = s.Doc.Meal(day, meal);
  // This check is made only when no row is named (row 0). A full meal is refused by name instead
  // of AddFood's placement over row 29.
  if (row == 0 && std::none_of(rows.begin() + kFirstFoodRow, rows.begin() + kLastFoodRow + 1,
                               [](const TMealRow& r) { return IsEmptyRow(r); })) {
    return Failure("dag "_w + std::to_string(day + 1) + ", " + kMealNames[meal] +
                   " har inga tomma rader");
  }
  // AddFood acts on the selected day and meal, so both must be selected before the call.
  s.Doc.SelectDay(day);
  s.Doc.SelectMeal(meal);
  auto cell = AddFood(s, code, row, false);
  if (!cell) return Failure(cell.error());
  // A negative grams value means none was given, and the amount AddFood set is kept.
  if (grams >= 0.0) {
    if (Status set = s.Doc.SetGrams(*cell, grams); !set) return Failure(set.error());
  }
  return cell;
}

// The rows of a plan file made by "plan export" (or by hand in its shape) into the session.
Status ImportPlan(Session& s, const std::string& text) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // A parse failure reports the byte offset where it stopped.
    return Failure("ingen JSON (fel vid byte "_w + std::to_string(e.byte) + ")");
  }
  if (!j.is_object() || !j.contains("days") || !j["days"].is_array()) {
    return Failure("\"days\" saknas"_w);
  }
  // Accepts only a JSON integer within the range. A float such as 2.0 is not integer-typed in
  // nlohmann and is refused.
  const auto whole = [](const Json& v, int low, int high) -> std::optional<int> {
    if (!v.is_number_integer() || v.get<int>() < low || v.get<int>() > high) return std::nullopt;
    return v.get<int>();
  };
  for (const Json& day : j["days"]) {
    const auto d = whole(day.value("number", Json()), 1, kDays);
    if (!d) return Failure("en dag utan \"number\" 1-7"_w);
    for (const Json& meal : day.value("meals", Json::array())) {
      const auto m = whole(meal.value("number", Json()), 1, kMeals);
      if (!m) return Failure("dag "_w + std::to_string(*d) + ": en måltid utan \"number\" 1-4"_w);
      for (const Json& row : meal.value("rows", Json::array())) {
        const std::string where = "dag " + std::to_string(*d) + ", " + kMealNames[*m - 1] + ": ";
        // A row without "row" gives 0, meaning the first empty row. A "row" outside 1-29, or not
        // an integer, is refused.
        const auto r = row.contains("row") ? whole(row["row"], kFirstFoodRow, kLastFoodRow) : 0;
        if (!r) return Failure(where + "\"row\" ska vara 1-29"_w);
        if (!row.contains("code") || !row["code"].is_string() || !row.contains("grams") ||
            !row["grams"].is_number()) {
          return Failure(where + "en rad behöver \"code\" och \"grams\""_w);
        }
        // The food is placed without grams. Its unit is set next, then its grams, then its price.
        auto cell =
            PutFood(s, *d - 1, *m - 1, *r, FromUtf8Chars(row["code"].get<std::string>()), -1.0);
        // The import stops at the first bad row. Earlier rows are already in the session, but
        // RunPlan fails before saving, so nothing is written.
        if (!cell) return Failure(where + cell.error());
        if (row.contains("unit") && row["unit"].is_string() && row.contains("unitGrams") &&
            row["unitGrams"].is_number()) {
          s.Doc.SetUnit(*cell, FromUtf8Chars(row["unit"].get<std::string>()),
                        row["unitGrams"].get<float>());
        }
        if (Status set = s.Doc.SetGrams(*cell, row["grams"].get<double>()); !set) {
          return Failure(where + set.error());
        }
        if (row.contains("pricePerKg") && row["pricePerKg"].is_number()) {
          if (Status set = s.Doc.SetPrice(*cell, row["pricePerKg"].get<double>()); !set) {
            return Failure(where + set.error());
          }
        }
      }
    }
  }
  return {};
}

// Saves the calculation as "Spara" does; false, after its messages, when a file was not
// written.
bool Save(StartedSession& started, const std::filesystem::path& file) {
  Session& s = started.session();
  // Any message raised while saving counts as failure, even when the save call itself returned
  // true.
  const std::size_t before = started.dialogs().messages.size();
  const bool saved = file.empty() ? SaveToCurrentFile(s) : SaveCalculationAs(s, file);
  started.FlushMessages();
  return saved && started.dialogs().messages.size() == before;
}

int RunPlan(const GlobalOptions& options, const PlanArgs& a) {
  const std::string& act = a.action;
  // "new" and "import" create a file. These two, plus add, remove and set-grams, change it and
  // take the lock. "show" and "export" only read.
  const bool creates = act == "new" || act == "import";
  const bool changes = creates || act == "add" || act == "remove" || act == "set-grams";
  const bool needsRow = act == "remove" || act == "set-grams";
  // Every usage check is thrown before the lock is taken or any file is touched. RunCommandLine
  // prints it as a refusal with exit code 2.
  if ((act == "add" || needsRow) && (a.day == 0 || a.meal == 0)) {
    throw UsageError("plan " + act + " behöver --day och --meal");
  }
  if (needsRow && a.row == 0) throw UsageError("plan " + act + " behöver --row");
  if (act == "add" && a.food.empty()) throw UsageError("plan add behöver --food");
  if (act == "set-grams" && a.grams < 0.0) throw UsageError("plan set-grams behöver --grams");
  if (act == "import" && a.from.empty()) throw UsageError("plan import behöver FRÅN.json");
  // The FRÅN.json positional is accepted only for import. For any other action it is refused as an
  // unexpected argument.
  if (act != "import" && !a.from.empty()) {
    throw UsageError("oväntat argument '" + a.from + "'");
  }

  const std::filesystem::path file = a.calc.file;
  std::unique_ptr<WorkingDirectoryLock> lock;
  if (changes) {
    lock = LockForWriting(options.workdir, "plan " + act);
    if (!lock) return 1;
  }
  auto start = StartedSession::Start(options);
  if (!start) return Fail(start.error());
  auto& started = *start;
  Session& s = started->session();

  if (creates) {
    std::error_code ec;
    // An existing file is never overwritten. With the error_code form, a path whose state cannot
    // be read counts as not existing.
    if (std::filesystem::exists(file, ec)) {
      return Fail(FromUtf8Chars(file.string()) + " finns redan; plan "_w + act +
                  " skriver inte över en beräkning.");
    }
    // A --norm of 0 keeps the session's norm. A missing norm number fails after the session's
    // messages are flushed.
    if (a.norm != 0 && !ChooseStandardNorm(s, a.norm)) {
      started->FlushMessages();
      return Fail("det finns ingen norm nr "_w + std::to_string(a.norm));
    }
    if (act == "import") {
      std::ifstream in(std::filesystem::path(a.from), std::ios::binary);
      // The file is read whole, in binary mode, before any parsing.
      if (!in) return Fail("kan inte läsa "_w + FromUtf8Chars(a.from) + ": " + SystemReason(errno));
      std::ostringstream text;
      text << in.rdbuf();
      if (Status imported = ImportPlan(s, text.str()); !imported) {
        return Fail(FromUtf8Chars(a.from) + ": " + imported.error());
      }
    }
    // "new" saves the fresh, empty plan under the given file name.
    return Save(*started, file) ? 0 : 1;
  }

  if (!started->LoadCalculation(a.calc)) return 1;
  if (act == "show" || act == "export") {
    // "export" always writes JSON; "show" does so only with --json.
    if (a.json || act == "export") {
      return WriteOutput(PlanJson(s).dump(-1, ' ', false, Json::error_handler_t::replace) + "\n",
                         kStandardOutput);
    }
    return WriteLines(PlanLines(s), kStandardOutput);
  }
  if (act == "add") {
    auto cell = PutFood(s, a.day - 1, a.meal - 1, a.row, FromUtf8Chars(a.food), a.grams);
    if (!cell) return Fail(cell.error());
    // An empty path saves to the calculation's current file, the one just loaded.
    if (!Save(*started, {})) return 1;
    // The row it went into, for the script's next step.
    std::cout << cell->Row << "\n";
    return 0;
  }
  // Both remove and set-grams need the named row to hold a food.
  auto cell = FilledRow(s, a);
  if (!cell) return Fail(cell.error());
  if (act == "remove") {
    s.Doc.RemoveRow(*cell);
  } else if (Status set = s.Doc.SetGrams(*cell, a.grams); !set) {
    return Fail(Where(*cell) + ": " + set.error());
  }
  return Save(*started, {}) ? 0 : 1;
}

}  // namespace

Run DeclarePlan(CLI::App& command) {
  auto args = std::make_shared<PlanArgs>();
  command
      .add_option("ÅTGÄRD", args->action,
                  "new, add, remove, set-grams, show, export eller import (se man-sidan)")
      ->required()
      ->check(OneOf({"new", "add", "remove", "set-grams", "show", "export", "import"}));
  AddCalculationArg(command, args->calc);
  command.add_option("FRÅN.json", args->from, "import: planen att läsa, som export skriver den");
  command.add_option("--day", args->day, "dagen")
      ->option_text("1-7")
      ->transform(WholeNumber(1, kDays));
  command.add_option("--meal", args->meal, "måltiden, 1 är frukost")
      ->option_text("1-4")
      ->transform(WholeNumber(1, kMeals));
  command.add_option("--row", args->row, "raden i måltiden (add: standard den första tomma)")
      ->option_text("1-29")
      ->transform(WholeNumber(kFirstFoodRow, kLastFoodRow));
  command.add_option("--food", args->food, "add: livsmedlets nummer")->option_text("NR");
  command.add_option("--grams", args->grams, "gram (add: standard en enhet)")
      ->option_text("G")
      ->check(Accepting(
          [](std::string& v) {
            // A number outside 0 to kMaxRowGrams is refused. An accepted value is rewritten with
            // std::to_string, so "2.5" becomes "2.500000" for the option to read.
            const auto g = ParseTypedNumber(v);
            if (!g || *g < 0.0 || *g > kMaxRowGrams) return false;
            v = std::to_string(*g);
            return true;
          },
          "ett tal från 0 till 100000"));
  command.add_option("--norm", args->norm, "new, import: normtabellens rad nr")
      ->option_text("NR")
      ->transform(WholeNumber(1, 9999));
  command.add_flag("--json", args->json, "show: som JSON, som export");
  return [args](const GlobalOptions& options) { return RunPlan(options, *args); };
}

}  // namespace nv::cli
