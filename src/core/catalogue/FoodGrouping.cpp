/*
 * Builds the food grouping from the two bundled CSV tables and answers, for each food, which
 * picture group and household units it gets. FromTables reads the group table first, then the
 * keyword table. It finds columns by header and refuses a missing column, an empty keyword, or a
 * gram cell that is not a number in range. For looks up the food's agency group, falling back to
 * the "Övrigt" row, then tries the keywords in file order. Texts shown to the user are converted
 * to Windows-1252 on reading, while agency group names stay UTF-8 so they match the export.
 */
#include "core/catalogue/FoodGrouping.h"

#include "core/catalogue/SaneValues.h"
#include "core/catalogue/TableStore.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;
namespace {

// Column positions of a table found by header names in its first row.
const std::vector<std::string>& UnitColumnNames() {
  // Unit names and gram amounts alternate, so ReadUnits treats the odd positions as grams.
  static const std::vector<std::string> names = {
      "Enhet", "Portionsstorlek", "Enhet1", "Port1",  "Enhet2",
      "Port2", "Enhet3",          "Port3",  "Enhet4", "Port4"};
  return names;
}

// Reads the unit columns (starting at cols.at[first]) of one row.
Result<FoodUnits> ReadUnits(const CellTable& t, std::size_t row, const HeaderColumns& cols,
                            std::size_t first, std::string_view fileName) {
  const auto& names = UnitColumnNames();
  std::array<std::string, 10> v;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // first is where the unit columns begin in cols.at: 2 in the group table, after Gruppering and
    // Bildgrupp, and 1 in the keyword table, after Nyckelord. Every index is a found column,
    // because FromTables returns on a missing column before reading any row.
    const std::string cell(Trimmed(t.Cell(row, static_cast<std::size_t>(cols.at[first + k]))));
    const bool grams = k % 2 == 1;
    // A text that is not a number is read as -1, so it takes the same refusal path as a number out
    // of range. An empty gram cell is allowed and stays empty.
    if (grams && !cell.empty() && !InRange(CellNumber(cell).value_or(-1), kMaxRowGrams)) {
      return Failure(std::string(fileName) + ": rad " + std::to_string(t.rowNumbers[row]) +
                     ", kolumn \"" + FromUtf8Chars(names[k]) + "\": \"" + FromUtf8Chars(cell) +
                     "\" är inte ett antal gram (0 till 100 000)"_w);
    }
    if (!grams) {
      v[k] = FromUtf8Chars(cell);
    } else if (!cell.empty()) {
      // The gram text is rewritten from the parsed number by FloatText, not copied as typed.
      v[k] = FloatText(*CellNumber(cell));
    }
  }
  FoodUnits units;
  units.enhet = v[0];
  units.portionsstorlek = v[1];
  for (std::size_t k = 0; k < 4; ++k) {
    units.altUnits[k] = v[2 + 2 * k];
    units.altGrams[k] = v[3 + 2 * k];
  }
  return units;
}

bool RowIsEmpty(const std::vector<std::string>& row) {
  for (const auto& c : row) {
    if (!Trimmed(c).empty()) return false;
  }
  return true;
}

}  // namespace

Result<FoodGrouping> FoodGrouping::FromTables(const CellTable& groups, std::string_view groupsName,
                                              const CellTable& units, std::string_view unitsName) {
  auto fail = [](const std::string& why) -> Result<FoodGrouping> { return Failure(why); };
  FoodGrouping g;
  // These defaults apply when the group table has no "Övrigt" row.
  g.fallback_.grupp2 = "Övrigt"_w;
  g.fallback_.units.enhet = "port";
  g.fallback_.units.portionsstorlek = "100";

  std::vector<std::string> names = {"Gruppering", "Bildgrupp"};
  names.insert(names.end(), UnitColumnNames().begin(), UnitColumnNames().end());
  const HeaderColumns gc = FindColumns(groups, names);
  if (!gc.missing.empty())
    return fail(std::string(groupsName) + ": rad 1: kolumner saknas: " + gc.missing);
  // Row 0 is the header. Blank rows are skipped without disturbing rowNumbers, so messages still
  // name the file's own row.
  for (std::size_t r = 1; r < groups.rows.size(); ++r) {
    if (RowIsEmpty(groups.rows[r])) continue;
    GroupRow row;
    row.agencyGroup = std::string(Trimmed(groups.Cell(r, static_cast<std::size_t>(gc.at[0]))));
    row.grupp2 = FromUtf8Chars(Trimmed(groups.Cell(r, static_cast<std::size_t>(gc.at[1]))));
    auto read = ReadUnits(groups, r, gc, 2, groupsName);
    if (!read) return fail(read.error());
    row.units = std::move(*read);
    // A row named "Övrigt" is copied into the fallback; if several rows carry that name, the last
    // one wins.
    if (row.agencyGroup == "Övrigt") g.fallback_ = row;
    g.groups_.push_back(std::move(row));
  }

  names = {"Nyckelord"};
  names.insert(names.end(), UnitColumnNames().begin(), UnitColumnNames().end());
  const HeaderColumns uc = FindColumns(units, names);
  if (!uc.missing.empty())
    return fail(std::string(unitsName) + ": rad 1: kolumner saknas: " + uc.missing);
  for (std::size_t r = 1; r < units.rows.size(); ++r) {
    if (RowIsEmpty(units.rows[r])) continue;
    // Keywords are stored upper-cased in Windows-1252 so that For can compare them with the
    // upper-cased name.
    const std::string keyword =
        UpperSwedish(FromUtf8Chars(Trimmed(units.Cell(r, static_cast<std::size_t>(uc.at[0])))));
    if (keyword.empty()) {
      return fail(std::string(unitsName) + ": rad " + std::to_string(units.rowNumbers[r]) +
                  ", kolumn \"Nyckelord\": nyckelordet är tomt"_w);
    }
    auto read = ReadUnits(units, r, uc, 1, unitsName);
    if (!read) return fail(read.error());
    g.keywords_.emplace_back(keyword, std::move(*read));
  }
  return g;
}

Result<FoodGrouping> FoodGrouping::Load(const std::filesystem::path& dir) {
  const auto groups = ReadCsvFile(dir / "food-groups.csv");
  // Read errors name the full path, while the messages from FromTables name only the bare file
  // name.
  if (!groups) return Failure(PathText(dir / "food-groups.csv") + ": " + groups.error());
  const auto units = ReadCsvFile(dir / "food-units.csv");
  if (!units) return Failure(PathText(dir / "food-units.csv") + ": " + units.error());
  return FromTables(*groups, "food-groups.csv", *units, "food-units.csv");
}

FoodGrouping::Choice FoodGrouping::For(std::string_view name, std::string_view agencyGroup) const {
  // The returned pointers point into this object, so they stay valid only while it lives
  // unchanged.
  const GroupRow* group = &fallback_;
  bool known = false;
  const std::string_view wanted = Trimmed(agencyGroup);
  // The first group row with the trimmed group name wins. An unmatched group keeps the fallback,
  // with knownGroup false.
  for (const auto& row : groups_) {
    if (row.agencyGroup == wanted) {
      group = &row;
      known = true;
      break;
    }
  }
  const std::string upperName = UpperSwedish(name);
  // Keyword rows are tried in file order, and the first whose keyword occurs in the name decides
  // the units. The picture group stays the group row's.
  for (const auto& [keyword, units] : keywords_) {
    if (Occurs(keyword, upperName)) return {&group->grupp2, &units, known};
  }
  return {&group->grupp2, &group->units, known};
}

}  // namespace nv
