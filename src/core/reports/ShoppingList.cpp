/*
 * Builds the plan's shopping list and renders it as text lines, workbook cells and a report
 * document. ComposeShoppingList walks the food rows of the chosen days and merges them by food
 * code into one item each. Each item sums its grams and price, takes a household unit from the
 * first row that has one, and gets its group from the food list. The items are then sorted by
 * group and name. ShoppingRows turns the sorted items into group headings, food rows and a closing
 * total, each as text cells and as typed sheet cells. ListLines lays these out as fixed-width
 * lines, which the text listing and the report document share.
 */
#include "core/reports/ShoppingList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "core/ports/Dialogs.h"
#include "core/text/Collation.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

const std::string kShoppingListTitle = "Inköpslista"_w;
const std::array<std::string, 5> kShoppingColumns = {"Livsmedel", "Gram", "Hushållsmått"_w, "kr/kg",
                                                     "Pris"};

namespace {

// Group given to a food whose code is not in the food list, or whose group there is empty.
const std::string kOtherGroup = "Övrigt"_w;

// A portion or a gram is not something one buys by; every other named unit is.
bool IsHouseholdUnit(std::string_view unit, float grams) {
  // A unit of 0.01 g or less counts as none, which keeps the later division of the total grams by
  // the unit's grams away from zero.
  if (unit.empty() || static_cast<double>(grams) <= 0.01) return false;
  // The comparison ignores ASCII case, so "Port" and "g" are excluded too.
  const std::string u = UpperAscii(unit);
  return u != "PORT" && u != "PORTION" && u != "G" && u != "GRAM";
}

struct Unit {
  std::string Name;
  float Grams = 0.0f;
};

// The unit the plan counts the food in when it is a household unit, else the food's first
// alternative household unit.
std::optional<Unit> HouseholdUnitOf(const TMealRow& row) {
  // The plan row's own unit wins; otherwise the alternatives are tried in their stored order and
  // the first usable one is taken.
  if (IsHouseholdUnit(row.Unit, row.UnitGrams)) return Unit{row.Unit, row.UnitGrams};
  for (const AltUnitEntry& alt : row.AltUnit) {
    if (IsHouseholdUnit(alt.Name, alt.Grams)) return Unit{alt.Name, alt.Grams};
  }
  return std::nullopt;
}

std::string PriceText(double price, char separator) {
  // A price of 0.01 kr or less prints as "-", so an unpriced food shows no zero amount.
  return price > 0.01 ? Money(price, separator) : "-";
}

struct Accumulated {
  ShoppingItem Item;
  std::optional<Unit> Household;
  std::size_t Order = 0;
};

}  // namespace

DayChoice DaysWithFood(const TDietPlan& plan) {
  DayChoice days{};
  for (int d = 0; d < kDays; ++d) {
    // The meal loop stops once the day is marked, and the row loop breaks at the first filled row.
    for (int m = 0; m < kMeals && !days[d]; ++m) {
      for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
        if (!IsEmptyRow(plan.Row(d, m, r))) {
          days[d] = true;
          break;
        }
      }
    }
  }
  return days;
}

ShoppingList ComposeShoppingList(const TDietPlan& plan, const DayChoice& days,
                                 const std::vector<TFoodListEntry>& foods, char separator) {
  std::unordered_map<std::string, const TFoodListEntry*> byCode;
  byCode.reserve(foods.size());
  // With duplicate codes in the food list, emplace keeps the first entry.
  for (const TFoodListEntry& f : foods) byCode.emplace(f.kod, &f);

  std::unordered_map<std::string, Accumulated> byFood;
  for (int d = 0; d < kDays; ++d) {
    if (!days[d]) continue;
    for (int m = 0; m < kMeals; ++m) {
      for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
        const TMealRow& row = plan.Row(d, m, r);
        if (IsEmptyRow(row)) continue;
        // One accumulator per food code: the first row of a code sets its name and group, and
        // later rows of that code only add to it.
        auto [it, added] = byFood.try_emplace(row.Code);
        Accumulated& a = it->second;
        if (added) {
          a.Order = byFood.size();
          a.Item.Code = row.Code;
          a.Item.Name = row.Name;
          const auto food = byCode.find(row.Code);
          a.Item.Group = food != byCode.end() && !food->second->grupp1.empty()
                             ? food->second->grupp1
                             : kOtherGroup;
        }
        // The household unit comes from the first row of the food that yields one; later rows in
        // other units do not change it, and all the food's grams are counted in it.
        if (!a.Household) a.Household = HouseholdUnitOf(row);
        const double grams = row.Grams;
        a.Item.Grams += grams;
        // Each row is priced at its own kr/kg: 250 g at 40 kr/kg adds 10 kr.
        a.Item.Price += grams / 1000.0 * static_cast<double>(row.PricePerKg);
      }
    }
  }

  ShoppingList list;
  list.Days = days;
  for (auto& [code, a] : byFood) {
    ShoppingItem& item = a.Item;
    if (a.Household) {
      // Example: 700 g with a 200 g unit gives a count of 3.5.
      const double count = item.Grams / static_cast<double>(a.Household->Grams);
      item.Household = UpToOneDecimal(count, separator) + " " + a.Household->Name;
      item.HouseholdCount = RoundHalfAwayFromZero(count, 1);
      item.HouseholdUnit = a.Household->Name;
    }
    // The kr/kg shown is the rows' weighted average: 250 g at 40 and 250 g at 60 give 25 kr over
    // 0.5 kg, so 50 kr/kg. An item without grams keeps 0.
    if (item.Grams > 0.0) item.PricePerKg = item.Price / (item.Grams / 1000.0);
    list.TotalPrice += item.Price;
    list.Items.push_back(std::move(item));
  }
  // The map's iteration order is unspecified, so the sort fixes it: group, then name in Swedish
  // collation, then code to break ties between equal names.
  std::sort(list.Items.begin(), list.Items.end(), [](const ShoppingItem& a, const ShoppingItem& b) {
    if (const int g = SwedishCompare(a.Group, b.Group); g != 0) return g < 0;
    if (const int n = SwedishCompare(a.Name, b.Name); n != 0) return n < 0;
    return a.Code < b.Code;
  });
  return list;
}

