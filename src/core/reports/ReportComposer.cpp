/*
 * Composes the printed report into the ReportState's line table. Every Append block starts with
 * BeginBlock, which writes the headings and clears the table from NextReportRow on. Line then
 * writes a row's text, its section title and its cells, and moves NextReportRow past it. The
 * Compose operations chain these blocks for a meal, a day, a compressed day or all days, and
 * ComposeReport chooses among them by scope. The constructor builds the list of selected nutrients
 * once, and that list drives every value table and bar section. AppendPieEntry adds one energy pie
 * entry for each summary, in step with the section titles.
 */
#include "core/reports/ReportComposer.h"

#include <optional>
#include <utility>

#include "core/analysis/AnalysisResults.h"
#include "core/person/PersonRecords.h"
#include "core/plan/PlanDocument.h"
#include "core/reports/BarLine.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;
using namespace report_column;

// Day index 0..6 gives "Dag 1".."Dag 7"; these are the section titles of day blocks and the labels
// of their bar sections.
const std::array<std::string, kDays> ReportDayLabels = {"Dag 1", "Dag 2", "Dag 3", "Dag 4",
                                                        "Dag 5", "Dag 6", "Dag 7"};
// The padding belongs to each label, so titles built from it, such as a meal report's "Dag 1
// Frukost  ", keep the trailing blanks.
const std::array<std::string, kMeals> ReportMealLabels = {"Frukost  ", "Lunch    ", "Middag   ",
                                                          "Mellanmål"_w};
const std::string kPeriodSectionTitle = "Sammanställning"_w;

namespace {

// The lead comes before the value columns; six value cells of 7 characters follow it, so a full
// value line is 50 + 42 = 92 characters wide.
constexpr std::size_t kLeadWidth = 50;
constexpr std::size_t kCellsPerLine = 6;
const std::string kLeadBlanks(kLeadWidth, ' ');
const std::string kScaleLine =
    "                                50%           100%          150%       %av rek.     Rek.";
// The two heading texts of the meal food list, with and without prices; AppendMealFoodList pads
// its fields to match their column positions.
const std::string kFoodListHeadingPrice =
    "Livsmedel                                             Gram      kr      kgpris";
const std::string kFoodListHeading =
    "Livsmedel                                          Antal  Sort     Gram";

// A food name in a column of the given width. A name that begins with "!" would be taken
// for a bar line by the drawing; it is written one blank to the right, cut one character
// shorter, so the columns after it stay in place.
std::string NameField(std::string_view name, std::size_t width) {
  // Example: a 60-character name starting with "!" becomes a blank plus its first 49 characters,
  // padded to 50.
  if (!name.empty() && name.front() == '!') return PadRight(" " + Cut(name, width - 1), width);
  return PadRight(Cut(name, width), width);
}

// Pieces per unit of the row: grams / unit weight when the unit weighs more than 0.9 g.
double Count(const TMealRow& row) {
  // Example: 250 g of a food whose UnitGrams is 50 gives 5. A unit of 0.9 g or less gives 0, which
  // callers treat as no count.
  return row.UnitGrams > 0.9 ? static_cast<double>(row.Grams) / row.UnitGrams : 0.0;
}

double RowPrice(const TMealRow& row) {
  // Kronor for the row's grams: 40 kr/kg at 250 g gives 10.
  return static_cast<double>(row.PricePerKg) * row.Grams / 1000.0;
}

bool HasPrice(const TMealRow& row) {
  // Both the row's price and its price per kilo must be above 0.01 before any price text or cell
  // is written, so a row with 0 grams shows no price.
  return RowPrice(row) > 0.01 && row.PricePerKg > 0.01;
}

// The unit of a bar line: LabelName after its first blank, " " when it has none.
std::string BarUnit(const TNutrientInfo& info) {
  // Everything after the first blank is kept whole: a LabelName of "A mg" gives "mg", and "A B mg"
  // gives "B mg".
  const std::size_t blank = info.LabelName.find(' ');
  if (blank == std::string::npos) return " ";
  return info.LabelName.substr(blank + 1);
}

// A value column's text: the name or the number, right-aligned in 7.
std::string ColumnText(const ReportCell& value) {
  // Text cells print their text; number cells print with the cell's own Decimals and no decimals
  // for width.
  return Cell(value.IsText() ? value.Text : Fixed(value.Value, 0, value.Decimals));
}

// The lead columns of a tabular line with the label (without its padding) in the first.
ReportCells LeadCells(std::string_view label) {
  // The vector is sized to kNutrients so the lead columns (kLabel, kCount, kUnit, kGrams, kKronor,
  // kPerKg) keep fixed indexes and value cells can be appended after them. A label made only of
  // blanks, such as "   ", leaves kLabel empty.
  ReportCells cells(kNutrients);
  while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  if (!label.empty()) cells[kLabel] = TextCell(std::string(label));
  return cells;
}

// A food's count in its unit and its grams, as far as its line prints them.
void AmountCells(ReportCells& cells, std::optional<double> count, int countDecimals,
                 std::string_view unit, double grams) {
  // The count and the unit are written only when given. Grams are always written, with no
  // decimals.
  if (count) cells[kCount] = NumberCell(*count, countDecimals);
  if (!unit.empty()) cells[kUnit] = TextCell(std::string(unit));
  cells[kGrams] = NumberCell(grams, 0);
}

}  // namespace

