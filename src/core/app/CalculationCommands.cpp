#include "core/app/CalculationCommands.h"

#include <system_error>

#include "core/app/PersonCommands.h"
#include "core/app/Session.h"
#include "core/person/ActivityFile.h"
#include "core/person/Norms.h"
#include "core/text/FileMessages.h"
#include "core/text/LineFile.h"
#include "core/text/LineSource.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/SaveIo.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;
namespace fs = std::filesystem;

namespace {

std::string ProgramText(const fs::path& p) {
  return FromUtf8(p.u8string());
}

void ShowOpenFailure(Dialogs& ui) {
  ui.Message("Kan ej öppna beräkningen"_w);
}

// Asks to save unsaved work before it is replaced; false when the user cancelled, or the
// save the user wanted failed: work the user wanted saved is never thrown away.
bool MayReplace(Session& s, std::string_view question) {
  if (!s.Modified()) return true;
  const Answer a = s.Ui.Ask(question, Buttons::YesNoCancel, Answer::Yes);
  if (a == Answer::Cancel) return false;
  return a != Answer::Yes || SaveCalculation(s);
}

// An empty plan on the first day and meal, titled with the person text, without a file.
void ClearCalculation(Session& s) {
  s.Doc.SetFile({});
  s.Doc.SelectDay(0);
  s.Doc.SelectMeal(0);
  TDietPlan empty{};
  ClearPlan(empty);
  s.Doc.SetPlan(empty);
  s.Doc.SetTitle(s.Person.Norm().PersonText);
}

// A first-generation file after the new calculation: companions, rows, title.
LoadStatus ReadOldCalculation(Session& s, const fs::path& file) {
  const bool sane = ReadCompanionFiles(s, file);
  FileLines in(file);
  if (!in.IsOpen()) {
    ShowOpenFailure(s.Ui);
    return LoadStatus::Failed;
  }
  TDietPlan plan = s.Doc.Plan();
  ReadFirstGenerationRows(s.Ui, s.Ref, in, plan);
  s.Doc.SetPlan(plan);  // the views show the rows that were read, also after a failure
  if (in.Failed()) {
    ShowOpenFailure(s.Ui);
    return LoadStatus::Failed;
  }
  s.Doc.SetTitle(ProgramText(file) + "   " + s.Person.Norm().PersonText);
  return sane ? LoadStatus::LoadedFirstGeneration : LoadStatus::LoadedUnbound;
}

LoadStatus ReadCalculation(Session& s, const fs::path& file) {
  std::string first;
  {
    FileLines probe(file);
    if (!probe.IsOpen()) {
      ShowOpenFailure(s.Ui);
      return LoadStatus::Failed;
    }
    first = probe.Next();
    if (probe.Failed()) {
      ShowOpenFailure(s.Ui);
      return LoadStatus::Failed;
    }
  }
  if (first != kPlanFileMark) return ReadOldCalculation(s, file);

  const bool sane = ReadCompanionFiles(s, file);
  FileLines in(file);
  in.Next();
  const int maxEntries = static_cast<int>(ParseNumber(first)) - 1;
  TDietPlan plan = s.Doc.Plan();
  const std::string date = ReadPlanBlocks(s.Ui, s.Ref, in, maxEntries, plan);
  s.Doc.SetPlan(plan);  // the views show the rows that were read, also after a failure
  if (in.Failed() || !in.IsOpen()) {
    ShowOpenFailure(s.Ui);
    return LoadStatus::Failed;
  }
  s.Doc.SetTitle(ProgramText(file) + "   " + s.Person.Norm().PersonText + "  /" + date);
  return sane ? LoadStatus::Loaded : LoadStatus::LoadedUnbound;
}

}  // namespace

bool NewCalculation(Session& s) {
  if (!MayReplace(s, "Vill du spara pågående beräkning innan ny startas?"_w)) return false;
  Step step(s.History);
  ClearCalculation(s);
  s.Doc.MarkSaved();
  return true;
}