std::string DayChoiceText(const DayChoice& days) {
  std::string out;
  // d advances inside the body, either past an unchosen day or past the end of a run of chosen
  // days.
  for (int d = 0; d < kDays;) {
    if (!days[d]) {
      ++d;
      continue;
    }
    int last = d;
    while (last + 1 < kDays && days[last + 1]) ++last;
    if (!out.empty()) out += ", ";
    out += "Dag " + std::to_string(d + 1);
    if (last > d) out += "-" + std::to_string(last + 1);
    d = last + 1;
  }
  return out.empty() ? std::string("Inga dagar") : out;
}

bool ParseDayChoice(std::string_view text, DayChoice& days) {
  // Results go into a local copy, so days stays as it was when the text is rejected.
  DayChoice out{};
  if (text.empty()) return false;
  std::size_t start = 0;
  // Each part runs to the next comma or to the end; after the last part start passes the size, and
  // the loop ends.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view part = text.substr(start, comma - start);
    const std::size_t dash = part.find('-');
    std::int32_t from = 0, to = 0;
    if (!ParseInt(part.substr(0, dash), from)) return false;
    to = from;
    // A part without a dash is a single day; "3-5" marks days 3, 4 and 5.
    if (dash != std::string_view::npos && !ParseInt(part.substr(dash + 1), to)) return false;
    // A day outside 1..kDays, or a reversed range such as "5-3", rejects the whole text.
    if (from < 1 || to > kDays || from > to) return false;
    for (int d = from; d <= to; ++d) out[static_cast<std::size_t>(d - 1)] = true;
    start = comma + 1;
  }
  days = out;
  return true;
}

namespace {

ReportCell PriceCell(double price) {
  return price > 0.01 ? KronorCell(price) : LabelCell("-");
}

ReportCells FoodCells(const ShoppingItem& item) {
  // The text has five cells and the sheet has six, because the household amount is split into
  // count and unit; both stay empty for a food without a household unit.
  ReportCells cells = {TextCell(item.Name),        NumberCell(item.Grams, 0), {}, {},
                       PriceCell(item.PricePerKg), PriceCell(item.Price)};
  if (!item.HouseholdUnit.empty()) {
    // A whole count is shown without decimals, as 6 rather than 6.0; any other count is shown with
    // one.
    const bool whole = item.HouseholdCount == std::round(item.HouseholdCount);
    cells[2] = NumberCell(item.HouseholdCount, whole ? 0 : 1);
    cells[3] = TextCell(item.HouseholdUnit);
  }
  return cells;
}

}  // namespace

std::vector<ShoppingRow> ShoppingRows(const ShoppingList& list, char separator) {
  std::vector<ShoppingRow> rows;
  // Points into list.Items, which is only read. A heading is emitted each time the group changes,
  // which relies on the items being sorted by group.
  const std::string* group = nullptr;
  for (const ShoppingItem& item : list.Items) {
    if (!group || *group != item.Group) {
      group = &item.Group;
      rows.push_back(
          {ShoppingRow::Kind::Group, {item.Group, "", "", "", ""}, {TextCell(item.Group)}});
    }
    rows.push_back({ShoppingRow::Kind::Food,
                    {item.Name, Whole(item.Grams), item.Household,
                     PriceText(item.PricePerKg, separator), PriceText(item.Price, separator)},
                    FoodCells(item)});
  }
  // The total row is always appended, even to an empty list.
  rows.push_back({ShoppingRow::Kind::Total,
                  {"Summa", "", "", "", Money(list.TotalPrice, separator)},
                  {TextCell("Summa"), {}, {}, {}, {}, KronorCell(list.TotalPrice)}});
  return rows;
}

