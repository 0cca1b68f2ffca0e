#pragma once
// The undo history of the calculation. Every command that changes the plan runs inside a
// step (EditStep) that says what it may change: meals, the whole plan, or the document (the
// person, the title and the calculation's file, which a load and a new calculation change).
// When the outermost step ends, the rows that really changed become one entry of the history,
// so "Ångra" and "Gör om" take the calculation back and forth a whole command at a time.
// Steps opened inside a step join it: a command made of other commands is one entry.
//
// The history also knows which of its positions hold what was last saved, so that after an
// undo or redo the unsaved mark is right: as it was before the step, unless a save or a
// change outside the history (a norm, the activities) came in between.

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

namespace nv {
class Session;

// What a load or a new calculation changes besides the plan.
struct DocumentState {
  TCurrentNorm Norm;
  TActivityList Activities;
  std::string Title;
  std::filesystem::path File;
  bool operator==(const DocumentState&) const = default;
};

// One row that a step changed.
struct RowChange {
  int Day = 0, Meal = 0, Row = 0;
  TMealRow Before, After;
};

struct EditStepRecord {
  std::vector<RowChange> Rows;
  std::optional<DocumentState> DocumentBefore, DocumentAfter;
  EditPosition PositionBefore, PositionAfter;
};

class EditHistory {
 public:
  // At least this many steps can be undone; older ones are forgotten.
  static constexpr std::size_t kMaxSteps = 100;

  bool CanUndo() const { return depth_ == 0 && done_ > 0; }
  bool CanRedo() const { return depth_ == 0 && done_ < steps_.size(); }
  std::size_t UndoCount() const { return done_; }
  std::size_t RedoCount() const { return steps_.size() - done_; }
  bool StepOpen() const { return depth_ > 0; }

  // Opens a step, or joins the one that is open.
  void Begin(const Session& s);
  // What the open step may change; each is taken as it stands when first named.
  void WatchMeal(const Session& s, int day, int meal);
  void WatchPlan(const Session& s);
  void WatchDocument(const Session& s);
  // The open step leaves the calculation as its command says (a load or a new calculation
  // ends unchanged), instead of marking it changed.
  void SetLeavesSaved() { leavesSaved_ = true; }
  // Closes the step; the outermost records what changed and marks the calculation changed.
  void End(Session& s);

  // The unsaved mark was set or cleared by a command.
  void NoteModified(bool modified);
  // The calculation was saved as it stands now.
  void MarkSaved();
  // Forgets every step (a new run); the present state counts as saved when unmodified.
  void Clear(bool modified);

  // Puts the plan (and the document) back to before the last step, or forward again;
  // false when there is nothing to do. The caller refreshes the views.
  bool Undo(Session& s);
  bool Redo(Session& s);
  // Whether the last undo or redo changed the document (the person, title, file).
  bool LastMoveChangedDocument() const { return movedDocument_; }

 private:
  void ResetOpenStep();

  std::deque<EditStepRecord> steps_;
  std::size_t done_ = 0;
  // clean_[p]: the state at position p (after p steps) is what was last saved.
  std::deque<bool> clean_ = {true};

  int depth_ = 0;
  bool leavesSaved_ = false;
  bool markedInStep_ = false;
  EditPosition positionBefore_{};
  std::array<bool, kDays * kMeals> watched_{};
  std::vector<std::pair<int, PlanMeal>> mealsBefore_;
  std::optional<DocumentState> documentBefore_;
  bool movedDocument_ = false;
};

// The document part of the session as it stands.
DocumentState CurrentDocument(const Session& s);

// "Ångra" and "Gör om": the step back or forward, then the views as they were.
bool Undo(Session& s);
bool Redo(Session& s);

}  // namespace nv