std::string Cell(std::string_view s) {
  // Every value column goes through this, so the columns stay aligned as long as each value fits
  // in 7 characters.
  return PadLeft(s, 7);
}

ReportSource ReportSource::Of(const AnalysisResults& analysis, const PlanDocument& doc,
                              const PersonRecords& person, const NutrientCatalogue& catalogue,
                              char sep) {
  // ReportSource holds only references, so the analysis, the document, the person records and the
  // catalogue must outlive it and any composer built on it.
  return ReportSource{doc.Plan(),        analysis.Totals(),  catalogue, person.Norm(),
                      person.Settings(), person.Selection(), sep};
}

ReportComposer::ReportComposer(const ReportSource& source, const ReportOptions& options,
                               ReportState& state)
    : src_(source), options_(options), state_(state) {
  // The scan runs in ascending order, so selected_ is sorted and its last element is the highest
  // selected number; ColumnLines relies on this.
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    if (src_.Selection.Selected[static_cast<std::size_t>(n)]) selected_.push_back(n);
  }
}

// --- line writing -------------------------------------------------------------------------

void ReportComposer::BeginBlock() {
  // Every block calls this first. Rows from NextReportRow on are cleared, so stale rows from an
  // earlier run are gone before the block writes.
  state_.Lines.WriteHeadings();
  state_.Lines.ClearFrom(state_.NextReportRow);
}

void ReportComposer::Line(std::string text, std::string_view title, ReportCells cells) {
  // Only bar lines may begin with "!"; any other text that does is moved one blank right.
  if (IsBarLine(text)) text.insert(text.begin(), ' ');
  // Column 0 holds the text and column 1 the section title that BuildReportDocument groups by. A
  // line without cells leaves its row's cells as ClearFrom left them.
  state_.Lines.SetCell(0, state_.NextReportRow, std::move(text));
  state_.Lines.SetCell(1, state_.NextReportRow, std::string(title));
  if (!cells.empty()) state_.Lines.SetCells(state_.NextReportRow, std::move(cells));
  // NextReportRow is the only write cursor; each block appends after the previous one because of
  // it.
  ++state_.NextReportRow;
}

void ReportComposer::RecordFirstTitle(std::string_view title) {
  // Only the first title after FirstTitlePending is set is kept; later calls do nothing until the
  // flag is set again.
  if (!state_.FirstTitlePending) return;
  state_.FirstSectionTitle = std::string(title);
  state_.FirstTitlePending = false;
}