namespace {

constexpr std::size_t kNameWidth = 44;

std::string Line(const std::array<std::string, 5>& c, std::size_t indent) {
  std::string name = std::string(indent, ' ') + c[0];
  // The name column is 44 characters, indent included; a longer name is cut so the other columns
  // stay aligned.
  if (name.size() > kNameWidth) name = Cut(name, kNameWidth);
  return PadRight(name, kNameWidth) + PadLeft(c[1], 7) + "   " + PadRight(c[2], 14) +
         PadLeft(c[3], 9) + PadLeft(c[4], 13);
}

// The lines of the list, each with its row's cells.
std::vector<ReportLine> ListLines(const ShoppingList& list, char separator) {
  std::vector<ReportLine> out;
  auto add = [&out](std::string text, ReportCells cells = {}) {
    ReportLine line;
    // Record is the line's index in the output, blank lines included.
    line.Record = static_cast<int>(out.size());
    line.Text = std::move(text);
    line.Cells = std::move(cells);
    out.push_back(std::move(line));
  };
  add(DayChoiceText(list.Days));
  add({});
  // The household amount's heading runs on over its unit.
  add(Line(kShoppingColumns, 0), {TextCell(kShoppingColumns[0]),
                                  LabelCell(kShoppingColumns[1]),
                                  TextCell(kShoppingColumns[2]),
                                  {},
                                  LabelCell(kShoppingColumns[3]),
                                  LabelCell(kShoppingColumns[4])});
  for (ShoppingRow& row : ShoppingRows(list, separator)) {
    switch (row.Kind) {
      case ShoppingRow::Kind::Group:
        add({});
        // A group heading follows a blank line and is unindented, while food lines are indented by
        // two.
        add(row.Cells[0], std::move(row.Sheet));
        break;
      case ShoppingRow::Kind::Food:
        add(Line(row.Cells, 2), std::move(row.Sheet));
        break;
      case ShoppingRow::Kind::Total:
        add({});
        add(Line(row.Cells, 0) + " kr", std::move(row.Sheet));
        break;
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> ShoppingListLines(const ShoppingList& list, char separator) {
  std::vector<std::string> out;
  // Only each line's text is kept; the sheet cells are dropped.
  for (ReportLine& line : ListLines(list, separator)) out.push_back(std::move(line.Text));
  return out;
}

std::vector<std::string> ShoppingListText(const ShoppingList& list, char separator) {
  std::vector<std::string> out = {kShoppingListTitle};
  for (std::string& line : ShoppingListLines(list, separator)) out.push_back(std::move(line));
  return out;
}

ReportDocument ShoppingListDocument(const ShoppingList& list, char separator, std::string heading,
                                    std::string date) {
  ReportDocument doc;
  doc.Heading = std::move(heading);
  doc.Date = std::move(date);
  ReportSection section;
  section.Title = kShoppingListTitle;
  // Unlike ShoppingListLines, these lines keep their sheet cells for the workbook export.
  section.Lines = ListLines(list, separator);
  doc.Sections.push_back(std::move(section));
  return doc;
}

ReportDevice ShoppingDevice(ShoppingFileType type) {
  switch (type) {
    case ShoppingFileType::Pdf:
      return ReportDevice::PdfFile;
    case ShoppingFileType::Rtf:
      return ReportDevice::RtfFile;
    case ShoppingFileType::Excel:
      return ReportDevice::ExcelFile;
    case ShoppingFileType::Html:
      return ReportDevice::HtmlFile;
    // Text has no report device: Screen marks it, and AskShoppingFile turns that into a .txt file.
    case ShoppingFileType::Text:
      break;
  }
  return ReportDevice::Screen;
}

std::optional<std::filesystem::path> AskShoppingFile(Dialogs& ui,
                                                     const std::filesystem::path& workDir,
                                                     ShoppingFileType type) {
  const ReportDevice device = ShoppingDevice(type);
  const std::string ext = device == ReportDevice::Screen ? "txt" : Extension(device);
  const std::string filter = device == ReportDevice::Screen ? "Text|*.txt" : FileFilter(device);
  // The title goes through ToUtf8 before it becomes part of the path.
  auto offered = workDir / ToUtf8(kShoppingListTitle);
  offered += "." + ext;
  auto chosen = ui.SaveFileName("Spara inköpslistan"_w, filter, offered, true);
  // An empty path is treated like a cancelled dialog.
  if (!chosen || chosen->empty()) return std::nullopt;
  // The extension is added only when none was typed: "lista" becomes "lista.pdf" for PDF, while a
  // name typed with another extension keeps it.
  if (!chosen->has_extension()) chosen->replace_extension(ext);
  return chosen;
}

}  // namespace nv
