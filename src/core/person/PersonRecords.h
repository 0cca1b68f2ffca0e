#pragma once
// The person the calculation is for: the daily requirement (norm) and the activity list,
// which belong to the calculation and are undone with it, and the chosen nutrients and the
// calculation settings, which belong to the working directory. Each is changed by one
// operation that runs as a step of the session, so every view hears of it. The activity
// catalogue the activities are chosen from is kept here too.

#include "core/person/Activities.h"
#include "core/person/Records.h"
#include "core/person/Settings.h"
#include "core/ports/Change.h"

namespace nv {

class PersonRecords {
 public:
  explicit PersonRecords(ChangeSink& sink) : sink_(sink) {}
  PersonRecords(const PersonRecords&) = delete;
  PersonRecords& operator=(const PersonRecords&) = delete;

  const TCurrentNorm& Norm() const { return norm_; }
  const TActivityList& Activities() const { return activities_; }
  const TNutrientSelection& Selection() const { return selection_; }
  const TCalcSettings& Settings() const { return settings_; }

  void SetNorm(TCurrentNorm norm);
  void SetActivities(TActivityList list);
  void SetSelection(TNutrientSelection selection);
  void SetSettings(TCalcSettings settings);

  // The settings as nutrival.para holds them, each cell as typed ("12.5" stays "12.5").
  SettingsCells SettingsTexts{};

  // The activity catalogue (aktiv.txt) and whether it was unlocked for editing.
  ActivityCatalogueRows ActivityCatalogue{};
  bool ActivityCatalogueEditable = false;

  // For the undo history only: the norm and activities put back without a step.
  void Restore(TCurrentNorm norm, TActivityList list);

 private:
  ChangeSink& sink_;
  TCurrentNorm norm_{};
  TActivityList activities_{};
  TNutrientSelection selection_{};
  TCalcSettings settings_{};
};

}  // namespace nv
