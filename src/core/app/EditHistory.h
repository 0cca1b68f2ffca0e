#pragma once
// The undo history of the calculation, and the sink every part reports its steps to.
//
// A step names what it is about to change; the history takes those meals, the person (norm
// and activities) and the title and file as they stand the first time they are named. When
// the outermost step ends, what really changed becomes one entry: the rows that differ, the
// person before and after, and the title and file with them. A step that changed only the
// title or file (a save) or nothing of the calculation (the day shown, the food list, the
// nutrient selection, the settings) makes no entry; the views hear of it all the same.
//
// The unsaved mark is derived: the calculation is unsaved unless the history stands at a
// position whose state is what its file holds (after a save, a load, a new calculation,
// the start).

#include <array>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/person/Activities.h"
#include "core/person/Records.h"
#include "core/plan/DietPlan.h"
#include "core/ports/Change.h"

namespace nv {
class Session;

class EditHistory : public ChangeSink {
 public:
  // At least this many steps can be undone; older ones are forgotten.
  static constexpr std::size_t kMaxSteps = 100;

  explicit EditHistory(Session& session) : s_(session) {}
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  // ChangeSink.
  void BeginStep() override;
  void WillChange(const Change& what) override;
  void EndStep() override;
  void MarkSaved() override;

  bool CanUndo() const { return depth_ == 0 && done_ > 0; }
  bool CanRedo() const { return depth_ == 0 && done_ < entries_.size(); }
  std::size_t UndoCount() const { return done_; }
  std::size_t RedoCount() const { return entries_.size() - done_; }
  // Unsaved changes: the history is not at the saved position.
  bool Modified() const { return !clean_[done_]; }

  // Forgets every entry; the calculation as it stands counts as saved (the start).
  void Clear();

  // "Ångra" and "Gör om": the calculation a whole step back or forward, the day and meal
  // where it was, and the views told; what they were told (with the row the step acted on),
  // or nullopt when there is nothing to do.
  std::optional<Change> Undo();
  std::optional<Change> Redo();

 private:
  struct PersonState {
    TCurrentNorm Norm;
    TActivityList Activities;
    bool operator==(const PersonState&) const = default;
  };
  struct TitleState {
    std::string Title;
    std::filesystem::path File;
    bool operator==(const TitleState&) const = default;
  };
  struct RowChange {
    PlanCell Cell;
    TMealRow Before, After;
  };
  struct Position {
    int Day = 0, Meal = 0;
    bool operator==(const Position&) const = default;
  };
  struct Entry {
    std::vector<RowChange> Rows;
    std::optional<PersonState> PersonBefore, PersonAfter;
    std::optional<TitleState> TitleBefore, TitleAfter;
    Position Before, After;
    Change What;  // what the views are told when it is undone or redone
  };

  PersonState PersonNow() const;
  TitleState TitleNow() const;
  Position PositionNow() const;
  void Move(const Entry& entry, bool back);
  // Tells the views, with the title when the unsaved mark flipped.
  Change Tell(Change change, bool wasModified);

  Session& s_;
  std::deque<Entry> entries_;
  std::size_t done_ = 0;
  // clean_[p]: the state after p entries is what its file holds.
  std::deque<bool> clean_ = {true};

  // The open step.
  int depth_ = 0;
  bool wasModified_ = false;
  bool savedAtEnd_ = false;
  Change pending_;
  Position positionBefore_;
  std::array<bool, kDays * kMeals> watched_{};
  std::vector<std::pair<int, PlanMeal>> mealsBefore_;
  std::optional<PersonState> personBefore_;
  std::optional<TitleState> titleBefore_;
};

}  // namespace nv
