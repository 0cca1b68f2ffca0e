#pragma once
// One run of the program: the working settings, the dialog port, the undo history and the
// parts that own the state, each changed through its own operations:
//   Ref      the nutrient catalogue, the food and norm tables, the food list, the advice texts;
//   Doc      the calculation: the plan, the current day and meal, title and file;
//   Person   the norm and the activities (undone with the calculation), the nutrient
//            selection and the calculation settings;
//   Finder   what the food list offers;
//   Analysis the totals and the scope they are read in.
// Every operation of a part is a step of the session. When the outermost step ends, the
// history keeps what can be undone, the totals are computed again once if the plan or the
// norm changed, and every listener hears one Change. The GUI and the CLI each hold one;
// OpenSession (Startup.h) makes it from a working directory.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/analysis/AnalysisResults.h"
#include "core/app/EditHistory.h"
#include "core/catalogue/ReferenceData.h"
#include "core/person/PersonRecords.h"
#include "core/plan/FoodFinder.h"
#include "core/plan/PlanDocument.h"
#include "core/ports/Change.h"
#include "core/ports/Dialogs.h"
#include "core/ports/Password.h"

namespace nv {

class Session {
 public:
  explicit Session(Dialogs& dialogs);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Dialogs& Ui;

  // The program's current directory: working files are opened here by bare name.
  std::filesystem::path Dir = ".";
  std::filesystem::path File(std::string_view bareName) const { return Dir / bareName; }

  // Working settings.
  std::string WorkDir = ".";      // start directory of file dialogs
  std::string DatabaseDir = ".";  // directory of the food tables
  std::string EditPassword = kDefaultPassword;
  std::filesystem::path WorkDirPath() const;
  std::filesystem::path DatabaseDirPath() const;

  // The user's regional settings: decimal separator and today's date as short text.
  char DecimalSeparator = ',';
  std::function<std::string()> Today;
  // Today's date and the time as the user reads them.
  std::function<std::string()> Now;

  // Where unsaved work is kept against a crash; empty: nowhere (tests, the command-line tool).
  std::filesystem::path RecoveryFile;

  // The history comes first: every part reports its steps to it.
  EditHistory History;
  ReferenceData Ref;
  PlanDocument Doc;
  PersonRecords Person;
  FoodFinder Finder;
  AnalysisResults Analysis;

  // Whether there are unsaved changes, and the main window's title with its "*" for them.
  bool Modified() const { return History.Modified(); }
  std::string ShownTitle() const;

  // The views' subscription to the change notice: each listener hears every Change, in the
  // order they subscribed, until its Subscription goes.
  using Listener = std::function<void(const Change&)>;
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

   private:
    friend class Session;
    void Leave();
    Subscription(std::weak_ptr<Session*> session, int id) : session_(std::move(session)), id_(id) {}
    // Weak: a subscription that outlives its session has nothing to leave.
    std::weak_ptr<Session*> session_;
    int id_ = 0;
  };
  [[nodiscard]] Subscription Listen(Listener listener);

  // The end of a step: the totals when they depend on what changed, then the notice.
  void Finish(const Change& change);

 private:
  struct Entry {
    int Id;
    Listener Fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
  std::shared_ptr<Session*> self_ = std::make_shared<Session*>(this);
};

}  // namespace nv
