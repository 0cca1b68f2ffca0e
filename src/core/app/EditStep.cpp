#include "core/app/EditStep.h"

#include "core/app/Session.h"

namespace nv {

EditStep::EditStep(Session& session) : s_(session) {
  s_.Doc.History.Begin(s_);
}

EditStep::~EditStep() {
  s_.Doc.History.End(s_);
}

EditStep& EditStep::WatchMeal(int day, int meal) {
  s_.Doc.History.WatchMeal(s_, day, meal);
  return *this;
}

EditStep& EditStep::WatchCurrentMeal() {
  return WatchMeal(s_.Doc.Pos.CurrentDay, s_.Doc.Pos.CurrentMeal);
}

EditStep& EditStep::WatchDay(int day) {
  for (int m = 0; m < kMeals; ++m) WatchMeal(day, m);
  return *this;
}

EditStep& EditStep::WatchPlan() {
  s_.Doc.History.WatchPlan(s_);
  return *this;
}

EditStep& EditStep::WatchDocument() {
  s_.Doc.History.WatchDocument(s_);
  return *this;
}

EditStep& EditStep::LeavesSaved() {
  s_.Doc.History.SetLeavesSaved();
  return *this;
}

}  // namespace nv