// The heading and sum form: the leading text padded to 50 and six cells per line; lines
// go on until the scan of the nutrients has passed 65, so six selected nutrients of which
// the last is below 65 leave one more line of only 50 blanks. The lead's cells go with the
// first line.
void ReportComposer::ColumnLines(std::string leadingText, ReportCells lead,
                                 const ReportCells& values, std::string_view title) {
  const std::size_t n = values.size();
  // Worked cases: 7 values take 2 lines; 0 values take 1 line holding only the lead; 12 values
  // with selected_.back() below kLastNutrient take 3 lines, and the third is 50 blanks. The check
  // reads selected_, so callers pass one value per selected nutrient.
  std::size_t lines = n == 0 ? 1 : (n + kCellsPerLine - 1) / kCellsPerLine;
  if (n > 0 && n % kCellsPerLine == 0 && selected_.back() < kLastNutrient) ++lines;
  for (std::size_t l = 0; l < lines; ++l) {
    if (l == 0) {
      ValueLine(PadRight(leadingText, kLeadWidth), std::move(lead), values, 0, title);
    } else {
      // Lines after the first start at value l*6 and have a blank lead and no lead cells.
      ValueLine(kLeadBlanks, {}, values, l * kCellsPerLine, title);
    }
  }
}

void ReportComposer::ValueLine(std::string lead, ReportCells leadCells, const ReportCells& values,
                               std::size_t first, std::string_view title) {
  // Resizing to kNutrients puts the values right after the lead columns whatever size the lead
  // arrived with; an empty lead becomes kNutrients empty cells.
  leadCells.resize(kNutrients);
  // At most six values are taken. If first is past the end, the line holds only its lead.
  for (std::size_t i = first; i < values.size() && i < first + kCellsPerLine; ++i) {
    lead += ColumnText(values[i]);
    leadCells.push_back(values[i]);
  }
  Line(std::move(lead), title, std::move(leadCells));
}

void ReportComposer::SumLines(std::string_view label, std::size_t priceGap, double price,
                              const NutrientValues& values, std::string_view title) {
  std::string leadingText(label);
  ReportCells lead = LeadCells(label);
  if (options_.Price) {
    // Example with prices: "Summa", a gap of 10 and a price of 123.4 give "Summa" plus 10 blanks
    // plus "123.40 kr".
    leadingText += std::string(priceGap, ' ') + Fixed(price, 0, 2) + " kr";
    lead[kKronor] = KronorCell(price);
  }
  ReportCells cells;
  cells.reserve(selected_.size());
  // One cell per selected nutrient, read at the nutrient's slot and rounded to its catalogue
  // decimals.
  for (int n : selected_) {
    cells.push_back(NumberCell(values[static_cast<std::size_t>(Slot(n))],
                               src_.Catalogue[static_cast<std::size_t>(n)].Decimals));
  }
  ColumnLines(std::move(leadingText), std::move(lead), cells, title);
}

// --- blocks -------------------------------------------------------------------------------

void ReportComposer::AppendNutrientHeading(std::string_view leadingText, bool foods,
                                           std::string_view title) {
  BeginBlock();
  RecordFirstTitle(title);
  ReportCells cells;
  cells.reserve(selected_.size());
  for (int n : selected_)
    cells.push_back(LabelCell(src_.Catalogue[static_cast<std::size_t>(n)].ShortName));
  ReportCells lead = LeadCells(leadingText);
  // The lead columns are named to match the food lines below. Count and unit appear only without
  // prices, because food lines then print counts. Grams appear over food lines, kr whenever prices
  // are on, and kr/kg over food lines with prices.
  if (foods && !options_.Price) {
    lead[kCount] = LabelCell("Antal");
    lead[kUnit] = TextCell("Sort");
  }
  if (foods) lead[kGrams] = LabelCell("Gram");
  if (options_.Price) lead[kKronor] = LabelCell("kr");
  if (foods && options_.Price) lead[kPerKg] = LabelCell("kr/kg");
  ColumnLines(std::string(leadingText), std::move(lead), cells, title);
  Line({}, title);
}

