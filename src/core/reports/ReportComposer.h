#pragma once
// Turns the diet plan and the last recalculation's results into report lines: the blocks
// (headings, food lines, sums, bar sections, energy lines) and the operations that combine
// them into a meal, a day, a compressed day or all days. Reads its inputs, changes nothing
// but the report state it is given.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/NutrientTotals.h"
#include "core/catalogue/NutrientCatalogue.h"
#include "core/person/Records.h"
#include "core/plan/DietPlan.h"
#include "core/reports/ReportLines.h"
#include "core/reports/ReportOptions.h"

namespace nv {
class AnalysisResults;
class PersonRecords;
class PlanDocument;
struct GuidelineReport;

// Report-only labels: "Dag 1".."Dag 7" and the meal names padded to 9 characters.
extern const std::array<std::string, kDays> ReportDayLabels;
extern const std::array<std::string, kMeals> ReportMealLabels;

// The section title of the period and the day summary's two modes.
extern const std::string kPeriodSectionTitle;
// The section of the plan against the dietary guidelines: "Kostråd".
extern const std::string kGuidelineSectionTitle;
enum class DaySummaryMode { Utforlig, Komprimerad };

// Cell(s): s right-aligned in 7 characters (a longer text is left whole).
std::string Cell(std::string_view s);

// The norm line of a bar section: PersonText, and the norms row's name when PersonText does
// not carry it (an activity norm takes its vitamins and minerals from a row of the norms
// table), so that a printed report says which recommendations it compared against.
std::string ReportNormText(const TCurrentNorm& norm);

// What the composition reads.
struct ReportSource {
  const TDietPlan& Plan;
  const TNutrientTotals& Totals;
  const NutrientCatalogue& Catalogue;
  const TCurrentNorm& Norm;
  const TCalcSettings& Settings;
  const TNutrientSelection& Selection;
  char DecimalSeparator;  // of Money

  static ReportSource Of(const AnalysisResults& analysis, const PlanDocument& doc,
                         const PersonRecords& person, const NutrientCatalogue& catalogue,
                         char decimalSeparator);
};

class ReportComposer {
 public:
  ReportComposer(const ReportSource& source, const ReportOptions& options, ReportState& state);

  // Blocks. Each starts at NextReportRow, clears the table from there and leaves
  // NextReportRow after its last line.
  // The nutrients' short names under the leading text; over food lines (foods) the lead's
  // columns are named too.
  void AppendNutrientHeading(std::string_view leadingText, bool foods, std::string_view title);
  void AppendFoodNutrientLines(int day, int meal, std::string_view title);
  void AppendMealSummary(int day, int meal, std::string_view title);
  void AppendMealFoodList(int day, int meal, std::string_view title);
  void AppendMealSumLines(int day, std::string_view title);
  void AppendDaySummary(int day, DaySummaryMode mode);
  void AppendDaySumLines(std::string_view title);
  void AppendPeriodSummary(std::string_view title);
  void AppendCompressedDay(int day);

  // Parts of the summary blocks.
  enum class Amounts { Meal, Day, Period };
  void AppendBarSection(std::string_view label, Amounts amounts, int day, int meal,
                        std::string_view title);
  void AppendEnergyLine(const TEnergyShares& shares, std::string_view title);
  void AppendPieEntry(const TEnergyShares& shares, std::string_view title);
  // "Kostråd": the set, whose iodine and vitamin K values apply, then the guideline lines of
  // the days the report covers (the current day, or with all days in day detail each planned
  // day) and of the whole period, and the sources.
  void AppendGuidelineSection(const GuidelineReport& guidelines, int currentDay);

  // Scope operations (days 0..6, meals 0..3).
  void ComposeMealReport(int day, int meal);
  void ComposeDaySection(int day);
  void ComposeDayReport(int day);
  void ComposeCompressedDay(int day);
  void ComposePeriodSection();
  void ComposeAllDaysReport();

 private:
  void BeginBlock();
  void Line(std::string text, std::string_view title, ReportCells cells = {});
  void ColumnLines(std::string leadingText, ReportCells lead, const ReportCells& values,
                   std::string_view title);
  // One line of a table of values: the lead, then up to six values from the first'th on,
  // each right-aligned in 7 characters.
  void ValueLine(std::string lead, ReportCells leadCells, const ReportCells& values,
                 std::size_t first, std::string_view title);
  // The label, with prices the price after priceGap blanks, then the values.
  void SumLines(std::string_view label, std::size_t priceGap, double price,
                const NutrientValues& values, std::string_view title);
  void RecordFirstTitle(std::string_view title);
  std::string BarLine(int nutrient, Amounts amounts, int day, int meal) const;
  const TCompleteness& CompletenessOf(Amounts amounts, int day, int meal) const;

  const ReportSource& src_;
  const ReportOptions& options_;
  ReportState& state_;
  std::vector<int> selected_;  // the selected nutrient numbers, ascending
};

// The print run of the report window: starts the run and composes by scope, detail level
// and the compressed option, for the given current day and meal. With the "Kostråd" option
// and guidelines computed for the plan, their section ends the report.
void ComposeReport(const ReportSource& source, const ReportOptions& options, ReportState& state,
                   int currentDay, int currentMeal, const GuidelineReport* guidelines = nullptr);

}  // namespace nv
