// nutrival-cli totals: loads a saved calculation as "Hämta beräkning" does and prints the
// day sums and the period average against the requirement, as a table or as JSON.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Cli.h"
#include "cli/JsonOutput.h"
#include "cli/StartedSession.h"
#include "core/analysis/ChartViews.h"
#include "core/app/CalculationCommands.h"
#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {
using namespace nv::literals;
namespace {

// The layout's version: 2 named the nutrients, days and meals and rounded the numbers.
constexpr int kJsonVersion = 2;

Json Values(const NutrientValues& values) {
  Json a = Json::array();
  for (float v : values) a.push_back(JsonNumber(v));
  return a;
}

// Every value list holds the 51 nutrients in this order.
Json NutrientsJson(const NutrientCatalogue& catalogue) {
  Json a = Json::array();
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    const TNutrientInfo& info = catalogue[n];
    a.push_back(Json{{"number", n},
                     {"name", Utf8Chars(info.ShortName)},
                     {"unit", Utf8Chars(info.Unit)},
                     {"decimals", info.Decimals}});
  }
  return a;
}

Json Energy(const TEnergyShares& e) {
  return Json{{"protein", JsonNumber(e.Protein)},
              {"fat", JsonNumber(e.Fat)},
              {"carbohydrate", JsonNumber(e.Carbohydrate)},
              {"alcohol", JsonNumber(e.Alcohol)}};
}

// How complete each of the 51 sums is: the foods of the sum, and per nutrient the foods
// without a value and their grams.
Json CompletenessJson(const TCompleteness& c) {
  Json missingFoods = Json::array();
  for (std::uint16_t n : c.MissingFoods) missingFoods.push_back(n);
  return Json{{"foods", c.Foods},
              {"grams", JsonNumber(c.Grams)},
              {"missingFoods", std::move(missingFoods)},
              {"missingGrams", Values(c.MissingGrams)}};
}

// The nutrients the food table has no value for, by slot: true where unknown.
Json UnknownJson(const TMealRow& row) {
  Json a = Json::array();
  for (std::size_t i = 0; i < kNutrientCount; ++i) a.push_back(row.Unknown[i]);
  return a;
}

Json TotalsJson(const Session& s) {
  const TNutrientTotals& t = s.Analysis.Totals();
  Json out;
  out["format"] = "nutrival-totals";
  out["version"] = kJsonVersion;
  out["nutrients"] = NutrientsJson(s.Ref.Catalogue);
  const TCurrentNorm& norm = s.Person.Norm();
  // Beside each requirement what it is: a need to reach or an upper limit to stay under.
  Json kinds = Json::array();
  for (bool limit : norm.Limit) kinds.push_back(limit ? "limit" : "need");
  out["norm"] = Json{{"kind", Utf8Chars(norm.NormKind)},
                     {"person", Utf8Chars(norm.PersonText)},
                     {"requirement", Values(norm.Requirement)},
                     {"requirementKinds", std::move(kinds)}};
  Json days = Json::array();
  for (int d = 0; d < kDays; ++d) {
    Json meals = Json::array();
    for (int m = 0; m < kMeals; ++m) {
      Json rows = Json::array();
      for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
        const TMealRow& row = s.Doc.Plan().Row(d, m, r);
        if (IsEmptyRow(row)) continue;
        Json shown = RowJson(r, row);
        shown["percent"] = Values(t.RowPercent[d][m][r]);
        shown["unknown"] = UnknownJson(row);
        rows.push_back(std::move(shown));
      }
      meals.push_back(Json{{"number", m + 1},
                           {"name", Utf8Chars(kMealNames[m])},
                           {"price", JsonNumber(t.MealPrice[d][m])},
                           {"sum", Values(t.MealSum[d][m])},
                           {"percent", Values(t.MealPercent[d][m])},
                           {"energy", Energy(t.MealEnergy[d][m])},
                           {"completeness", CompletenessJson(t.MealCompleteness[d][m])},
                           {"rows", std::move(rows)}});
    }
    // "caption" is the day selector's text, kept for scripts of the first layout.
    days.push_back(Json{{"number", d + 1},
                        {"name", "Dag " + std::to_string(d + 1)},
                        {"caption", DayCaption(s.Analysis, d)},
                        {"price", JsonNumber(t.DayPrice[d])},
                        {"sum", Values(t.DaySum[d])},
                        {"percent", Values(t.DayPercent[d])},
                        {"energy", Energy(t.DayEnergy[d])},
                        {"completeness", CompletenessJson(t.DayCompleteness[d])},
                        {"meals", std::move(meals)}});
  }
  out["days"] = std::move(days);
  out["period"] = Json{{"countedDays", t.CountedDays},
                       {"average", Values(t.PeriodAverage)},
                       {"percent", Values(t.PeriodPercent)},
                       {"energy", Energy(t.PeriodEnergy)},
                       {"totalPrice", JsonNumber(t.TotalPrice)},
                       {"averageDayPrice", JsonNumber(t.AverageDayPrice)},
                       {"completeness", CompletenessJson(t.PeriodCompleteness)}};
  return out;
}