void ReportComposer::AppendFoodNutrientLines(int day, int meal, std::string_view title) {
  BeginBlock();
  for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
    const TMealRow& row = src_.Plan.Row(day, meal, r);
    // A row whose code is kEmptyCode is not a food and gets no lines.
    if (row.Code == kEmptyCode) continue;
    ReportCells cells;
    cells.reserve(selected_.size());
    for (int n : selected_) {
      const float per100 = row.Per100g[static_cast<std::size_t>(Slot(n))];
      // A stored value below -0.1 prints "-". Any other value is scaled from 100 g to the row's
      // grams: 12.5 per 100 g at 200 g gives 25.
      if (per100 < -0.1) {
        cells.push_back(LabelCell("-"));
      } else {
        cells.push_back(NumberCell(static_cast<double>(per100) * row.Grams / 100.0,
                                   src_.Catalogue[static_cast<std::size_t>(n)].Decimals));
      }
    }
    // The name leads the first line, the amount (and price) the second; the values run on
    // over as many lines as they need.
    ReportCells nameLead = LeadCells(row.Name);
    // With prices the count is forced to 0, so the amount line shows only grams and leaves room
    // for the price text.
    const double count = options_.Price ? 0.0 : Count(row);
    // Example: a count of 2 at 150 g gives "2.00 " + unit + " = 150 gram"; a count of 0.01 or less
    // gives "150 gram".
    std::string description = count > 0.01 ? Fixed(count, 0, 2) + " " + row.Unit + " = " +
                                                 Fixed(row.Grams, 0, 0) + " gram"
                                           : Fixed(row.Grams, 0, 0) + " gram";
    ReportCells amountLead = LeadCells({});
    if (count > 0.01) {
      AmountCells(amountLead, count, 2, row.Unit, row.Grams);
    } else {
      AmountCells(amountLead, std::nullopt, 0, {}, row.Grams);
    }
    if (options_.Price && HasPrice(row)) {
      // Padding to 21 keeps the price text at the same column whatever the amount text's length.
      description = PadRight(description, 21) + Money(RowPrice(row), src_.DecimalSeparator) +
                    " kr   (" + Money(row.PricePerKg, src_.DecimalSeparator) + " kr/kg)";
      amountLead[kKronor] = KronorCell(RowPrice(row));
      amountLead[kPerKg] = KronorCell(row.PricePerKg);
    }
    ValueLine(NameField(row.Name, kLeadWidth), std::move(nameLead), cells, 0, title);
    // The name line always takes values 0..5 and the amount line values 6..11. With six or fewer
    // values, the amount line still prints, holding only its lead.
    ValueLine(PadRight(description, kLeadWidth), std::move(amountLead), cells, kCellsPerLine,
              title);
    // Values from the twelfth on follow with blank leads, six per line.
    for (std::size_t i = 2 * kCellsPerLine; i < cells.size(); i += kCellsPerLine) {
      ValueLine(kLeadBlanks, {}, cells, i, title);
    }
    // A blank line separates each food from the next.
    Line({}, title);
  }
}

void ReportComposer::AppendMealSummary(int day, int meal, std::string_view title) {
  BeginBlock();
  const TNutrientTotals& t = src_.Totals;
  SumLines("* Summa *", 12, t.MealPrice[day][meal], t.MealSum[day][meal], title);
  Line({}, title);
  // The order is sum lines, blank, bars, energy line, pie entry. The bar and energy parts return
  // early when their options are off, but the pie entry is always added.
  AppendBarSection(ReportMealLabels[meal], Amounts::Meal, day, meal, title);
  AppendEnergyLine(t.MealEnergy[day][meal], title);
  AppendPieEntry(t.MealEnergy[day][meal], title);
}

