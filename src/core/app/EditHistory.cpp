#include "core/app/EditHistory.h"

#include <algorithm>

#include "core/app/RecalculateAndRefresh.h"
#include "core/app/Session.h"

namespace nv {

namespace {

int MealIndex(int day, int meal) {
  return day * kMeals + meal;
}

// The editing position without the unsaved mark, which the history decides itself.
void RestorePosition(Session& s, const EditPosition& p) {
  const bool modified = s.Doc.Pos.Modified;
  s.Doc.Pos = p;
  s.Doc.Pos.Modified = modified;
}

void RestoreDocument(Session& s, const DocumentState& d) {
  s.Person.Norm = d.Norm;
  s.Person.Activities = d.Activities;
  s.Doc.CalcFile = d.File;
  s.Doc.SetTitle(d.Title);
}

}  // namespace

DocumentState CurrentDocument(const Session& s) {
  return {s.Person.Norm, s.Person.Activities, s.Doc.Title(), s.Doc.CalcFile};
}

void EditHistory::Begin(const Session& s) {
  if (depth_++ > 0) return;
  ResetOpenStep();
  positionBefore_ = s.Doc.Pos;
}

void EditHistory::WatchMeal(const Session& s, int day, int meal) {
  if (depth_ == 0 || day < 0 || day >= kDays || meal < 0 || meal >= kMeals) return;
  const int index = MealIndex(day, meal);
  if (watched_[static_cast<std::size_t>(index)]) return;
  watched_[static_cast<std::size_t>(index)] = true;
  mealsBefore_.emplace_back(index, s.Doc.Plan.Meal(day, meal));
}

void EditHistory::WatchPlan(const Session& s) {
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) WatchMeal(s, d, m);
  }
}

void EditHistory::WatchDocument(const Session& s) {
  if (depth_ == 0 || documentBefore_) return;
  documentBefore_ = CurrentDocument(s);
}

void EditHistory::End(Session& s) {
  if (depth_ == 0 || --depth_ > 0) return;
  EditStepRecord step;
  for (const auto& [index, before] : mealsBefore_) {
    const int day = index / kMeals, meal = index % kMeals;
    const PlanMeal& now = s.Doc.Plan.Meal(day, meal);
    for (int r = 0; r < kRows; ++r) {
      if (before[r] == now[r]) continue;
      step.Rows.push_back({day, meal, r, before[r], now[r]});
    }
  }
  if (documentBefore_) {
    DocumentState after = CurrentDocument(s);
    if (!(after == *documentBefore_)) {
      step.DocumentBefore = std::move(documentBefore_);
      step.DocumentAfter = std::move(after);
    }
  }
  const bool leavesSaved = leavesSaved_;
  const bool marked = markedInStep_;
  step.PositionBefore = positionBefore_;
  ResetOpenStep();

  if (step.Rows.empty() && !step.DocumentBefore) {
    // Nothing changed; a command that marked the calculation anyway keeps the mark.
    if (marked) clean_[done_] = false;
    return;
  }
  if (!leavesSaved) s.Doc.ShowModified(true);
  step.PositionAfter = s.Doc.Pos;
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  clean_.erase(clean_.begin() + static_cast<std::ptrdiff_t>(done_) + 1, clean_.end());
  steps_.push_back(std::move(step));
  clean_.push_back(!s.Doc.Pos.Modified);
  ++done_;
  if (steps_.size() > kMaxSteps) {
    steps_.pop_front();
    clean_.pop_front();
    --done_;
  }
}

void EditHistory::NoteModified(bool modified) {
  if (!modified) return;
  if (depth_ > 0) {
    markedInStep_ = true;
  } else {
    // A change the history does not hold: no position is what was saved any more.
    std::fill(clean_.begin(), clean_.end(), false);
  }
}

void EditHistory::MarkSaved() {
  std::fill(clean_.begin(), clean_.end(), false);
  clean_[done_] = true;
}

void EditHistory::Clear(bool modified) {
  steps_.clear();
  clean_ = {!modified};
  done_ = 0;
  depth_ = 0;
  ResetOpenStep();
}

bool EditHistory::Undo(Session& s) {
  movedDocument_ = false;
  if (!CanUndo()) return false;
  const EditStepRecord& step = steps_[done_ - 1];
  for (auto it = step.Rows.rbegin(); it != step.Rows.rend(); ++it) {
    s.Doc.Plan.Row(it->Day, it->Meal, it->Row) = it->Before;
  }
  if (step.DocumentBefore) {
    RestoreDocument(s, *step.DocumentBefore);
    movedDocument_ = true;
  }
  RestorePosition(s, step.PositionBefore);
  --done_;
  s.Doc.ShowModified(!clean_[done_]);
  return true;
}

bool EditHistory::Redo(Session& s) {
  movedDocument_ = false;
  if (!CanRedo()) return false;
  const EditStepRecord& step = steps_[done_];
  for (const RowChange& c : step.Rows) s.Doc.Plan.Row(c.Day, c.Meal, c.Row) = c.After;
  if (step.DocumentAfter) {
    RestoreDocument(s, *step.DocumentAfter);
    movedDocument_ = true;
  }
  RestorePosition(s, step.PositionAfter);
  ++done_;
  s.Doc.ShowModified(!clean_[done_]);
  return true;
}

void EditHistory::ResetOpenStep() {
  leavesSaved_ = false;
  markedInStep_ = false;
  watched_.fill(false);
  mealsBefore_.clear();
  documentBefore_.reset();
}

namespace {
void ShowMove(Session& s) {
  Recalculate(s);
  s.View.SetGridCurrentCell(s.Doc.Pos.CurrentRow, s.Doc.Pos.CurrentCol);
  if (s.Doc.History.LastMoveChangedDocument()) s.Events.ActivitiesChanged();
}
}  // namespace

bool Undo(Session& s) {
  if (!s.Doc.History.Undo(s)) return false;
  ShowMove(s);
  return true;
}

bool Redo(Session& s) {
  if (!s.Doc.History.Redo(s)) return false;
  ShowMove(s);
  return true;
}

}  // namespace nv
