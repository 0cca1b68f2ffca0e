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

Status StartMainWindow(Session& s) {
  s.StartingUp = true;
  s.Doc.UnitHintPending = true;
  s.WorkDir = ".";
  s.DatabaseDir = ".";
  ReadInitDir(s);

  auto foods2005 = TableStore::OpenChecked(s.DatabaseDirPath(), "nvbase2005");
  if (!foods2005) return Failure(foods2005.error());
  s.Ref.Foods2005 = std::move(*foods2005);
  auto foods = TableStore::OpenChecked(s.DatabaseDirPath(), "nvbase100");
  if (!foods) return Failure(foods.error());
  s.Ref.Foods = std::move(*foods);
  s.Ref.Foods->SelectIndex("livsmedel");
  BuildFoodList(s.Ref);
  // A food list from a partial read would hide the rest of the table.
  if (!s.Ref.Foods->ReadError().empty()) return Failure(s.Ref.Foods->ReadError());

  s.Doc.Pos.CurrentMealName = kMealNames[0];
  s.Person.Norm.Requirement.fill(100.0f);
  if (auto loaded = LoadNutrientCatalogue(s.File("nvnamn.txt"), s.Ref.Catalogue); !loaded) {
    return loaded;
  }
  NewCalculation(s);
  s.Analysis.Scope = TAnalysisScope::scMeal;
  s.Person.Norm.NormKind = kStandardNorm;
  s.Doc.UnitHintPending = true;
  ReadPasswordFile(s);
  return {};
}

Status WindowCreationStep(Session& s, int order) {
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
      StartActivitiesWindow(s.Person);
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
  return {};
}

Status StartSession(Session& s) {
  for (int order = 1; order <= kWindowCount; ++order) {
    if (auto step = WindowCreationStep(s, order); !step) return step;
  }
  s.Doc.History.Clear(s.Doc.Pos.Modified);
  return {};
}

std::string StartupFailureMessage(const Session& s, std::string_view error) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::absolute(s.Dir, ec);
  if (ec) dir = s.Dir;
  dir = dir.lexically_normal();
  if (dir.filename().empty() && dir.has_parent_path() && dir != dir.root_path()) {
    dir = dir.parent_path();
  }
  return std::string(error) + "\n\nArbetskatalog: " + FromUtf8(dir.u8string()) +
         "\nNUTRIVAL avslutas.";
}

}  // namespace nv