void ReportComposer::AppendMealFoodList(int day, int meal, std::string_view title) {
  BeginBlock();
  RecordFirstTitle(title);
  const TNutrientTotals& t = src_.Totals;
  const char sep = src_.DecimalSeparator;
  ReportCells heading = LeadCells("Livsmedel");
  if (options_.Price) {
    heading[kGrams] = LabelCell("Gram");
    heading[kKronor] = LabelCell("kr");
    heading[kPerKg] = LabelCell("kgpris");
  } else {
    heading[kCount] = LabelCell("Antal");
    heading[kUnit] = TextCell("Sort");
    heading[kGrams] = LabelCell("Gram");
  }
  Line(options_.Price ? kFoodListHeadingPrice : kFoodListHeading, title, std::move(heading));
  Line({}, title);
  for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
    const TMealRow& row = src_.Plan.Row(day, meal, r);
    if (row.Code == kEmptyCode) continue;
    std::string line = NameField(row.Name, kLeadWidth);
    ReportCells cells = LeadCells(row.Name);
    if (options_.Price) {
      // With prices, grams are printed in width 6; the price and kgpris are added only when
      // HasPrice, otherwise the line ends after the grams.
      line += Fixed(row.Grams, 6, 0);
      cells[kGrams] = NumberCell(row.Grams, 0);
      if (HasPrice(row)) {
        line += "      " + Money(RowPrice(row), sep) + "      " + Money(row.PricePerKg, sep);
        cells[kKronor] = KronorCell(RowPrice(row));
        cells[kPerKg] = KronorCell(row.PricePerKg);
      }
    } else {
      const double count = Count(row);
      // Without prices the count is printed in width 5 with 2 decimals even when it is 0. The unit
      // is padded to 9, or replaced by 9 blanks when the count is 0.01 or less. Grams follow in
      // width 6.
      line += Fixed(count, 5, 2) + "  ";
      line += count > 0.01 ? PadRight(row.Unit, 9) : std::string(9, ' ');
      line += Fixed(row.Grams, 6, 0);
      // The unit cell is given only when the text prints a unit, so the cells match the line.
      AmountCells(cells, count, 2, count > 0.01 ? row.Unit : std::string(), row.Grams);
    }
    Line(std::move(line), title, std::move(cells));
  }
  if (options_.Price) {
    Line({}, title);
    ReportCells price = LeadCells("Pris:");
    // The price line uses the meal total from Totals, not a sum of the printed rows.
    price[kKronor] = KronorCell(t.MealPrice[day][meal]);
    Line("Pris: " + Fixed(t.MealPrice[day][meal], 0, 2) + " kr", title, std::move(price));
  }
  Line({}, title);
  AppendBarSection(ReportMealLabels[meal], Amounts::Meal, day, meal, title);
  AppendEnergyLine(t.MealEnergy[day][meal], title);
  AppendPieEntry(t.MealEnergy[day][meal], title);
}

void ReportComposer::AppendMealSumLines(int day, std::string_view title) {
  BeginBlock();
  const TNutrientTotals& t = src_.Totals;
  for (int m = 0; m < kMeals; ++m) {
    // A meal below 1 kJ is skipped; the negated test also skips a NaN sum. Each remaining meal
    // gets its sum lines and a blank line.
    if (!(t.MealSum[day][m][Slot(nutrient::EnergyKj)] >= 1.0)) continue;
    SumLines(ReportMealLabels[m], 6, t.MealPrice[day][m], t.MealSum[day][m], title);
    Line({}, title);
  }
}

void ReportComposer::AppendDaySummary(int day, DaySummaryMode mode) {
  BeginBlock();
  const TNutrientTotals& t = src_.Totals;
  // BeginBlock has already cleared the table, so a day below 1 kJ leaves nothing from this block.
  if (!(t.DaySum[day][Slot(nutrient::EnergyKj)] >= 1.0)) return;
  const std::string& title = ReportDayLabels[day];
  // Utforlig adds the day's sum lines. Komprimerad, called from AppendCompressedDay, goes straight
  // to the bars, because its food lines come before it.
  if (mode == DaySummaryMode::Utforlig) {
    SumLines("Summa", 10, t.DayPrice[day], t.DaySum[day], title);
    Line({}, title);
  }
  AppendBarSection(ReportDayLabels[day], Amounts::Day, day, 0, title);
  AppendEnergyLine(t.DayEnergy[day], title);
  AppendPieEntry(t.DayEnergy[day], title);
}

void ReportComposer::AppendDaySumLines(std::string_view title) {
  BeginBlock();
  const TNutrientTotals& t = src_.Totals;
  for (int d = 0; d < kDays; ++d) {
    // The threshold here is 0.5 kJ, the same as the day test in ComposeAllDaysReport and in
    // ComposeReport's compressed branch.
    if (!(t.DaySum[d][Slot(nutrient::EnergyKj)] >= 0.5)) continue;
    SumLines(ReportDayLabels[d], 11, t.DayPrice[d], t.DaySum[d], title);
    Line({}, title);
  }
}

