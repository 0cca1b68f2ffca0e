/*
 * Carries out each setter of PersonRecords as one announced step. Assign compares the new value
 * with the stored one, and only when they differ does it open a Step on the shared ChangeSink,
 * name the changed part in a Change and store the value.
 */
#include "core/person/PersonRecords.h"

#include <utility>

namespace nv {

namespace {
// A step around one assignment that tells what it changed, when it changed anything.
template <class T>
void Assign(ChangeSink& sink, T& field, T value, bool Change::*what) {
  // Equal values make no step, so setting the same norm twice tells no view anything.
  if (field == value) return;
  Step step(sink);
  Change c;
  c.*what = true;
  step.Will(c);
  field = std::move(value);
}
}  // namespace

void PersonRecords::SetNorm(TCurrentNorm norm) {
  Assign(sink_, norm_, std::move(norm), &Change::Norm);
}

void PersonRecords::SetActivities(TActivityList list) {
  Assign(sink_, activities_, std::move(list), &Change::Activities);
}

void PersonRecords::SetSelection(TNutrientSelection selection) {
  // The count is recomputed before comparing, so a stale SelectedCount neither causes nor hides a
  // change.
  selection.SelectedCount = selection.Count();
  Assign(sink_, selection_, std::move(selection), &Change::Selection);
}

void PersonRecords::SetSettings(TCalcSettings settings) {
  Assign(sink_, settings_, std::move(settings), &Change::Settings);
}

void PersonRecords::Restore(TCurrentNorm norm, TActivityList list) {
  // Bypasses Assign, so no comparison is made and no step reaches the sink.
  norm_ = std::move(norm);
  activities_ = std::move(list);
}

}  // namespace nv
