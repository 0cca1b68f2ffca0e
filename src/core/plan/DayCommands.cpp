/*
 * Copies, pastes and empties the current day of the plan. Copy only stores the day in the
 * document's clipboard. Paste and clear ask before they replace food, let an EditStep watch the
 * day before it changes, then recalculate; each returns whether the plan changed.
 */
#include "core/plan/DayCommands.h"

#include "core/app/EditStep.h"
#include "core/app/RecalculateAndRefresh.h"
#include "core/app/Session.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;

const std::string kReplaceDayQuestion = "Dagen innehåller livsmedel. Vill du ersätta dem?"_w;
const std::string kClearDayQuestion = "Vill du ta bort alla livsmedel denna dag?"_w;

bool DayHoldsFood(const TDietPlan& plan, int day) {
  for (int m = 0; m < kMeals; ++m) {
    // Only rows 1..29 count: a day whose food rows are all empty holds no food, whatever row 0
    // holds.
    for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
      if (!IsEmptyRow(plan.Row(day, m, r))) return true;
    }
  }
  return false;
}

bool CopyDay(Session& s) {
  s.Doc.DayClipboard = s.Doc.Plan.Days[s.Doc.Pos.CurrentDay];
  s.Ui.Message("Dagen är nu lagrad och kan klistras in i en annan dag."_wv);
  return false;
}

bool PasteDay(Session& s) {
  // The clipboard stays empty until the first copy.
  if (!s.Doc.DayClipboard) {
    s.Ui.Message("Ingen dag är kopierad ännu."_wv);
    return false;
  }
  if (DayHoldsFood(s.Doc.Plan, s.Doc.Pos.CurrentDay) &&
      s.Ui.Ask(kReplaceDayQuestion, Buttons::YesNo) != Answer::Yes) {
    return false;
  }
  EditStep step(s);
  step.WatchDay(s.Doc.Pos.CurrentDay);
  s.Doc.Plan.Days[s.Doc.Pos.CurrentDay] = *s.Doc.DayClipboard;
  Recalculate(s);
  return true;
}

bool ClearDay(Session& s) {
  const int day = s.Doc.Pos.CurrentDay;
  if (!DayHoldsFood(s.Doc.Plan, day)) return false;
  if (s.Ui.Ask(kClearDayQuestion, Buttons::YesNo) != Answer::Yes) return false;
  // The emptied day is built on a copy with every row 0..29 cleared, and it goes into the plan
  // only after the step watches the day.
  PlanDay emptied = s.Doc.Plan.Days[day];
  for (PlanMeal& meal : emptied) {
    for (TMealRow& row : meal) ClearRow(row);
  }
  EditStep step(s);
  step.WatchDay(day);
  s.Doc.Plan.Days[day] = std::move(emptied);
  Recalculate(s);
  return true;
}

}  // namespace nv
