#pragma once
// The person's commands that change the calculation's requirement and title with it: a
// standard norm from the norms table, and every change of the activity list, which makes
// the activity norm. Each is one undoable step.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/person/Activities.h"

namespace nv {
class Session;

// A click in the norms grid: the row with that number becomes the requirement, with
// PersonText "Norm: <name>  <kJ> kJ/dag (<kcal> kcal/dag)" as the window title and kind
// "standardnorm". False when the table has no such row.
bool ChooseStandardNorm(Session& session, int nr);

// "Klicka här för att ändra i normtabellen.": asks for the edit password; true when it
// matched, and the window's grid is then editable for the rest of the run.
bool UnlockNormTable(Session& session);

// The activity list as changed: basal metabolism, the rows' energy and totals, the
// activity norm as the requirement and "Norm: " + its PersonText as the title. A list that
// gives no activity norm (WhyNoActivityNorm) is kept with the requirement and title as they
// were; the reason is returned.
std::optional<std::string> ApplyActivities(Session& session, TActivityList list);

// Adds a choice with 30 minutes in the first empty row; the row. A full list refuses it
// with a message (nullopt).
std::optional<int> AddActivity(Session& session, const ActivityChoice& choice);
// The row's minutes plus delta (not below 0), if the row has an energy text.
void ChangeMinutes(Session& session, int row, int delta);
// Removes a row (1..39); later rows move up.
void RemoveActivity(Session& session, int row);

// The input fields: a change recomputes, the same value does nothing.
void SetActivityAge(Session& session, std::string_view text);
void SetActivityWeight(Session& session, std::string_view text);
void SetActivitySex(Session& session, int sex);
void SetActivityDisplayUnit(Session& session, int unit);

// "Spara aktivitetslista" and "Hämta aktivitetslista".
void SaveActivityList(Session& session);
void LoadActivityList(Session& session);

// "Utskrift": asks for a title, then the lines of the text preview; nullopt when the
// title was cancelled.
std::optional<std::vector<std::string>> PrintActivityList(Session& session);

}  // namespace nv
