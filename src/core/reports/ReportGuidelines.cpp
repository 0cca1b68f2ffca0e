// The report's "Kostråd" section: the plan against the dietary guidelines as fixed-pitch
// lines, one per guideline, each also in its pieces for the workbook.

#include "core/analysis/Guidelines.h"
#include "core/reports/ReportComposer.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

const std::string kGuidelineSectionTitle = "Kostråd"_w;

namespace {

constexpr std::size_t kLabelWidth = 32;
constexpr std::size_t kAmountWidth = 10;
constexpr std::size_t kTargetWidth = 26;
// As wide as the report's widest lines, the bar scale's.
constexpr std::size_t kTextWidth = 90;

std::string Columns(std::string_view label, std::string_view amount, std::string_view target,
                    std::string_view verdict) {
  std::string line = PadRight(label, kLabelWidth - 1) + " " + PadLeft(amount, kAmountWidth) + "  " +
                     PadRight(target, kTargetWidth - 1) + " " + std::string(verdict);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// The text broken between words into lines of at most kTextWidth characters, each after
// indent; a word longer than a line stands alone on its line.
std::vector<std::string> Wrapped(std::string_view text, std::string_view indent) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > kTextWidth) {
      lines.push_back(std::move(line));
      line.clear();
    }
    line += line.empty() ? std::string(indent) : std::string(" ");
    line += word;
    at = end;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

void ReportComposer::AppendGuidelineSection(const GuidelineReport& guidelines, int currentDay) {
  BeginBlock();
  const std::string& title = kGuidelineSectionTitle;
  RecordFirstTitle(title);
  Line("Kostråd enligt "_w + guidelines.SetName, title);
  Line("Jod och vitamin K för: "_w + guidelines.PersonGroup, title);

  std::vector<const GuidelineScope*> scopes;
  if (options_.Scope == ReportScope::CurrentDay) {
    for (const GuidelineScope& day : guidelines.Days) {
      if (currentDay >= 0 && currentDay < kDays && day.Caption == ReportDayLabels[currentDay]) {
        scopes.push_back(&day);
      }
    }
  } else if (options_.Scope == ReportScope::AllDays && options_.DetailLevel <= kDaySumsOnly) {
    for (const GuidelineScope& day : guidelines.Days) scopes.push_back(&day);
  }
  scopes.push_back(&guidelines.Period);

  for (const GuidelineScope* scope : scopes) {
    Line("", title);
    Line(scope->Caption, title);
    Line(Columns("Kostråd"_w, "Ätit"_w, "Mål"_w, "Bedömning"_w), title,
         {TextCell("Kostråd"_w), LabelCell("Ätit"_w), TextCell("Mål"_w), TextCell("Bedömning"_w),
          TextCell("Okänt"_w)});
    for (const GuidelineLine& g : scope->Lines) {
      ReportCells cells = {TextCell(g.Label), LabelCell(g.AmountText), TextCell(g.TargetText),
                           TextCell(g.VerdictText)};
      if (!g.UnknownText.empty()) cells.push_back(TextCell(g.UnknownText));
      Line(Columns(g.Label, g.AmountText, g.TargetText, g.VerdictText), title, std::move(cells));
      // What could not be counted stands under its line, never left out.
      if (!g.UnknownText.empty()) {
        for (std::string& l : Wrapped("(" + g.UnknownText + ")", "    ")) Line(std::move(l), title);
      }
    }
  }

  if (!guidelines.Sources.empty()) {
    Line("", title);
    Line("Källor:"_w, title);
    for (const std::string& source : guidelines.Sources) {
      for (std::string& l : Wrapped(source, "  ")) Line(std::move(l), title);
    }
  }
}

}  // namespace nv
