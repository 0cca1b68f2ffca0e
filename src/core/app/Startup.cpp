#include "app/Startup.h"

#include "advice/AdviceTexts.h"
#include "app/Session.h"
#include "app/WorkingFiles.h"
#include "catalogue/FoodList.h"
#include "person/ActivityCatalogue.h"
#include "person/Norms.h"
#include "person/NutrientSelection.h"
#include "person/Settings.h"
#include "plan/FoodFinder.h"
#include "plan/MealEditing.h"
#include "text/Literal.h"
#include "text/Text.h"

namespace nv {
using namespace literals;

std::optional<std::string> StartMainWindow(Session& s) {
  s.StartingUp = true;
  s.UnitHintPending = true;
  s.WorkDir = ".";
  s.DatabaseDir = ".";
  ReadInitDir(s);

  std::string error;
  s.Foods2005 = TableStore::Open(s.DatabaseDirPath(), "nvbase2005", &error);
  if (!s.Foods2005) return error;
  s.Foods = TableStore::Open(s.DatabaseDirPath(), "nvbase100", &error);
  if (!s.Foods) return error;
  s.Foods->SelectIndex("livsmedel");
  BuildFoodList(s);

  s.Pos.CurrentMealName = kMealNames[0];
  s.Norm.Requirement.fill(100.0f);
  if (auto e = LoadNutrientCatalogue(s.File("nvnamn.txt"), s.Catalogue)) return e;
  NewCalculation(s);
  s.Scope = TAnalysisScope::scMeal;
  s.Norm.NormKind = kStandardNorm;
  s.UnitHintPending = true;
  ReadPasswordFile(s);
  return std::nullopt;
}

std::optional<std::string> StartSession(Session& s) {
  if (auto e = StartMainWindow(s)) return e;
  if (auto e = StartNormsWindow(s)) return e;
  LoadNutrientSelection(s);  // Tformnvval
  StartFoodTableWindow(s);   // TFormTab
  LoadActivityCatalogue(s);  // TFormAktskapa
  StartActivitiesWindow(s);  // TFormAktiv
  LoadAdviceTexts(s);        // TFormInfotext
  // The settings window comes late in the creation order; its first recalculation sees
  // everything the earlier windows set up.
  LoadSettings(s);  // TFormInst
  return std::nullopt;
}

}  // namespace nv
