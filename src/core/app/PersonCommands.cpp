#include "core/app/PersonCommands.h"

#include "core/app/Session.h"
#include "core/person/ActivityFile.h"
#include "core/person/Norms.h"
#include "core/text/FileMessages.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

bool ChooseStandardNorm(Session& s, int nr) {
  if (!s.Ref.Norms) return false;
  std::optional<TCurrentNorm> norm = StandardNorm(*s.Ref.Norms, nr);
  if (!norm) return false;
  Step step(s.History);
  s.Doc.SetTitle(norm->PersonText);
  s.Person.SetNorm(std::move(*norm));
  return true;
}

bool UnlockNormTable(Session& s) {
  return AskPassword(s.Ui, s.EditPassword) == PasswordResult::Right;
}

std::optional<std::string> ApplyActivities(Session& s, TActivityList list) {
  ComputeBmr(list);
  RecomputeActivityList(list);
  std::optional<std::string> why = WhyNoActivityNorm(list);
  Step step(s.History);
  if (!why) {
    TCurrentNorm norm = ActivityNorm(list, s.Ref.Norms.get(), s.Person.Settings(), s.Person.Norm());
    s.Doc.SetTitle("Norm: " + norm.PersonText);
    s.Person.SetNorm(std::move(norm));
  }
  s.Person.SetActivities(std::move(list));
  return why;
}

std::optional<int> AddActivity(Session& s, const ActivityChoice& choice) {
  TActivityList list = s.Person.Activities();
  const int row = AddActivityRow(list, choice);
  if (row == 0) {
    s.Ui.Message(kActivityListFull);
    return std::nullopt;
  }
  ApplyActivities(s, std::move(list));
  return row;
}

void ChangeMinutes(Session& s, int row, int delta) {
  TActivityList list = s.Person.Activities();
  if (list.Rows[static_cast<std::size_t>(std::clamp(row, 1, kActivityRows))].KcalPerMinute.empty())
    return;
  ChangeActivityMinutes(list, row, delta);
  ApplyActivities(s, std::move(list));
}

void RemoveActivity(Session& s, int row) {
  TActivityList list = s.Person.Activities();
  RemoveActivityRow(list, row);
  ApplyActivities(s, std::move(list));
}

namespace {
// A field of the list changed as typed or clicked: nothing when it holds that value already.
template <class T>
void SetField(Session& s, T TActivityList::*field, T value) {
  if (s.Person.Activities().*field == value) return;
  TActivityList list = s.Person.Activities();
  list.*field = std::move(value);
  ApplyActivities(s, std::move(list));
}
}  // namespace

void SetActivityAge(Session& s, std::string_view text) {
  SetField(s, &TActivityList::AgeText, std::string(text));
}

void SetActivityWeight(Session& s, std::string_view text) {
  SetField(s, &TActivityList::WeightText, std::string(text));
}

void SetActivitySex(Session& s, int sex) {
  SetField(s, &TActivityList::Sex, sex);
}

void SetActivityDisplayUnit(Session& s, int unit) {
  SetField(s, &TActivityList::DisplayUnit, unit);
}

void SaveActivityList(Session& s) {
  auto chosen =
      s.Ui.SaveFileName("Spara aktivitetslista", "aktivitet|*.akt", s.WorkDirPath(), true);
  if (!chosen) return;
  std::filesystem::path file = *chosen;
  file.replace_extension(".akt");
  if (!SaveLines(file, ActivityListLines(s.Person.Activities()))) {
    s.Ui.Message(SaveFailedMessage("Kan ej spara aktiviteterna.", file));
  }
}

void LoadActivityList(Session& s) {
  auto chosen = s.Ui.OpenFileName("Hämta aktivitetslista"_w, "Aktiviteter|*.akt", s.WorkDirPath());
  if (!chosen) return;
  TActivityList list = s.Person.Activities();
  const std::optional<bool> read = ReadActivityFile(list, *chosen);
  auto tell = [&s, &chosen](const std::optional<std::string>& why) {
    if (why) s.Ui.Message(PathText(*chosen) + ": " + *why + " Normen ändras inte."_w);
  };
  if (read != std::optional<bool>(true)) {
    s.Ui.Message("Kan ej öppna aktivitetslistan"_w);
    if (!read) return;  // not opened: the list stays as it was
    // What a file that broke off gave stays, the emptied rows with it; only a changed person
    // recomputes, as typing it would.
    const TActivityList& now = s.Person.Activities();
    if (list.AgeText != now.AgeText || list.WeightText != now.WeightText || list.Sex != now.Sex) {
      tell(ApplyActivities(s, std::move(list)));
    } else {
      s.Person.SetActivities(std::move(list));
    }
    return;
  }
  tell(ApplyActivities(s, std::move(list)));
}

std::optional<std::vector<std::string>> PrintActivityList(Session& s) {
  auto title = s.Ui.InputText("Rubrik till utskriften", "Ange en rubrik till din utskrift ", "");
  if (!title) return std::nullopt;
  return ActivityListPrintLines(s.Person.Activities(), *title, s.Today());
}

}  // namespace nv
