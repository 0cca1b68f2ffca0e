#pragma once
// A small working directory for tests: food tables, norms table, nutrient catalogue and a
// session started in it, with scripted dialogs.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChangeLog.h"
#include "TestSupport.h"
#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/catalogue/TableSchema.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/text/Numbers.h"

namespace nv::test {

struct FoodRow {
  std::string code, name, grupp1, grupp2, unit;
  std::string portion;                                        // grams of the standard unit, as text
  std::string price;                                          // kgpris text
  std::map<int, double> nutrients;                            // by nutrient number
  std::vector<std::pair<std::string, std::string>> altUnits;  // name, grams
};

inline RowTexts FoodTexts(const FoodRow& f) {
  const TableDef def = FoodTableDef("nvbase100");
  RowTexts row(def.fields.size());
  row[0] = f.code;
  row[1] = f.name;
  row[2] = f.portion;
  row[3] = f.unit;
  row[4] = f.grupp1;
  row[5] = f.grupp2;
  row[6] = f.price;
  for (const auto& [n, v] : f.nutrients) row[static_cast<std::size_t>(n - 1)] = FloatText(v);
  for (std::size_t k = 0; k < f.altUnits.size() && k < 4; ++k) {
    row[65 + 2 * k] = f.altUnits[k].second;
    row[66 + 2 * k] = f.altUnits[k].first;
  }
  return row;
}

struct NormRow {
  int nr;
  std::string name;
  std::map<int, double> values;  // by nutrient number; others 0
};

// The catalogue used by the fixtures: every nutrient "Nnn g" with one decimal, energy
// without decimals.
inline std::string FixtureCatalogue() {
  std::string s = "* fixture catalogue\r\n";
  s += "15 Energi kJ,0\r\n16 Energi kcal,0\r\n19 Protein g,1\r\n20 Fett g,1\r\n";
  s += "21 Kolhydr g,1\r\n38 Natrium mg,0\r\n49 Alkohol g,1\r\n";
  for (int n = 15; n <= 65; ++n) {
    if (n == 15 || n == 16 || n == 19 || n == 20 || n == 21 || n == 38 || n == 49) continue;
    s += std::to_string(n) + " N" + std::to_string(n) + " mg,1\r\n";
  }
  return s;
}

// A small activity catalogue: titles, then activities with their BMR factors.
inline std::string FixtureActivities() {
  return "Aktivitet\r\nBMR-faktor\r\nSova\r\n1,0\r\nCykla\r\n4.0\r\nG\xE5\r\n3.2\r\n"
         "Arbete vid dator\r\n1.5\r\n";
}

class Fixture {
 public:
  TempDir dir;
  ScriptedDialogs dialogs;
  std::unique_ptr<Session> session;
  // What the session told its views since the start; after the session, so that it stops
  // listening before the session goes.
  ChangeLog notices;

  void WriteFoods(const std::vector<FoodRow>& foods, const std::string& table = "nvbase100") {
    std::vector<RowTexts> rows;
    for (const auto& f : foods) rows.push_back(FoodTexts(f));
    auto created = TableStore::Create(dir.path(), FoodTableDef(table), rows);
    if (!created) throw std::runtime_error(created.error());
  }

  void WriteNorms(const std::vector<NormRow>& norms) {
    const TableDef def = NormsTableDef();
    std::vector<RowTexts> rows;
    for (const auto& n : norms) {
      RowTexts row(def.fields.size());
      row[0] = std::to_string(n.nr);
      row[1] = n.name;
      for (const auto& [k, v] : n.values) row[static_cast<std::size_t>(k - 1)] = FloatText(v);
      rows.push_back(row);
    }
    auto created = TableStore::Create(dir.path(), def, rows);
    if (!created) throw std::runtime_error(created.error());
  }

  // Writes whatever is still missing of a minimal working directory and starts a session.
  Status Start() {
    namespace fs = std::filesystem;
    if (!fs::exists(dir / "nvbase100.db")) WriteFoods({});
    if (!fs::exists(dir / "nvbase2005.db")) WriteFoods({}, "nvbase2005");
    if (!fs::exists(dir / "normer.db"))
      WriteNorms({{12, "Kvinna 15-18 \xE5r", {{15, 9200}, {16, 2199}}}});
    if (!fs::exists(dir / "nvnamn.txt")) WriteFile(dir / "nvnamn.txt", FixtureCatalogue());
    if (!fs::exists(dir / "nvval.txt")) WriteFile(dir / "nvval.txt", "");
    if (!fs::exists(dir / "aktiv.txt")) WriteFile(dir / "aktiv.txt", FixtureActivities());
    if (!fs::exists(dir / "info.txt")) WriteFile(dir / "info.txt", "");
    auto opened = OpenSession(dialogs, dir.path());
    if (!opened) return Failure(opened.error());
    notices.Attach(**opened);  // leaves a session started before while it is still there
    session = std::move(*opened);
    session->DecimalSeparator = ',';
    session->Today = [] { return std::string("2026-12-12"); };
    return {};
  }

  Session& s() { return *session; }
};

}  // namespace nv::test
