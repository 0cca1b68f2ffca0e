#include "core/app/Startup.h"

#include "core/advice/AdviceTexts.h"
#include "core/app/Session.h"
#include "core/app/WorkingFiles.h"
#include "core/catalogue/FoodList.h"
#include "core/person/ActivityCatalogue.h"
#include "core/person/Norms.h"
#include "core/person/NutrientSelection.h"
#include "core/person/Settings.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

namespace {

// The food tables and the food list made from them. A food list from a partial read would
// hide the rest of the table.
Status OpenFoodTables(Session& s) {
  auto foods2005 = TableStore::OpenChecked(s.DatabaseDirPath(), "nvbase2005");
  if (!foods2005) return Failure(foods2005.error());
  s.Ref.Foods2005 = std::move(*foods2005);
  auto foods = TableStore::OpenChecked(s.DatabaseDirPath(), "nvbase100");
  if (!foods) return Failure(foods.error());
  s.Ref.Foods = std::move(*foods);
  s.Ref.Foods->SelectIndex("livsmedel");
  BuildFoodList(s.Ref);
  if (!s.Ref.Foods->ReadError().empty()) return Failure(s.Ref.Foods->ReadError());
  // The extra values are read when the guidelines first need them. A directory made before
  // nvextra existed has none: every value is then unknown.
  std::error_code ec;
  if (std::filesystem::exists(TableStore::FileOf(s.DatabaseDirPath(), "nvextra"), ec)) {
    auto extras = TableStore::OpenChecked(s.DatabaseDirPath(), "nvextra");
    if (!extras) return Failure(extras.error());
    s.Ref.Extras = std::move(*extras);
  }
  return {};
}

// The norms table of the working directory and the norm the calculation starts with.
Status OpenNorms(Session& s) {
  auto opened = TableStore::OpenChecked(s.Dir, "normer");
  if (!opened) return Failure(opened.error());
  s.Ref.Norms = std::move(*opened);
  auto norm = StartingNorm(*s.Ref.Norms);
  if (!norm) return Failure(norm.error());
  s.Person.SetNorm(*norm);
  s.Doc.SetTitle(norm->PersonText);
  return {};
}

}  // namespace

Result<std::unique_ptr<Session>> OpenSession(Dialogs& ui, const std::filesystem::path& dir) {
  auto session = std::make_unique<Session>(ui);
  Session& s = *session;
  s.Dir = dir;
  ReadInitDir(s);
  if (auto opened = OpenFoodTables(s); !opened) return Failure(opened.error());
  if (auto loaded = LoadNutrientCatalogue(s.File("nvnamn.txt"), s.Ref.Catalogue); !loaded) {
    return Failure(loaded.error());
  }
  s.Doc.SetTitle(s.Person.Norm().PersonText);
  ReadPasswordFile(s);
  if (auto opened = OpenNorms(s); !opened) return Failure(opened.error());
  s.Person.SetSelection(LoadNutrientSelection(ui, s.Dir));
  s.Finder.FilterByGroup("Grönsaker"_wv);
  LoadActivityCatalogue(ui, s.Dir, s.Person.ActivityCatalogue);
  s.Ref.AdviceLines = LoadAdviceTexts(ui, s.Dir);
  LoadedSettings settings = LoadSettings(ui, s.Dir);
  s.Person.SettingsTexts = settings.Cells;
  s.Person.SetSettings(settings.Settings);
  s.Analysis.Recalculate(s.Doc.Plan(), s.Person.Norm());
  // What the start did is where the user's history begins.
  s.History.Clear();
  return session;
}

std::string StartupFailureMessage(const std::filesystem::path& start, std::string_view error) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::absolute(start, ec);
  if (ec) dir = start;
  dir = dir.lexically_normal();
  if (dir.filename().empty() && dir.has_parent_path() && dir != dir.root_path()) {
    dir = dir.parent_path();
  }
  return std::string(error) + "\n\nArbetskatalog: " + FromUtf8(dir.u8string()) +
         "\nNUTRIVAL avslutas.";
}

}  // namespace nv