bool SaveCalculation(Session& s) {
  // The dialog offers the calculation's own file when it has one.
  const fs::path offered = s.Doc.File().empty() ? s.WorkDirPath() : s.Doc.File();
  auto chosen = s.Ui.SaveFileName("Spara beräkning"_w, "dkal|*.dkal", offered, true);
  if (!chosen) return false;
  return SaveCalculationAs(s, *chosen);
}

bool SaveToCurrentFile(Session& s) {
  if (s.Doc.File().empty()) return SaveCalculation(s);
  return SaveCalculationAs(s, s.Doc.File());
}

bool SaveCalculationAs(Session& s, const fs::path& chosen) {
  const fs::path plan = WithExtension(chosen, ".dkal");
  bool saved = false;
  if (!SaveLines(plan, PlanFileLines(s.Doc.Plan(), s.Today()))) {
    s.Ui.Message(SaveFailedMessage("Kan ej spara beräkningen"_w, plan));
  } else {
    saved = true;
    Step step(s.History);
    s.Doc.SetFile(plan);
    s.Doc.SetTitle(ProgramText(plan) + "   " + s.Person.Norm().PersonText);
  }
  if (saved) s.Doc.MarkSaved();
  const auto norm = WithExtension(chosen, ".norm");
  if (!SaveLines(norm, NormFileLines(s.Person.Norm()))) {
    s.Ui.Message(SaveFailedMessage("Kan ej spara aktuell norm"_w, norm));
  }
  const auto akt = WithExtension(chosen, ".akt");
  if (!SaveLines(akt, ActivityListLines(s.Person.Activities()))) {
    s.Ui.Message(SaveFailedMessage("Kan ej spara aktiviteterna."_w, akt));
  }
  return saved;
}

namespace {

// The activities give the requirement again from today's norms table; a calculation saved
// before the table was updated would change its meaning without a word, so the user chooses.
// Anything but "Ja" keeps the stored values.
void KeepStoredUnlessAsked(Session& s, const TCurrentNorm& stored) {
  const std::vector<std::string> changes =
      RequirementChanges(s.Ref.Catalogue, stored, s.Person.Norm(), s.DecimalSeparator);
  if (changes.empty()) return;
  std::string question =
      "Normtabellen har ändrats sedan beräkningen sparades. Med dagens tabell blir behovet ett "
      "annat:\n"_w;
  for (const std::string& line : changes) question += "\n" + line;
  question += "\n\nVill du använda dagens värden? Nej behåller de sparade."_w;
  if (s.Ui.Ask(question, Buttons::YesNo, Answer::No) == Answer::Yes) return;
  TCurrentNorm kept = s.Person.Norm();
  kept.Requirement = stored.Requirement;
  kept.Limit = stored.Limit;
  s.Person.SetNorm(std::move(kept));
}

}  // namespace

// False when a stored requirement could not be read: the calculation must not be saved
// over its files with that value gone.
bool ReadCompanionFiles(Session& s, const fs::path& planFile) {
  std::string kind;
  TCurrentNorm norm = s.Person.Norm();
  bool sane = true;
  {
    FileLines in(WithExtension(planFile, ".norm"));
    if (!in.IsOpen()) return true;
    NormLines read = ReadNormLines(in, norm);
    if (!read.Insane.empty()) {
      sane = false;
      s.Ui.Message(SkippedRowsMessage(in.Name(), read.Insane) +
                   " Spara frågar efter ett namn, så att filen inte skrivs över."_w);
    }
    kind = std::move(read.Kind);
  }
  if (kind == kStandardNorm) {
    // The stored requirement is a standard norm: it must not be saved again as an
    // activity norm, which a later load would recompute from another activity list.
    norm.NormKind = kStandardNorm;
    s.Person.SetNorm(norm);
  } else if (kind == kActivityNorm) {
    s.Person.SetNorm(norm);
    const fs::path akt = WithExtension(planFile, ".akt");
    TActivityList list = s.Person.Activities();
    if (ReadActivityFile(list, akt) == std::optional<bool>(true)) {
      if (auto why = ApplyActivities(s, std::move(list))) {
        s.Ui.Message(ProgramText(akt) + ": " + *why + " Den sparade normen används."_w);
      } else {
        KeepStoredUnlessAsked(s, norm);
      }
    } else {
      // Never the previous person's activities under this calculation's norm, and the
      // norm as the calculation stored it.
      TActivityList empty;
      empty.DisplayUnit = s.Person.Activities().DisplayUnit;
      s.Person.SetActivities(empty);
      s.Ui.Message("Kan ej öppna aktivitetslistan "_w + ProgramText(akt));
    }
  } else {
    s.Person.SetNorm(norm);
  }
  return sane;
}