// The readable table: one line of amounts and one of percentages per selected nutrient,
// a column per day and one for the period average.
void PrintTable(const Session& s, const std::filesystem::path& file, std::ostream& out) {
  const TNutrientTotals& t = s.Analysis.Totals();
  constexpr int kLabel = 16;
  constexpr int kColumn = 10;
  auto line = [&out](const std::string& cp1252) { out << Utf8Chars(cp1252) << "\n"; };

  line("Beräkning: "_w + FromUtf8(file.u8string()));
  line("Norm (" + s.Person.Norm().NormKind + "): " + s.Person.Norm().PersonText);
  line("");
  std::string head = PadRight("", kLabel);
  for (int d = 0; d < kDays; ++d) head += PadLeft(DayCaption(s.Analysis, d), kColumn);
  line(head + PadLeft("Medel", kColumn));
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    if (!s.Person.Selection().Selected[n]) continue;
    const TNutrientInfo& info = s.Ref.Catalogue[n];
    const int slot = Slot(n);
    std::string amounts = PadRight(info.LabelName, kLabel);
    std::string percents = PadRight("  % av behovet", kLabel);
    for (int d = 0; d < kDays; ++d) {
      amounts += Fixed(t.DaySum[d][slot], kColumn, info.Decimals);
      percents += Fixed(t.DayPercent[d][slot], kColumn, 0);
    }
    line(amounts + Fixed(t.PeriodAverage[slot], kColumn, info.Decimals));
    line(percents + Fixed(t.PeriodPercent[slot], kColumn, 0));
  }
  std::string prices = PadRight("Pris kr", kLabel);
  for (int d = 0; d < kDays; ++d) prices += Fixed(t.DayPrice[d], kColumn, 2);
  line(prices + Fixed(t.AverageDayPrice, kColumn, 2));
  line("");
  line("Räknade dagar: "_w + std::to_string(t.CountedDays) +
       "   Totalt pris: " + Fixed(t.TotalPrice, 0, 2) + " kr");
}

struct TotalsArgs {
  CalculationArg calc;
  bool json = false;
};

int RunTotals(const GlobalOptions& options, const TotalsArgs& args) {
  const std::filesystem::path file = args.calc.file;
  const bool json = args.json;
  ScriptedDialogs dialogs;
  auto opened = OpenSession(dialogs, options.workdir);
  if (!opened) return Fail(opened.error());
  Session& s = **opened;
  s.DecimalSeparator = options.decimalSeparator;
  if (!options.date.empty()) s.Today = [d = options.date] { return FromUtf8Chars(d); };

  if (!IsLoaded(LoadForCommand(s, dialogs, file, args.calc.currentNorms))) return 1;

  if (json) {
    std::cout << TotalsJson(s).dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
  } else {
    PrintTable(s, file, std::cout);
  }
  return 0;
}

}  // namespace

Run DeclareTotals(CLI::App& command) {
  auto args = std::make_shared<TotalsArgs>();
  AddCalculationArg(command, args->calc);
  command.add_flag("--json", args->json, "allt som JSON i stället för en tabell");
  return [args](const GlobalOptions& options) { return RunTotals(options, *args); };
}

}  // namespace nv::cli
