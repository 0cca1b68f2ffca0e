#pragma once
// One undoable step around a command: opened on construction, closed on destruction. A
// command names what it may change; steps made inside another step join it, so a command
// built from other commands (copying a whole day, applying a proposal) is undone as one:
//
//   EditStep step(session);
//   step.WatchDay(day);          // or WatchCurrentMeal, WatchMeal, WatchPlan
//   ... run the commands ...

namespace nv {
class Session;

class EditStep {
 public:
  explicit EditStep(Session& session);
  ~EditStep();
  EditStep(const EditStep&) = delete;
  EditStep& operator=(const EditStep&) = delete;

  EditStep& WatchMeal(int day, int meal);
  EditStep& WatchCurrentMeal();
  EditStep& WatchDay(int day);
  EditStep& WatchPlan();
  // The person, the title and the calculation's file.
  EditStep& WatchDocument();
  // The command itself says whether the calculation is saved afterwards.
  EditStep& LeavesSaved();

 private:
  Session& s_;
};

// Runs fn(step) inside one step.
template <class Fn>
void RecordStep(Session& session, Fn&& fn) {
  EditStep step(session);
  fn(step);
}

}  // namespace nv
