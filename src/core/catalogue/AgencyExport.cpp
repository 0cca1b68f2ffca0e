#include "core/catalogue/AgencyExport.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "core/catalogue/NutrientCatalogue.h"
#include "core/catalogue/SaneValues.h"
#include "core/catalogue/TableSchema.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

const std::array<std::string_view, 51>& AgencyNutrientColumns() {
  static const std::array<std::string_view, 51> columns = {
      "Energi (kJ)",                        // 15
      "Energi (kcal)",                      // 16
      "Vatten (g)",                         // 17
      "Aska (g)",                           // 18
      "Protein (g)",                        // 19
      "Fett, totalt (g)",                   // 20
      "Kolhydrater, tillgängliga (g)",      // 21
      "Retinol (µg)",                       // 22
      "Betakaroten/β-Karoten (µg)",         // 23
      "Vitamin A (RE/µg)",                  // 24
      "Vitamin D (µg)",                     // 25
      "Vitamin E (mg)",                     // 26
      "Tiamin (mg)",                        // 27
      "Vitamin C (mg)",                     // 28
      "Riboflavin (mg)",                    // 29
      "Niacin (mg)",                        // 30
      "Niacinekvivalenter (NE/mg)",         // 31
      "Vitamin B6 (mg)",                    // 32
      "Vitamin B12 (µg)",                   // 33
      "Kalcium, Ca (mg)",                   // 34
      "Fosfor, P (mg)",                     // 35
      "Järn, Fe (mg)",                      // 36
      "Magnesium, Mg (mg)",                 // 37
      "Natrium, Na (mg)",                   // 38
      "Kalium, K (mg)",                     // 39
      "Zink, Zn (mg)",                      // 40
      "Summa mättade fettsyror (g)",        // 41
      "Summa enkelomättade fettsyror (g)",  // 42
      "Summa fleromättade fettsyror (g)",   // 43
      "Kolesterol (mg)",                    // 44
      "Monosackarider (g)",                 // 45
      "Disackarider (g)",                   // 46
      "",                                   // 47 sucrose: not in the export
      "Fibrer (g)",                         // 48
      "Alkohol (g)",                        // 49
      "Fettsyra 4:0-10:0 (g)",              // 50
      "Laurinsyra C12:0 (g)",               // 51
      "Myristinsyra C14:0 (g)",             // 52
      "Palmitinsyra C16:0 (g)",             // 53
      "Stearinsyra C18:0 (g)",              // 54
      "Arakidinsyra C20:0 (g)",             // 55
      "Palmitoljesyra C16:1 (g)",           // 56
      "Oljesyra C18:1 (g)",                 // 57
      "Linolsyra C18:2 (g)",                // 58
      "Linolensyra C18:3 (g)",              // 59
      "Arakidonsyra C20:4 (g)",             // 60
      "EPA (C20:5) (g)",                    // 61
      "DPA (C22:5) (g)",                    // 62
      "DHA (C22:6) (g)",                    // 63
      "Folat (µg)",                         // 64
      "Selen, Se (µg)",                     // 65
  };
  return columns;
}

bool IsNumericCode(std::string_view code) {
  if (code.empty()) return false;
  for (char c : code) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::vector<RowTexts> ReserveRows() {
  const std::size_t width = FoodTableDef("nvbase100").fields.size();
  std::vector<RowTexts> rows;
  for (int i = 1; i <= 100; ++i) {
    RowTexts row(width);
    char code[8];
    std::snprintf(code, sizeof code, "R%03d", i);
    row[0] = code;
    row[1] = "RESERV";
    rows.push_back(std::move(row));
  }
  return rows;
}

namespace {

constexpr std::size_t kHeaderSearchRows = 10;

int ColumnOf(const std::vector<std::string>& header, std::string_view name) {
  const std::string key = HeaderKey(name);
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (HeaderKey(header[i]) == key) return static_cast<int>(i);
  }
  return -1;
}

// A cell or a column name of the export, quoted for a message.
std::string Quoted(std::string_view utf8) {
  return "\"" + FromUtf8Chars(utf8) + "\"";
}

std::string OutOfRange(std::string_view cell, double max) {
  return Quoted(cell) + " ligger utanför 0 till "_w + FloatText(max) + " per 100 g";
}

}  // namespace

