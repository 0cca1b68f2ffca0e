#pragma once
// One run of the program: the working settings and the two ports, and the parts that own
// the shared state, each changed through its own operations:
//   Ref      reference tables and catalogue: the nutrient catalogue, the food and norm
//            tables, the food list and what the finder shows of it, the advice texts;
//   Doc      the calculation: the plan with its editing position, the clipboards, the undo
//            history, its file, title and unsaved mark (which tell the model events);
//   Person   the norm, the activities and their catalogue, the nutrient selection, the
//            calculation settings;
//   Analysis the totals, their scope and the paging of bars and pies.
// A command takes the part it works on; one that reads several parts, asks the user or
// tells the views takes the Session. The GUI and the CLI each hold one.

#include <filesystem>
#include <functional>
#include <string>

#include "core/app/AnalysisResults.h"
#include "core/app/Dialogs.h"
#include "core/app/ModelEvents.h"
#include "core/app/PersonRecords.h"
#include "core/app/PlanDocument.h"
#include "core/app/ReferenceData.h"
#include "core/app/ViewIntents.h"

namespace nv {

inline constexpr const char* kDefaultPassword = "VALNOTR";

class Session {
 public:
  Session(Dialogs& dialogs, ModelEvents& events, ViewIntents& view);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Dialogs& Ui;
  ModelEvents& Events;  // what changed
  ViewIntents& View;    // where the user's attention goes next

  // The program's current directory: working files are opened here by bare name.
  std::filesystem::path Dir = ".";
  std::filesystem::path File(std::string_view bareName) const { return Dir / bareName; }

  // Working settings.
  std::string WorkDir = ".";      // start directory of file dialogs
  std::string DatabaseDir = ".";  // directory of the food tables
  std::string EditPassword = kDefaultPassword;
  bool StartingUp = true;
  std::filesystem::path WorkDirPath() const;
  std::filesystem::path DatabaseDirPath() const;

  // The user's regional settings: decimal separator and today's date as short text.
  char DecimalSeparator = ',';
  std::function<std::string()> Today;
  // Today's date and the time as the user reads them.
  std::function<std::string()> Now;

  ReferenceData Ref;
  PlanDocument Doc;
  PersonRecords Person;
  AnalysisResults Analysis;
};

}  // namespace nv