void ReportComposer::AppendPeriodSummary(std::string_view title) {
  BeginBlock();
  const TNutrientTotals& t = src_.Totals;
  // A period average below 1 kJ leaves nothing from this block after clearing.
  if (!(t.PeriodAverage[Slot(nutrient::EnergyKj)] >= 1.0)) return;
  SumLines("Medelvärde"_w, 6, t.AverageDayPrice, t.PeriodAverage, title);
  Line({}, title);
  AppendBarSection("Perioden", Amounts::Period, 0, 0, title);
  AppendEnergyLine(t.PeriodEnergy, title);
  AppendPieEntry(t.PeriodEnergy, title);
}

void ReportComposer::AppendCompressedDay(int day) {
  BeginBlock();
  const std::string& title = ReportDayLabels[day];
  RecordFirstTitle(title);
  const TNutrientTotals& t = src_.Totals;
  for (int m = 0; m < kMeals; ++m) {
    // Only meals strictly above 1 kJ are listed, each under a "*** name ***" line.
    if (!(t.MealSum[day][m][Slot(nutrient::EnergyKj)] > 1.0)) continue;
    Line("*** " + ReportMealLabels[m] + " ***", title);
    for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
      const TMealRow& row = src_.Plan.Row(day, m, r);
      // Here rows are skipped by an empty name rather than by kEmptyCode.
      if (row.Name.empty()) continue;
      std::string name = !row.Name.empty() && row.Name.front() == '!' ? " " + row.Name : row.Name;
      // Cutting the name plus 57 blanks at 62 makes the lead exactly 62 characters for names of 5
      // or more characters; a shorter name gives 57 plus its length.
      std::string line = Cut(name + std::string(57, ' '), 62);
      // The count is printed in width 8 with one decimal, the unit cut and padded to 8, then the
      // grams in width 6 and " gram"; the cells carry the same cut unit.
      line += Fixed(Count(row), 8, 1) + "  ";
      line += PadRight(Cut(row.Unit, 8), 8);
      line += Fixed(row.Grams, 6, 0) + " gram";
      ReportCells cells = LeadCells(row.Name);
      AmountCells(cells, Count(row), 1, Cut(row.Unit, 8), row.Grams);
      Line(std::move(line), title, std::move(cells));
    }
    Line({}, title);
  }
  AppendDaySummary(day, DaySummaryMode::Komprimerad);
}

// --- parts of the summaries -----------------------------------------------------------------

std::string ReportComposer::BarLine(int nutrient, Amounts amounts, int day, int meal) const {
  const TNutrientTotals& t = src_.Totals;
  // Values are read at the nutrient's slot, while the catalogue is indexed by the nutrient number
  // itself.
  const auto slot = static_cast<std::size_t>(Slot(nutrient));
  const TNutrientInfo& info = src_.Catalogue[static_cast<std::size_t>(nutrient)];
  const double requirement = src_.Norm.Requirement[slot];
  double amount = 0.0;
  std::string percent, reference;
  switch (amounts) {
    case Amounts::Meal: {
      amount = t.MealSum[day][meal][slot];
      const double share = src_.Settings.MealShare[static_cast<std::size_t>(meal)];
      if (share > 0.001) {
        // A meal is compared with its share of the day: MealPercent 20 with a share of 0.25 gives
        // 80, and a requirement of 2000 gives a reference of 500.
        percent = Fixed(t.MealPercent[day][meal][slot] / share, 0, 0);
        reference = Fixed(requirement * share, 0, 0);
      } else {
        // With a share of 0.001 or less, both texts are a single blank; such a reference gets no
        // "högst", and ReportDocument reads a blank percent as 0.
        percent = reference = " ";
      }
      break;
    }
    case Amounts::Day:
      amount = t.DaySum[day][slot];
      percent = Fixed(t.DayPercent[day][slot], 0, 0);
      reference = Fixed(requirement, 0, 0);
      break;
    case Amounts::Period:
      amount = t.PeriodAverage[slot];
      percent = Fixed(t.PeriodPercent[slot], 0, 0);
      reference = Fixed(requirement, 0, 0);
      break;
  }
  // An upper limit is met below 100 %: the reference says so.
  if (src_.Norm.Limit[slot] && reference != " ") reference = "högst "_w + reference;
  // A sum that lacks some foods' values is marked; the lines under the bars say how much.
  const bool complete = CompletenessOf(amounts, day, meal).Complete(static_cast<int>(slot));
  // The leading "!" marks a bar line, " *" flags an incomplete sum, and "?", "&" and "@" enclose
  // the percent and the reference that WholePercent in ReportDocument reads back.
  return "!" + info.ShortName + " " + Fixed(amount, 0, info.Decimals) + " " + BarUnit(info) +
         (complete ? "" : " *") + " ?" + percent + "&" + reference + "@";
}

