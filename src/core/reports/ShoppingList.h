#pragma once
// The shopping list of the plan ("Inköpslista"): every food of the chosen days once, with
// its total grams, the same amount in a household unit where the food has one, and its
// price, grouped by the food's group so that the list follows a shop's aisles. The window,
// the printout, the exported files and nutrival-cli all show these same rows.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/FoodList.h"
#include "core/plan/DietPlan.h"
#include "core/reports/ReportDocument.h"
#include "core/reports/ReportRun.h"

namespace nv {
class Dialogs;

extern const std::string kShoppingListTitle;  // "Inköpslista"

using DayChoice = std::array<bool, kDays>;

struct ShoppingItem {
  std::string Code;
  std::string Name;
  std::string Group;            // the food's group; "Övrigt" when the table no longer has it
  double Grams = 0.0;           // over the chosen days
  std::string Household;        // "3,5 dl", "6 st"; empty when the food has no household unit
  double HouseholdCount = 0.0;  // 3.5, 6: to one decimal
  std::string HouseholdUnit;    // "dl", "st"
  double Price = 0.0;           // kr, each row at its own price per kg
  double PricePerKg = 0.0;      // Price over the kilograms
};

struct ShoppingList {
  DayChoice Days{};
  std::vector<ShoppingItem> Items;  // by group, then by name
  double TotalPrice = 0.0;
};

// The days on which some meal holds a food (the list's default choice).
DayChoice DaysWithFood(const TDietPlan& plan);

// The list of the chosen days. Groups come from the food list by code; the decimal
// separator is the user's, for the household amounts.
ShoppingList ComposeShoppingList(const TDietPlan& plan, const DayChoice& days,
                                 const std::vector<TFoodListEntry>& foods, char decimalSeparator);

// "Dag 1, Dag 3-5": the chosen days in words; "Inga dagar" for none.
std::string DayChoiceText(const DayChoice& days);
// Reads "1-7", "2", "1,3,5-7" (days 1..7); false when the text is not such a list.
bool ParseDayChoice(std::string_view text, DayChoice& days);

// One row of the list as shown: a group heading, a food, or the total.
struct ShoppingRow {
  enum class Kind { Group, Food, Total } Kind = Kind::Food;
  // Livsmedel, Gram, Hushållsmått, kr/kg, Pris.
  std::array<std::string, 5> Cells;
  // The same in a workbook's columns, numbers as numbers: the household amount in two
  // cells, its count and its unit.
  ReportCells Sheet;
};
extern const std::array<std::string, 5> kShoppingColumns;
std::vector<ShoppingRow> ShoppingRows(const ShoppingList& list, char decimalSeparator);

// The list as text lines in fixed columns: the days, the column titles, the rows.
std::vector<std::string> ShoppingListLines(const ShoppingList& list, char decimalSeparator);

// The text file and the command-line listing: the title, then the lines.
std::vector<std::string> ShoppingListText(const ShoppingList& list, char decimalSeparator);

// The list as a report of one section, for the preview, the printer and the file writers.
ReportDocument ShoppingListDocument(const ShoppingList& list, char decimalSeparator,
                                    std::string heading, std::string date);

// The file types the list is saved as, in the window's order: the report's four and text.
enum class ShoppingFileType { Pdf, Rtf, Excel, Html, Text };
// The report device that writes the type; the screen for text, which is written as lines.
ReportDevice ShoppingDevice(ShoppingFileType type);
// The save dialog, offering "Inköpslista.<ext>" in the working directory; the extension is
// added to a name typed without one. nullopt when cancelled.
std::optional<std::filesystem::path> AskShoppingFile(Dialogs& ui,
                                                     const std::filesystem::path& workDir,
                                                     ShoppingFileType type);

}  // namespace nv
