/*
 * Keeps the composed report as a two-column text table that grows on demand, with row 0 naming the
 * columns, and reads its fields back for the report engine. Composition writes rows through
 * SetCell and SetCells. GetReportFieldValue finds a column by matching the field name against row
 * 0, so WriteHeadings must have run since any ClearFrom(0). ReportState::StartRun resets the row
 * counter and the pie entries, which TakePieEntry then takes in section order.
 */
#include "core/reports/ReportLines.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "core/text/Numbers.h"

namespace nv {

namespace {
// Shared empty results that Cell and Cells return by reference for positions outside the table.
const std::string kEmpty;
const ReportCells kNoCells;
// Written into row 0; GetReportFieldValue finds a field's column by comparing its name with these.
const char* const kHeadings[ReportLines::kColumns] = {"del1", "del2"};

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
}  // namespace

ReportCell TextCell(std::string text) {
  return {ReportCell::Kind::Text, std::move(text), 0.0, 0};
}

ReportCell LabelCell(std::string text) {
  return {ReportCell::Kind::Label, std::move(text), 0.0, 0};
}

ReportCell NumberCell(double value, int decimals) {
  return {ReportCell::Kind::Number, {}, value, decimals};
}

ReportCell PercentCell(double percent) {
  return {ReportCell::Kind::Percent, {}, percent, 0};
}

ReportCell KronorCell(double kronor) {
  return {ReportCell::Kind::Kronor, {}, kronor, 2};
}

double ReportCell::Shown() const {
  return RoundHalfAwayFromZero(Value, Decimals);
}

// Compares printed values, not raw ones: with 2 decimals, 0.121 and 0.124 both show 0.12 and count
// as equal.
bool ReportCell::operator==(const ReportCell& other) const {
  return Kind == other.Kind && Text == other.Text && Decimals == other.Decimals &&
         Shown() == other.Shown();
}

// Starts with kInitialRows rows and used_ at 1; writing the headings into row 0 leaves used_ at 1.
ReportLines::ReportLines() : rows_(kInitialRows) {
  WriteHeadings();
}

const std::string& ReportLines::Cell(int column, int row) const {
  if (column < 0 || column >= kColumns || row < 0 || row >= RowCount()) return kEmpty;
  return rows_[static_cast<std::size_t>(row)].Fields[static_cast<std::size_t>(column)];
}

const ReportCells& ReportLines::Cells(int row) const {
  if (row < 0 || row >= RowCount()) return kNoCells;
  return rows_[static_cast<std::size_t>(row)].Cells;
}

void ReportLines::SetCell(int column, int row, std::string text) {
  if (column < 0 || column >= kColumns || row < 0) return;
  Grow(row);
  rows_[static_cast<std::size_t>(row)].Fields[static_cast<std::size_t>(column)] = std::move(text);
}

void ReportLines::SetCells(int row, ReportCells cells) {
  if (row < 0) return;
  Grow(row);
  rows_[static_cast<std::size_t>(row)].Cells = std::move(cells);
}

void ReportLines::Grow(int row) {
  // Doubles the table, or grows it just past the row when that is farther: from 3000 rows, row
  // 3000 gives 6000 rows and row 10000 gives 10001.
  if (row >= RowCount()) rows_.resize(std::max<std::size_t>(rows_.size() * 2, row + 1));
  if (row >= used_) used_ = row + 1;
}

// Rows are emptied but the vector keeps its size. ClearFrom(0) empties the headings too, and then
// no field name is found until WriteHeadings runs.
void ReportLines::ClearFrom(int row) {
  if (row < 0) row = 0;
  for (int r = row; r < used_; ++r) {
    Row& cleared = rows_[static_cast<std::size_t>(r)];
    for (auto& field : cleared.Fields) field.clear();
    cleared.Cells.clear();
  }
  if (row < used_) used_ = row;
}

void ReportLines::WriteHeadings() {
  for (int c = 0; c < kColumns; ++c) SetCell(c, 0, kHeadings[c]);
}

// The table's rows are left as they are; ReportListing reads only records below the reset counter.
void ReportState::StartRun() {
  NextReportRow = 1;
  FirstTitlePending = true;
  EnergyPieList.clear();
  EnergyPieSections.clear();
}

TEnergyShares TakePieEntry(const ReportState& state, std::size_t& position,
                           std::string_view sectionTitle) {
  // An entry is taken only when its title matches. With entries for A and C and sections A, B, C:
  // A takes entry 0, B gets empty shares and leaves position at 1, and C takes entry 1.
  if (position < state.EnergyPieList.size() && position < state.EnergyPieSections.size() &&
      state.EnergyPieSections[position] == sectionTitle) {
    return state.EnergyPieList[position++];
  }
  return TEnergyShares{};
}

std::vector<std::string> ReportListing(const ReportState& state) {
  std::vector<std::string> out;
  std::string previous;
  for (int record = 0; record < state.RecordCount(); ++record) {
    const auto text = GetReportFieldValue(state.Lines, record, "del1", ReportFieldType::Text);
    const auto title = GetReportFieldValue(state.Lines, record, "del2", ReportFieldType::Text);
    const std::string* t = std::get_if<std::string>(&title);
    // Record 0 reads as empty, and so does a line with an empty title, so both fall under
    // FirstSectionTitle.
    const std::string& section = t && !t->empty() ? *t : state.FirstSectionTitle;
    // A heading goes out for record 0 and at every change of title, so a title that returns after
    // another section gets a second heading.
    if (record == 0 || section != previous) out.push_back("== " + section + " ==");
    previous = section;
    const std::string* line = std::get_if<std::string>(&text);
    out.push_back(line ? *line : std::string());
  }
  return out;
}

ReportFieldValue GetReportFieldValue(const ReportLines& lines, int record,
                                     std::string_view fieldName, ReportFieldType type) {
  // Record 0 is the headings row, so it, and any record past the table, is empty.
  if (record <= 0 || record >= lines.RowCount()) return std::monostate{};
  int column = -1;
  for (int c = 0; c < ReportLines::kColumns; ++c) {
    if (lines.Cell(c, 0) == fieldName) {
      column = c;
      break;
    }
  }
  if (column < 0) return std::monostate{};
  const std::string& cell = lines.Cell(column, record);
  switch (type) {
    case ReportFieldType::Integer: {
      std::int32_t v = 0;
      // A cell that does not parse gives an empty text, which is distinct from the monostate of a
      // missing field.
      if (ParseInt(TrimBlanks(cell), v)) return std::int64_t{v};
      return std::string();
    }
    case ReportFieldType::LongInteger: {
      std::string_view t = TrimBlanks(cell);
      // from_chars does not accept a leading '+', so one is stripped first: " +42 " gives 42,
      // while "4x" or an empty cell gives an empty text.
      if (!t.empty() && t.front() == '+') t.remove_prefix(1);
      std::int64_t v = 0;
      const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
      if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::string();
      return v;
    }
    case ReportFieldType::Double: {
      const std::string_view t = TrimBlanks(cell);
      // An empty or all-blank cell counts as 0.0 here, while LongInteger gives an empty text for
      // it.
      if (t.empty()) return 0.0;
      double v = 0.0;
      const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
      // The whole cell must be consumed, and from_chars reads only '.' as the decimal point, so
      // "12,5" stops at the comma and gives an empty text.
      if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::string();
      return v;
    }
    case ReportFieldType::Text:
    case ReportFieldType::Other:
      break;
  }
  return cell;
}

}  // namespace nv