const TCompleteness& ReportComposer::CompletenessOf(Amounts amounts, int day, int meal) const {
  const TNutrientTotals& t = src_.Totals;
  switch (amounts) {
    case Amounts::Meal:
      return t.MealCompleteness[day][meal];
    case Amounts::Day:
      return t.DayCompleteness[day];
    case Amounts::Period:
      break;
  }
  // Period, and any value not matched above, uses the period's completeness.
  return t.PeriodCompleteness;
}

std::string ReportNormText(const TCurrentNorm& norm) {
  // Example: when PersonText already contains NormName, or NormName is empty, PersonText is
  // returned unchanged.
  if (norm.NormName.empty() || norm.PersonText.find(norm.NormName) != std::string::npos) {
    return norm.PersonText;
  }
  return norm.PersonText + "  Norm: " + norm.NormName;
}

void ReportComposer::AppendBarSection(std::string_view label, Amounts amounts, int day, int meal,
                                      std::string_view title) {
  // With the Bars option off nothing is written and BeginBlock is not called.
  if (!options_.Bars) return;
  BeginBlock();
  Line({}, title);
  Line({}, title);
  Line(ReportNormText(src_.Norm) + "    " + std::string(label), title);
  Line({}, title);
  // Over the bar lines' percentages and references.
  ReportCells scale(kNutrients);
  scale[kBarPercent] = LabelCell("%av rek.");
  scale[kBarReference] = LabelCell("Rek.");
  Line(kScaleLine, title, std::move(scale));
  Line({}, title);
  // One bar line per selected nutrient, with no cells.
  for (int n : selected_) {
    // Written past Line(), which guards plain lines against the marker.
    state_.Lines.SetCell(0, state_.NextReportRow, BarLine(n, amounts, day, meal));
    state_.Lines.SetCell(1, state_.NextReportRow, std::string(title));
    ++state_.NextReportRow;
  }
  const TCompleteness& known = CompletenessOf(amounts, day, meal);
  bool first = true;
  // A footnote is written for each selected nutrient whose MissingText is non-empty, with one
  // blank line before the first; when every sum is complete, no footnote and no blank line are
  // written.
  for (int n : selected_) {
    const std::string missing = MissingText(known, Slot(n));
    if (missing.empty()) continue;
    if (first) Line({}, title);
    first = false;
    Line("* " + src_.Catalogue[static_cast<std::size_t>(n)].ShortName + ": " + missing, title);
  }
}

void ReportComposer::AppendEnergyLine(const TEnergyShares& e, std::string_view title) {
  if (!options_.Energy) return;
  BeginBlock();
  Line({}, title);
  std::string line = "Energifördelning: Protein "_w + Fixed(e.Protein, 3, 0) + "%" + "   Fett " +
                     Fixed(e.Fat, 3, 0) + "%" + "     Kolhydrat " + Fixed(e.Carbohydrate, 3, 0) +
                     "%";
  // Each share after its name; a name longer than its column runs on over an empty one.
  ReportCells cells(kNutrients + 3);
  cells[kLabel] = TextCell("Energifördelning:"_w);
  cells[1] = TextCell("Protein");
  cells[3] = PercentCell(e.Protein);
  cells[4] = TextCell("Fett");
  cells[5] = PercentCell(e.Fat);
  cells[6] = TextCell("Kolhydrat");
  cells[8] = PercentCell(e.Carbohydrate);
  // Alcohol is printed only above 1 %. It adds three cells at the end: the name, an empty cell and
  // the share.
  if (e.Alcohol > 1.0) {
    line += "     Alkohol " + Fixed(e.Alcohol, 3, 0) + "%";
    cells.insert(cells.end(), {TextCell("Alkohol"), {}, PercentCell(e.Alcohol)});
  }
  Line(std::move(line), title, std::move(cells));
}

