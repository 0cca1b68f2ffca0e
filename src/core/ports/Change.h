#pragma once
// What one step of the program changed, and the sink the parts report their steps to.
//
// Every operation of a part (the plan document, the person, the food finder, the analysis)
// runs as a Step and names what it is about to change before it changes it. Steps opened
// inside a step join it, so a command made of other commands is one step. When the
// outermost step ends, the session makes one undo entry of what can be undone, computes the
// totals again once, and tells every view one Change: each view repaints only when what it
// shows is part of it.

#include <bitset>
#include <optional>

namespace nv {

// The plan's shape: seven days of four meals.
inline constexpr int kDays = 7;
inline constexpr int kMeals = 4;

// A row of the plan: day 0..6, meal 0..3, row 1..29.
struct PlanCell {
  int Day = 0;
  int Meal = 0;
  int Row = 0;
  bool operator==(const PlanCell&) const = default;
};

struct Change {
  std::bitset<kDays * kMeals> Meals;  // the rows of these meals (day * kMeals + meal)
  bool Norm = false;                  // the requirement and its person text
  bool Activities = false;            // the activity list
  bool Selection = false;             // the chosen nutrients
  bool Settings = false;              // meal shares, ideal distribution, price lock
  bool FoodList = false;              // what the food list offers
  bool Title = false;                 // the title, the calculation's file or the unsaved mark
  bool Focus = false;                 // the current day or meal, or the analysis scope
  // The row a plan step acted on, where the meal grid's cursor goes (the last one named).
  std::optional<PlanCell> Cell;

  static Change OfMeal(int day, int meal);
  static Change OfDay(int day);
  static Change OfPlan();
  static Change AtCell(const PlanCell& cell);  // the cell's meal, with the cell

  Change& operator|=(const Change& other);
  bool Empty() const;
  bool MealChanged(int day, int meal) const;
  bool DayChanged(int day) const;
  // Whether the totals have to be computed again: they are made from the plan and the norm.
  bool ChangesTotals() const { return Meals.any() || Norm; }
};

// Where the parts report their steps: the session.
class ChangeSink {
 public:
  virtual ~ChangeSink() = default;
  virtual void BeginStep() = 0;
  // Before the state named in what changes: the undo history takes it as it stands.
  virtual void WillChange(const Change& what) = 0;
  virtual void EndStep() = 0;
  // The calculation, as it stands or as the open step leaves it, is what its file holds.
  virtual void MarkSaved() = 0;
};

// One step, opened on construction and ended on destruction.
class Step {
 public:
  explicit Step(ChangeSink& sink) : sink_(sink) { sink_.BeginStep(); }
  ~Step() { sink_.EndStep(); }
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;

  Step& Will(const Change& what) {
    sink_.WillChange(what);
    return *this;
  }

 private:
  ChangeSink& sink_;
};

// A sink that keeps nothing and tells no one: for a part used on its own.
class NoChangeSink : public ChangeSink {
 public:
  void BeginStep() override {}
  void WillChange(const Change&) override {}
  void EndStep() override {}
  void MarkSaved() override {}
};

}  // namespace nv
