#include "core/app/EditHistory.h"

#include <algorithm>

#include "core/app/Session.h"

namespace nv {

namespace {
int MealIndex(int day, int meal) {
  return day * kMeals + meal;
}
}  // namespace

EditHistory::PersonState EditHistory::PersonNow() const {
  return {s_.Person.Norm(), s_.Person.Activities()};
}

EditHistory::TitleState EditHistory::TitleNow() const {
  return {s_.Doc.Title(), s_.Doc.File()};
}

EditHistory::Position EditHistory::PositionNow() const {
  return {s_.Doc.Day(), s_.Doc.Meal()};
}

void EditHistory::BeginStep() {
  if (depth_++ > 0) return;
  wasModified_ = Modified();
  savedAtEnd_ = false;
  pending_ = Change{};
  positionBefore_ = PositionNow();
  watched_.fill(false);
  mealsBefore_.clear();
  personBefore_.reset();
  titleBefore_.reset();
}

void EditHistory::WillChange(const Change& what) {
  if (depth_ == 0) return;
  pending_ |= what;
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      const auto index = static_cast<std::size_t>(MealIndex(d, m));
      if (!what.MealChanged(d, m) || watched_[index]) continue;
      watched_[index] = true;
      mealsBefore_.emplace_back(MealIndex(d, m), s_.Doc.Meal(d, m));
    }
  }
  if ((what.Norm || what.Activities) && !personBefore_) personBefore_ = PersonNow();
  if (what.Title && !titleBefore_) titleBefore_ = TitleNow();
}

void EditHistory::EndStep() {
  if (depth_ == 0 || --depth_ > 0) return;
  Entry e;
  Change change = pending_;
  // The views hear of the meals that really changed, not of every meal a step named.
  change.Meals.reset();
  for (const auto& [index, before] : mealsBefore_) {
    const int day = index / kMeals, meal = index % kMeals;
    const PlanMeal& now = s_.Doc.Meal(day, meal);
    for (int r = 0; r < kRows; ++r) {
      if (before[r] == now[r]) continue;
      e.Rows.push_back({{day, meal, r}, before[r], now[r]});
      change.Meals.set(static_cast<std::size_t>(index));
    }
  }
  if (personBefore_) {
    PersonState now = PersonNow();
    change.Norm = !(now.Norm == personBefore_->Norm);
    change.Activities = !(now.Activities == personBefore_->Activities);
    if (change.Norm || change.Activities) {
      e.PersonBefore = std::move(personBefore_);
      e.PersonAfter = std::move(now);
    }
  }
  if (titleBefore_) {
    TitleState now = TitleNow();
    change.Title = !(now == *titleBefore_);
    if (change.Title) {
      e.TitleBefore = std::move(titleBefore_);
      e.TitleAfter = std::move(now);
    }
  }
  const bool saved = savedAtEnd_;
  mealsBefore_.clear();
  personBefore_.reset();
  titleBefore_.reset();

  // Only a change of the calculation's content is a step of the history: the title and the
  // file go with it, but alone (a save) they are no step.
  if (!e.Rows.empty() || e.PersonBefore) {
    e.Before = positionBefore_;
    e.After = PositionNow();
    e.What = change;
    e.What.Focus = false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(done_), entries_.end());
    clean_.erase(clean_.begin() + static_cast<std::ptrdiff_t>(done_) + 1, clean_.end());
    entries_.push_back(std::move(e));
    clean_.push_back(false);
    ++done_;
    if (entries_.size() > kMaxSteps) {
      entries_.pop_front();
      clean_.pop_front();
      --done_;
    }
  }
  // A load or a new calculation leaves what its file holds; the other positions keep theirs.
  if (saved) clean_[done_] = true;
  Tell(change, wasModified_);
}

void EditHistory::MarkSaved() {
  if (depth_ > 0) {
    savedAtEnd_ = true;
    return;
  }
  // The file holds this state now, and no other position's any more.
  const bool was = Modified();
  std::fill(clean_.begin(), clean_.end(), false);
  clean_[done_] = true;
  Tell(Change{}, was);
}

void EditHistory::Clear() {
  const bool was = Modified();
  entries_.clear();
  done_ = 0;
  clean_ = {true};
  Tell(Change{}, was);
}

void EditHistory::Move(const Entry& e, bool back) {
  if (back) {
    for (auto it = e.Rows.rbegin(); it != e.Rows.rend(); ++it)
      s_.Doc.RestoreRow(it->Cell, it->Before);
  } else {
    for (const RowChange& c : e.Rows) s_.Doc.RestoreRow(c.Cell, c.After);
  }
  if (const auto& p = back ? e.PersonBefore : e.PersonAfter)
    s_.Person.Restore(p->Norm, p->Activities);
  if (const auto& t = back ? e.TitleBefore : e.TitleAfter)
    s_.Doc.RestoreTitleAndFile(t->Title, t->File);
  const Position to = back ? e.Before : e.After;
  Change change = e.What;
  change.Focus = !(to == PositionNow());
  s_.Doc.RestorePosition(to.Day, to.Meal);
  // The unsaved mark is told by the caller, once the position in the history moved.
  pending_ = change;
}

std::optional<Change> EditHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  const bool was = Modified();
  Move(entries_[done_ - 1], true);
  --done_;
  return Tell(pending_, was);
}

std::optional<Change> EditHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  const bool was = Modified();
  Move(entries_[done_], false);
  ++done_;
  return Tell(pending_, was);
}

Change EditHistory::Tell(Change change, bool wasModified) {
  pending_ = Change{};
  if (Modified() != wasModified) change.Title = true;
  if (!change.Empty()) s_.Finish(change);
  return change;
}

}  // namespace nv
