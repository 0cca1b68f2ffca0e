/*
 * Turns the composed report state into a ReportDocument. Rows are grouped into sections by their
 * title. Each line keeps its text and cells, and a bar line also keeps its laid-out bar, its
 * caption split into name, amount and unit, and its whole percentage. With pies, each section gets
 * its actual pie from the state's pie entries and the ideal pie built from the settings.
 */
#include "core/reports/ReportDocument.h"

#include <charconv>
#include <system_error>

#include "core/reports/ReportPies.h"

namespace nv {

namespace {

// The text between "?" and the next "&", or the end of the line, must be a whole number:
// "?85&2000@" gives 85. "?85.5&" and a line without "?" give no value.
std::optional<std::int64_t> WholePercent(std::string_view line) {
  const std::size_t q = line.find('?');
  if (q == std::string_view::npos) return std::nullopt;
  const std::size_t amp = line.find('&', q + 1);
  std::string_view t =
      line.substr(q + 1, amp == std::string_view::npos ? std::string_view::npos : amp - q - 1);
  // A single blank, written for a meal with no share, counts as 0.
  if (t == " ") return 0;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  std::int64_t v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

}  // namespace

BarCaption SplitBarCaption(std::string_view caption) {
  BarCaption out;
  const std::size_t first = caption.find(' ');
  // Example: "A 12 mg  " gives Name "A", Amount "12" and Unit "mg". Without a second blank, Unit
  // stays empty.
  out.Name = std::string(caption.substr(0, first));
  if (first == std::string_view::npos) return out;
  std::string_view rest = caption.substr(first + 1);
  const std::size_t second = rest.find(' ');
  out.Amount = std::string(rest.substr(0, second));
  if (second == std::string_view::npos) return out;
  rest = rest.substr(second + 1);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  out.Unit = std::string(rest);
  return out;
}

std::size_t ReportDocument::LineCount() const {
  std::size_t n = 0;
  for (const auto& s : Sections) n += s.Lines.size();
  return n;
}

ReportDocument BuildReportDocument(const ReportState& state, const TCalcSettings& settings,
                                   std::string heading, std::string date, bool pies) {
  ReportDocument doc;
  doc.Heading = std::move(heading);
  doc.Date = std::move(date);
  doc.Pies = pies;
  for (int record = 0; record < state.RecordCount(); ++record) {
    // Record 0 is read as an empty text with no own title, so it falls into FirstSectionTitle's
    // section.
    const std::string& text = record == 0 ? std::string() : state.Lines.Cell(0, record);
    const std::string& own = record == 0 ? std::string() : state.Lines.Cell(1, record);
    const std::string& title = own.empty() ? state.FirstSectionTitle : own;
    // A section holds consecutive records with the same title; a title that comes back after
    // another one starts a new section.
    if (doc.Sections.empty() || doc.Sections.back().Title != title) {
      doc.Sections.push_back({});
      doc.Sections.back().Title = title;
    }
    ReportLine line;
    line.Record = record;
    line.Text = text;
    line.Cells = state.Lines.Cells(record);
    line.Bar = LayOutBarLine(text);
    if (line.Bar) {
      line.Caption = SplitBarCaption(line.Bar->Caption);
      line.Percent = WholePercent(text);
    }
    doc.Sections.back().Lines.push_back(std::move(line));
  }
  if (pies) {
    std::size_t position = 0;
    for (ReportSection& s : doc.Sections) {
      // position is handed to TakePieEntry for each section in turn, with that section's title.
      s.Actual = {kActualPieTitle, ReportActualPie(TakePieEntry(state, position, s.Title))};
      s.Ideal = {kIdealPieTitle, ReportIdealPie(settings)};
    }
  }
  return doc;
}

}  // namespace nv