Result<ExportFoods> FoodRowsFromExport(const CellTable& cells, const FoodGrouping& grouping,
                                       std::string_view fileName) {
  ExportFoods out;
  const std::string file(fileName);
  auto fail = [&](std::string why) -> Result<ExportFoods> { return Failure(file + ": " + why); };
  auto at = [&](std::size_t r, std::string_view column) {
    return "rad " + std::to_string(cells.rowNumbers[r]) + ", kolumn " + Quoted(column) + ": ";
  };

  // The header row.
  std::size_t header = cells.rows.size();
  for (std::size_t r = 0; r < cells.rows.size() && r < kHeaderSearchRows; ++r) {
    if (ColumnOf(cells.rows[r], kAgencyCodeColumn) >= 0) {
      header = r;
      break;
    }
  }
  if (header == cells.rows.size()) {
    return fail("inte en export av livsmedelsdatabasen: ingen rubrikrad med kolumnen " +
                Quoted(kAgencyCodeColumn));
  }
  const auto& head = cells.rows[header];
  const int nameCol = ColumnOf(head, kAgencyNameColumn);
  const int codeCol = ColumnOf(head, kAgencyCodeColumn);
  const int groupCol = ColumnOf(head, kAgencyGroupColumn);
  const int wasteCol = ColumnOf(head, kAgencyWasteColumn);
  std::array<int, 51> nutrientCol{};
  std::string missing;
  auto need = [&](int col, std::string_view name) {
    if (col < 0) missing += (missing.empty() ? "" : ", ") + Quoted(name);
  };
  need(nameCol, kAgencyNameColumn);
  need(groupCol, kAgencyGroupColumn);
  const auto& columns = AgencyNutrientColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    nutrientCol[i] = columns[i].empty() ? -1 : ColumnOf(head, columns[i]);
    if (!columns[i].empty()) need(nutrientCol[i], columns[i]);
  }
  std::array<int, kExtraCount> extraCol{};
  for (std::size_t i = 0; i < extraCol.size(); ++i) {
    const std::string_view name = ExtraColumns()[i].agencyColumn;
    extraCol[i] = ColumnOf(head, name);
    if (extraCol[i] < 0) out.missingExtras.push_back(name);
  }
  if (!missing.empty()) {
    return fail("rad " + std::to_string(cells.rowNumbers[header]) +
                ": kolumner saknas: " + missing);
  }

  const std::size_t width = FoodTableDef("nvbase100").fields.size();
  const std::size_t extrasWidth = ExtrasTableDef().fields.size();
  std::unordered_map<std::string, std::size_t> rowOfCode;
  for (std::size_t r = header + 1; r < cells.rows.size(); ++r) {
    bool empty = true;
    for (const auto& c : cells.rows[r]) empty = empty && Trimmed(c).empty();
    if (empty) continue;

    RowTexts row(width);
    const std::string_view codeCell = Trimmed(cells.Cell(r, static_cast<std::size_t>(codeCol)));
    const auto code = CellNumber(codeCell);
    if (!code || *code < 1 || *code >= 1e12 || std::floor(*code) != *code) {
      return fail(at(r, kAgencyCodeColumn) + Quoted(codeCell) + " är inte ett livsmedelsnummer"_w);
    }
    row[0] = std::to_string(static_cast<long long>(*code));
    if (auto [it, fresh] = rowOfCode.emplace(row[0], cells.rowNumbers[r]); !fresh) {
      return fail(at(r, kAgencyCodeColumn) + "livsmedelsnummer " + row[0] +
                  " finns också på rad "_w + std::to_string(it->second));
    }
    const std::string_view name = Trimmed(cells.Cell(r, static_cast<std::size_t>(nameCol)));
    if (name.empty()) return fail(at(r, kAgencyNameColumn) + "livsmedlet saknar namn");
    row[1] = FromUtf8Chars(name);
    const std::string_view group = Trimmed(cells.Cell(r, static_cast<std::size_t>(groupCol)));
    row[4] = FromUtf8Chars(group);

    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (nutrientCol[i] < 0) continue;
      const std::string_view cell =
          Trimmed(cells.Cell(r, static_cast<std::size_t>(nutrientCol[i])));
      if (cell.empty()) continue;  // no value: stays empty, reads as 0
      const auto value = CellNumber(cell);
      if (!value) return fail(at(r, columns[i]) + Quoted(cell) + " är inte ett tal"_w);
      const double max = MaxPer100g(kFirstNutrient + static_cast<int>(i));
      if (!InRange(*value, max)) return fail(at(r, columns[i]) + OutOfRange(cell, max));
      row[14 + i] = std::string(cell);
    }
    RowTexts extras(extrasWidth);
    extras[0] = row[0];
    for (std::size_t i = 0; i < extraCol.size(); ++i) {
      if (extraCol[i] < 0) continue;
      const std::string_view cell = Trimmed(cells.Cell(r, static_cast<std::size_t>(extraCol[i])));
      if (cell.empty()) continue;  // unknown, never 0
      const std::string_view column = ExtraColumns()[i].agencyColumn;
      const auto value = CellNumber(cell);
      if (!value) return fail(at(r, column) + Quoted(cell) + " är inte ett tal"_w);
      const double max = ExtraColumns()[i].maxPer100g;
      if (!InRange(*value, max)) return fail(at(r, column) + OutOfRange(cell, max));
      extras[1 + i] = std::string(cell);
    }
    if (wasteCol >= 0) {
      const std::string_view cell = Trimmed(cells.Cell(r, static_cast<std::size_t>(wasteCol)));
      const auto value = CellNumber(cell);
      if (!cell.empty() && !value) {
        return fail(at(r, kAgencyWasteColumn) + Quoted(cell) + " är inte ett tal"_w);
      }
      row[13] = std::string(cell);
    }

    const auto choice = grouping.For(row[1], group);
    if (!choice.knownGroup) {
      bool listed = false;
      for (const auto& g : out.unknownGroups) listed = listed || g == row[4];
      if (!listed) out.unknownGroups.push_back(row[4]);
    }
    row[5] = *choice.grupp2;
    row[3] = choice.units->enhet;
    row[2] = choice.units->portionsstorlek;
    for (std::size_t k = 0; k < 4; ++k) {
      row[65 + 2 * k] = choice.units->altGrams[k];
      row[66 + 2 * k] = choice.units->altUnits[k];
    }
    out.rows.push_back(std::move(row));
    out.extras.push_back(std::move(extras));
  }
  if (out.rows.empty()) return fail("inga livsmedel under rubrikraden");
  return out;
}

}  // namespace nv
