#pragma once
// Whole days of the plan: "Kopiera dag", "Klistra in dag" (into the current day, asking
// before food is replaced) and "Töm dag" (asking first). Each changes the plan in one step,
// marks the calculation unsaved and recalculates; each returns whether the plan changed.

#include <array>
#include <string>

#include "core/plan/DietPlan.h"

namespace nv {
class Session;

using PlanDay = std::array<PlanMeal, kMeals>;

// True when some meal of the day holds a food in rows 1..29.
bool DayHoldsFood(const TDietPlan& plan, int day);

// The question before a paste replaces food, and before a day is emptied.
extern const std::string kReplaceDayQuestion;  // "Dagen innehåller livsmedel. ..."
extern const std::string kClearDayQuestion;

// Keeps the current day's four meals for "Klistra in dag". Never changes the plan.
bool CopyDay(Session& session);
// The copied day into the current day, every meal replaced; asks first when the day holds
// food. False when nothing was copied yet or the user said no.
bool PasteDay(Session& session);
// Empties every meal of the current day after asking. False when the day holds no food or
// the user said no.
bool ClearDay(Session& session);

}  // namespace nv