void ReportComposer::AppendPieEntry(const TEnergyShares& shares, std::string_view title) {
  // The pie list and the pie titles grow together, one entry per summary; BuildReportDocument
  // takes them back by position and title. No option controls this.
  state_.EnergyPieList.push_back(shares);
  state_.EnergyPieSections.emplace_back(title);
}

// --- scope operations -----------------------------------------------------------------------

void ReportComposer::ComposeMealReport(int day, int meal) {
  const std::string title = ReportDayLabels[day] + " " + ReportMealLabels[meal];
  // Full detail gives a heading, food lines with values and a summary; any other level gives only
  // the food list with its bars and energy.
  if (options_.DetailLevel == kAllFoodsInDetail) {
    AppendNutrientHeading("Livsmedel", true, title);
    AppendFoodNutrientLines(day, meal, title);
    AppendMealSummary(day, meal, title);
  } else {
    AppendMealFoodList(day, meal, title);
  }
}

void ReportComposer::ComposeDaySection(int day) {
  const std::string& title = ReportDayLabels[day];
  AppendNutrientHeading("   ", false, title);
  AppendMealSumLines(day, title);
  AppendDaySummary(day, DaySummaryMode::Utforlig);
}

void ReportComposer::ComposeDayReport(int day) {
  // Meal reports are written only below kDaySumsOnly, and only for meals above 1 kJ; the day
  // section always follows.
  if (options_.DetailLevel < kDaySumsOnly) {
    for (int m = 0; m < kMeals; ++m) {
      if (src_.Totals.MealSum[day][m][Slot(nutrient::EnergyKj)] > 1.0) ComposeMealReport(day, m);
    }
  }
  ComposeDaySection(day);
}

void ReportComposer::ComposeCompressedDay(int day) {
  AppendCompressedDay(day);
}

void ReportComposer::ComposePeriodSection() {
  AppendNutrientHeading("   ", false, kPeriodSectionTitle);
  AppendDaySumLines(kPeriodSectionTitle);
  AppendPeriodSummary(kPeriodSectionTitle);
}

void ReportComposer::ComposeAllDaysReport() {
  // Day reports are written only below kPeriodSumOnly, for days above 0.5 kJ; the period section
  // is always written.
  if (options_.DetailLevel < kPeriodSumOnly) {
    for (int d = 0; d < kDays; ++d) {
      if (src_.Totals.DaySum[d][Slot(nutrient::EnergyKj)] > 0.5) ComposeDayReport(d);
    }
  }
  ComposePeriodSection();
}

void ComposeReport(const ReportSource& source, const ReportOptions& options, ReportState& state,
                   int currentDay, int currentMeal, const GuidelineReport* guidelines) {
  // StartRun comes before the range check, so an out-of-range day or meal leaves a started run
  // with no lines.
  state.StartRun();
  // The check applies to every scope, AllDays included, even though that scope does not use the
  // current day or meal.
  if (currentDay < 0 || currentDay >= kDays || currentMeal < 0 || currentMeal >= kMeals) return;
  ReportComposer c(source, options, state);
  switch (options.Scope) {
    case ReportScope::CurrentMeal:
      c.ComposeMealReport(currentDay, currentMeal);
      break;
    case ReportScope::CurrentDay:
      if (options.Compressed) {
        c.ComposeCompressedDay(currentDay);
      } else {
        c.ComposeDayReport(currentDay);
      }
      break;
    case ReportScope::AllDays:
      if (options.Compressed) {
        for (int d = 0; d < kDays; ++d) {
          // Compressed all-days output is one compressed day per day above 0.5 kJ, with no period
          // section.
          if (source.Totals.DaySum[d][Slot(nutrient::EnergyKj)] > 0.5) c.ComposeCompressedDay(d);
        }
      } else {
        c.ComposeAllDaysReport();
      }
      break;
  }
  // The guideline section comes last, and only when the option is on and guidelines are given.
  if (options.Guidelines && guidelines) c.AppendGuidelineSection(*guidelines, currentDay);
}

}  // namespace nv
