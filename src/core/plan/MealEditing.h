#pragma once
// The editing commands of the meal grid, on the session's plan.

namespace nv {
class Session;

// Asks to save unsaved changes (Yes saves, Cancel stops: false), then empties the plan,
// returns to the first day and meal and sets the title to the person text.
bool NewCalculation(Session& session);

}  // namespace nv
