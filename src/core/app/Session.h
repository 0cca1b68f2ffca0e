#pragma once
// One run of the program: owns every piece of shared state (the working settings, the
// catalogue and food tables, the plan and its editing position, the results, the person's
// records) and the two ports. Commands are free functions on a Session; the GUI and the
// CLI each hold one.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/BarPaging.h"
#include "core/analysis/NutrientTotals.h"
#include "core/app/Dialogs.h"
#include "core/app/EditHistory.h"
#include "core/app/ModelEvents.h"
#include "core/app/ViewIntents.h"
#include "core/catalogue/FoodList.h"
#include "core/catalogue/NutrientCatalogue.h"
#include "core/catalogue/TableStore.h"
#include "core/person/Activities.h"
#include "core/person/Records.h"
#include "core/person/Settings.h"
#include "core/plan/DietPlan.h"

namespace nv {

class FoodNameIndex;

inline constexpr const char* kDefaultPassword = "VALNOTR";

class Session {
 public:
  Session(Dialogs& dialogs, ModelEvents& events, ViewIntents& view);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Dialogs& Ui;
  ModelEvents& Events;  // what changed
  ViewIntents& View;    // where the user's attention goes next

  // The program's current directory: working files are opened here by bare name.
  std::filesystem::path Dir = ".";
  std::filesystem::path File(std::string_view bareName) const { return Dir / bareName; }

  // Working settings.
  std::string WorkDir = ".";      // start directory of file dialogs
  std::string DatabaseDir = ".";  // directory of the food tables
  std::string EditPassword = kDefaultPassword;
  bool StartingUp = true;
  std::filesystem::path WorkDirPath() const;
  std::filesystem::path DatabaseDirPath() const;

  // The user's regional settings: decimal separator and today's date as short text.
  char DecimalSeparator = ',';
  std::function<std::string()> Today;

  // Reference data.
  NutrientCatalogue Catalogue{};
  std::unique_ptr<TableStore> Foods;      // nvbase100
  std::unique_ptr<TableStore> Foods2005;  // nvbase2005
  std::unique_ptr<TableStore> Norms;      // normer
  std::vector<TFoodListEntry> FoodList;   // FoodCount is FoodList.size()
  std::vector<std::string> GroupList;     // the extended groups, alphabetical
  TFoodListBox FoodBox;                   // the food list as shown
  std::string SlvGroupText;               // the extended group chosen, as shown
  // The search field: the typed text the food list shows the hits of (empty while it shows
  // a group or the name search), the foods of the last group filter (shown again when the
  // field is emptied), and the names prepared for searching, made at the first keystroke.
  std::string FinderText;
  std::vector<std::uint32_t> GroupFilterFoods;
  std::unique_ptr<FoodNameIndex> FinderIndex;

  // The plan.
  TDietPlan Plan{};
  TEditPosition Pos{};
  TMeal MealClipboard = EmptyMeal();
  std::optional<std::array<TMeal, kMeals>> DayClipboard;  // "Kopiera dag", once used
  bool UnitHintPending = true;
  bool PriceWriteThrough = true;
  std::vector<std::string> UnitChoices;  // the units offered while the choice is open
  // The calculation's file (.dkal): set by a load and a save, empty after a new calculation.
  std::filesystem::path CalcFile;
  EditHistory History;
  // Where unsaved work is kept against a crash; empty: nowhere (tests, the command-line tool).
  std::filesystem::path RecoveryFile;
  // Today's date and the time as the user reads them.
  std::function<std::string()> Now;
  // The unsaved mark (Pos.Modified), set or cleared by a command: the title shows it, and
  // the events hear of every change. ShowModified leaves the history out of it.
  void SetModified(bool modified);
  void ShowModified(bool modified);

  // Results and the person.
  TNutrientTotals& Totals() { return *totals_; }
  const TNutrientTotals& Totals() const { return *totals_; }
  TAnalysisScope Scope = TAnalysisScope::scMeal;
  TCurrentNorm Norm{};
  TNutrientSelection Selection{};
  TCalcSettings Settings{};
  TActivityList Activities{};
  std::array<std::array<std::string, 2>, 300> ActivityCatalogue{};
  bool ActivityCatalogueEditable = false;        // unlocked with the built-in password
  std::vector<TActivityChoice> ActivityChoices;  // the activity window's choice list
  std::vector<std::string> AdviceLines;          // the advice texts, each line with its tag
  std::array<std::vector<std::string>, 32> AdviceEditorTexts{};  // the editor's 32 text boxes

  // The analysis area and its windows.
  bool ShowEnergyPies = false;  // "Energicirklar" pressed instead of "Staplar"
  TBarPaging BarPaging{};
  bool NumbersWindowOpen = false;  // the numbers window shown

  // The norms window's grid is editable once the password was given.
  bool NormTableUnlocked = false;
  // The nutrient selection window's check boxes (the pending choice), by nutrient number.
  std::array<bool, kLastNutrient + 1> SelectionTicks{};
  // The settings window's cells, lock and status label.
  TSettingsWindow SettingsWindow{};

  // The main window's title; shown with a leading "*" while there are unsaved changes.
  std::string Title;
  void SetTitle(std::string title);
  std::string ShownTitle() const;

 private:
  std::unique_ptr<TNutrientTotals> totals_;
};

}  // namespace nv
