#include "core/app/EditStep.h"

#include "core/app/Session.h"

namespace nv {

EditStep::EditStep(Session& session) : s_(session) {
  s_.History.Begin(s_);
}

EditStep::~EditStep() {
  s_.History.End(s_);
}

EditStep& EditStep::WatchMeal(int day, int meal) {
  s_.History.WatchMeal(s_, day, meal);
  return *this;
}

EditStep& EditStep::WatchCurrentMeal() {
  return WatchMeal(s_.Pos.CurrentDay, s_.Pos.CurrentMeal);
}

EditStep& EditStep::WatchDay(int day) {
  for (int m = 0; m < kMeals; ++m) WatchMeal(day, m);
  return *this;
}

EditStep& EditStep::WatchPlan() {
  s_.History.WatchPlan(s_);
  return *this;
}

EditStep& EditStep::WatchDocument() {
  s_.History.WatchDocument(s_);
  return *this;
}

EditStep& EditStep::LeavesSaved() {
  s_.History.SetLeavesSaved();
  return *this;
}

}  // namespace nv