LoadStatus LoadCalculationFile(Session& s, const fs::path& file) {
  if (!MayReplace(s, "Vill du spara pågående beräkning innan ny startas?"_w)) {
    return LoadStatus::Cancelled;
  }
  // One step: undo brings back the calculation the load replaced. What a load brings in is
  // saved work; only a load that read the whole file makes it the calculation's file, so
  // that "Spara" never writes a half-read plan over it.
  Step step(s.History);
  ClearCalculation(s);
  const LoadStatus status = ReadCalculation(s, file);
  if (IsLoaded(status) && status != LoadStatus::LoadedUnbound) {
    s.Doc.SetFile(WithExtension(file, ".dkal"));
  }
  s.Doc.MarkSaved();
  return status;
}

LoadStatus LoadCalculation(Session& s) {
  auto chosen = s.Ui.OpenFileName("Öppna beräkning"_w, "nutrival|*.dkal", s.WorkDirPath());
  if (!chosen) return LoadStatus::Cancelled;
  return LoadCalculationFile(s, *chosen);
}

Status UpdateRecoveryCopy(Session& s, const RecoveryPosition& position) {
  if (s.RecoveryFile.empty()) return {};
  if (!s.Modified()) {
    DiscardRecoveryCopy(s.RecoveryFile);
    return {};
  }
  std::error_code ec;
  fs::create_directories(s.RecoveryFile.parent_path(), ec);
  return SafeSave(s.RecoveryFile, RecoveryBytes(s.Doc, s.Person, position, s.Now()));
}

void RestoreRecovery(Session& s, const RecoveryCopy& c) {
  Step step(s.History);
  s.Doc.SetPlan(c.Plan);
  s.Person.SetNorm(c.Norm);
  s.Person.SetActivities(c.Activities);
  s.Doc.SetFile(c.File);
  s.Doc.SetTitle(c.Title);
  s.Doc.SelectDay(c.Position.Day);
  s.Doc.SelectMeal(c.Position.Meal);
}

std::optional<RecoveryPosition> OfferRecovery(Session& s) {
  if (s.RecoveryFile.empty()) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(s.RecoveryFile, ec)) return std::nullopt;
  const std::optional<RecoveryCopy> copy = ReadRecoveryCopy(s.RecoveryFile);
  if (!copy) {
    s.Ui.Message("Den osparade beräkningen i "_w + ProgramText(s.RecoveryFile) +
                 " kan inte läsas och tas bort."_w);
    DiscardRecoveryCopy(s.RecoveryFile);
    return std::nullopt;
  }
  const std::string question =
      "NUTRIVAL avslutades oväntat. Vill du återställa den osparade "
      "beräkningen från "_w +
      copy->SavedAt + "?";
  // "Nej" throws the copy away.
  if (s.Ui.Ask(question, Buttons::YesNo, Answer::Yes) != Answer::Yes) {
    DiscardRecoveryCopy(s.RecoveryFile);
    return std::nullopt;
  }
  RestoreRecovery(s, *copy);
  return copy->Position;
}

}  // namespace nv
