#pragma once
// The composed report as the report engine reads it: a table of text lines, each with the
// title of its section, plus the energy distributions for the section footers' pies. Row 0
// holds the column headings by which the engine finds its fields. Beside its text a line
// may carry its pieces as cells, which the workbook writes so that its numbers can be summed
// and sorted.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/analysis/NutrientTotals.h"

namespace nv {

// One piece of a report line in a spreadsheet's terms: a text, or a number with what it
// counts and the decimals the line prints it with (never the separator).
// A label is a text among numbers (a heading over them, a name before one, "-" for one not
// known), which lines up with them on the right.
struct ReportCell {
  enum class Kind { Empty, Text, Label, Number, Percent, Kronor };
  Kind Kind = Kind::Empty;
  std::string Text;    // of a text or a label
  double Value = 0.0;  // a number, a per cent (24 for 24 %) or kronor, as computed
  int Decimals = 0;    // of a number; 0 for per cent, 2 for kronor

  bool IsText() const { return Kind == Kind::Text || Kind == Kind::Label; }
  // The value as the line prints it, rounded to its decimals, so that a sum in the sheet
  // adds what the page shows. Rounded when asked: the report's text rounds its own numbers,
  // and rounding each one twice would double the cost of composing.
  double Shown() const;
  // Equal as printed.
  bool operator==(const ReportCell& other) const;
};
// A line's cells from the sheet's first column on; an empty cell leaves its column blank.
using ReportCells = std::vector<ReportCell>;

// The columns of the report's tables of values: the lead (the food's or the sum's name,
// the count in its unit, the unit, the grams, the price and the price per kilogram), then
// the selected nutrients in the order of the printed columns. A bar line's pieces take the
// first five: name, amount, unit, percentage and reference.
namespace report_column {
inline constexpr std::size_t kLabel = 0, kCount = 1, kUnit = 2, kGrams = 3, kKronor = 4, kPerKg = 5,
                             kNutrients = 6;
inline constexpr std::size_t kBarName = 0, kBarAmount = 1, kBarUnit = 2, kBarPercent = 3,
                             kBarReference = 4;
}  // namespace report_column

ReportCell TextCell(std::string text);
ReportCell LabelCell(std::string text);
ReportCell NumberCell(double value, int decimals);
ReportCell PercentCell(double percent);
ReportCell KronorCell(double kronor);

// Two text columns, del1 (the line) and del2 (its section title). The table starts with
// 3000 rows (row 0 and 2999 report lines) and grows when a long report needs more, so no
// line of a report is ever lost.
class ReportLines {
 public:
  static constexpr int kColumns = 2;
  static constexpr int kInitialRows = 3000;

  ReportLines();

  int RowCount() const { return static_cast<int>(rows_.size()); }
  // The cell text; empty for a row or column outside the table.
  const std::string& Cell(int column, int row) const;
  // Writes a cell; the table grows to hold the row. Negative positions are ignored.
  void SetCell(int column, int row, std::string text);
  // The pieces of a row's line; none for a line that is only its text.
  const ReportCells& Cells(int row) const;
  void SetCells(int row, ReportCells cells);
  // Empties both cells of every row from row to the table's last row.
  void ClearFrom(int row);
  // Writes the column headings "del1" and "del2" into row 0.
  void WriteHeadings();

 private:
  void Grow(int row);  // makes room for the row and counts it as used

  struct Row {
    std::array<std::string, kColumns> Fields;
    ReportCells Cells;
  };
  std::vector<Row> rows_;
  int used_ = 1;  // rows at and beyond this one are empty
};

// Everything a print run composes, living as long as the report window.
struct ReportState {
  ReportLines Lines;
  std::int32_t NextReportRow = 1;  // where the next line goes
  bool FirstTitlePending = true;
  std::string FirstSectionTitle;
  std::vector<TEnergyShares> EnergyPieList;    // one entry per section with a summary
  std::vector<std::string> EnergyPieSections;  // the section title of each entry

  // The start of a print run: counter to 1, title pending, no pie entries.
  void StartRun();
  // Records of the composed report: 0 .. RecordCount() - 1 (record 0 is always empty).
  int RecordCount() const { return NextReportRow; }
};

// The pie entry for the footer of a section, read in order from position. A section
// whose summary was skipped has no entry: it gets an empty pie (zero shares) and leaves
// the entry to its own section, so no footer shows another section's pie.
TEnergyShares TakePieEntry(const ReportState& state, std::size_t& position,
                           std::string_view sectionTitle);

// The report as plain text, as the engine's records print it: before the first record of
// each section a line "== <section title> ==", then each record's line. Record 0 has no
// title of its own and joins the first section.
std::vector<std::string> ReportListing(const ReportState& state);

// The declared data type of a report field.
enum class ReportFieldType { Text, Integer, LongInteger, Double, Other };

// A field value for the report engine: empty, a text, a whole number or a double.
using ReportFieldValue = std::variant<std::monostate, std::string, std::int64_t, double>;

// One field of one record: empty for record 0, a record beyond the table or an unknown
// field name; otherwise the cell of the column whose heading equals the name, converted by
// the type (a failed conversion gives an empty text).
ReportFieldValue GetReportFieldValue(const ReportLines& lines, int record,
                                     std::string_view fieldName, ReportFieldType type);

}  // namespace nv
