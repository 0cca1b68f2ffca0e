#include "core/app/Startup.h"

#include <filesystem>

#include "core/advice/AdviceTexts.h"
#include "core/app/Session.h"
#include "core/app/WorkingFiles.h"
#include "core/catalogue/FoodList.h"
#include "core/person/ActivityCatalogue.h"
#include "core/person/Norms.h"
#include "core/person/NutrientSelection.h"
#include "core/person/Settings.h"
#include "core/plan/FoodFinder.h"
#include "core/plan/MealEditing.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

std::optional<std::string> StartMainWindow(Session& s) {
  s.StartingUp = true;
  s.Doc.UnitHintPending = true;
  s.WorkDir = ".";
  s.DatabaseDir = ".";
  ReadInitDir(s);

  std::string error;
  s.Ref.Foods2005 = TableStore::OpenChecked(s.DatabaseDirPath(), "nvbase2005", &error);
  if (!s.Ref.Foods2005) return error;
  s.Ref.Foods = TableStore::OpenChecked(s.DatabaseDirPath(), "nvbase100", &error);
  if (!s.Ref.Foods) return error;
  s.Ref.Foods->SelectIndex("livsmedel");
  BuildFoodList(s.Ref);
  // A food list from a partial read would hide the rest of the table.
  if (!s.Ref.Foods->ReadError().empty()) return s.Ref.Foods->ReadError();

  s.Doc.Pos.CurrentMealName = kMealNames[0];
  s.Person.Norm.Requirement.fill(100.0f);
  if (auto e = LoadNutrientCatalogue(s.File("nvnamn.txt"), s.Ref.Catalogue)) return e;
  NewCalculation(s);
  s.Analysis.Scope = TAnalysisScope::scMeal;
  s.Person.Norm.NormKind = kStandardNorm;
  s.Doc.UnitHintPending = true;
  ReadPasswordFile(s);
  return std::nullopt;
}

std::optional<std::string> WindowCreationStep(Session& s, int order) {
  switch (order) {
    case 1:  // TForm1
      return StartMainWindow(s);
    case 2:  // TFormNorm
      return StartNormsWindow(s);
    case 3:  // Tformnvval
      LoadNutrientSelection(s);
      break;
    case 4:  // TFormTab
      StartFoodTableWindow(s);
      break;
    case 5:  // TFormAktskapa
      LoadActivityCatalogue(s);
      break;
    case 6:  // TFormAktiv
      StartActivitiesWindow(s);
      break;
    case 8:  // TFormInfotext
      LoadAdviceTexts(s);
      break;
    case 12:  // TFormInst: comes late, so its first recalculation sees what the earlier
              // windows set up.
      LoadSettings(s);
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> StartSession(Session& s) {
  for (int order = 1; order <= kWindowCount; ++order) {
    if (auto e = WindowCreationStep(s, order)) return e;
  }
  s.Doc.History.Clear(s.Doc.Pos.Modified);
  return std::nullopt;
}

std::string StartupFailureMessage(const Session& s, std::string_view error) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::absolute(s.Dir, ec);
  if (ec) dir = s.Dir;
  dir = dir.lexically_normal();
  if (dir.filename().empty() && dir.has_parent_path() && dir != dir.root_path()) {
    dir = dir.parent_path();
  }
  return std::string(error) + "\n\nArbetskatalog: " + FromUtf8(dir.string()) +
         "\nNUTRIVAL avslutas.";
}

}  // namespace nv
