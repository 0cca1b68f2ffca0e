#pragma once
// The desktop program's run: the session opened in the working directory and the windows,
// made once after it; each window listens to the session's change notice for what it shows.

#include <memory>
#include <optional>
#include <string>

#include "core/app/Session.h"
#include "core/files/CalculationFiles.h"
#include "core/files/RecoveryCopy.h"
#include "core/text/Result.h"

class QSettings;
class QTimer;
class QWidget;

namespace nv {

class MainWindow;
class NormsWindow;
class NutrientSelectionWindow;
class FoodTableWindow;
class ActivityCatalogueWindow;
class ActivitiesWindow;
class AdviceWindow;
class AdviceEditorWindow;
class TopListWindow;
class TextPreviewWindow;
class ReportWindow;
class SettingsWindow;
class SaltWindow;
class NumbersWindow;
class GuidelinesWindow;
class WindowPlaces;
class HandOverChannel;
class RecentCalculations;
enum class WindowId;

class Shell {
 public:
  explicit Shell(Dialogs& dialogs);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // The session; only after a successful Start.
  Session& session() { return *session_; }
  MainWindow* mainWindow() const { return main_.get(); }
  NormsWindow* normsWindow() const { return normsWindow_.get(); }
  NutrientSelectionWindow* nutrientSelectionWindow() const {
    return nutrientSelectionWindow_.get();
  }
  FoodTableWindow* foodTableWindow() const { return foodTableWindow_.get(); }
  ActivityCatalogueWindow* activityCatalogueWindow() const {
    return activityCatalogueWindow_.get();
  }
  ActivitiesWindow* activitiesWindow() const { return activitiesWindow_.get(); }
  AdviceWindow* adviceWindow() const { return adviceWindow_.get(); }
  AdviceEditorWindow* adviceEditorWindow() const { return adviceEditorWindow_.get(); }
  TopListWindow* topListWindow() const { return topListWindow_.get(); }
  TextPreviewWindow* textPreviewWindow() const { return textPreviewWindow_.get(); }
  ReportWindow* reportWindow() const { return reportWindow_.get(); }
  SettingsWindow* settingsWindow() const { return settingsWindow_.get(); }
  SaltWindow* saltWindow() const { return saltWindow_.get(); }
  NumbersWindow* numbersWindow() const { return numbersWindow_.get(); }
  GuidelinesWindow* guidelinesWindow() const { return guidelinesWindow_.get(); }

  // Opens the working directory dir, then makes the windows. On failure the message to show
  // before the program ends.
  Status Start(const std::filesystem::path& dir);

  // Puts a window made outside the shell where the program's windows open, and remembers
  // where the user leaves it.
  void Place(QWidget* window);

  // Opens a calculation from a file (the unsaved-work question first) and shows it with the
  // cursor in its prices; waits while a dialog is open, so that nothing the user is in the
  // middle of is interrupted.
  void OpenCalculationFile(const std::filesystem::path& file);
  // After a calculation was loaded (or not, as status says).
  void ShowLoaded(LoadStatus status);
  // Lets a later start on the same working directory hand its calculation to this run,
  // which comes forward and opens it.
  void ListenForLaterStarts(const std::filesystem::path& dir);

  // Shows a window and brings it to the front.
  static void Open(QWidget* window);

  // Keeps unsaved work in file against a crash: offers the copy a run that did not end
  // cleanly left there, then writes the copy a few seconds after each change.
  void StartRecovery(const std::filesystem::path& file);
  // A clean end of the run: the copy goes and no new one is written.
  void EndRecovery();
  // How long after a change the copy is written.
  static constexpr int kRecoveryDelayMs = 3000;
  // How often a calculation waiting for a dialog to close looks again.
  static constexpr int kDialogWaitMs = 300;
  // Remembers where the user leaves each window, and how large, in settings (per user,
  // between runs). Without it, windows open where the program puts them.
  void RememberWindowPlaces(QSettings* settings);

  // Keeps the calculations opened and saved in settings (per user, between runs).
  void KeepRecentCalculations(QSettings* settings);
  // The calculations last opened or saved; null when none are kept.
  RecentCalculations* recentCalculations() const { return recent_.get(); }

  // Where the user is, as the recovery copy keeps it.
  RecoveryPosition Position() const;

 private:
  void WriteRecoveryCopy();

  // Makes one of the windows of the start.
  void Create(WindowId id);

  Dialogs& dialogs_;
  std::unique_ptr<Session> session_;
  Session::Subscription changes_;
  std::unique_ptr<QTimer> recoveryTimer_;
  bool recoveryOn_ = false;
  bool recoveryFailureShown_ = false;
  std::unique_ptr<WindowPlaces> places_;
  std::unique_ptr<HandOverChannel> handOver_;
  std::unique_ptr<RecentCalculations> recent_;
  // Destroyed in reverse order: the main window last.
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<NormsWindow> normsWindow_;
  std::unique_ptr<NutrientSelectionWindow> nutrientSelectionWindow_;
  std::unique_ptr<FoodTableWindow> foodTableWindow_;
  std::unique_ptr<ActivityCatalogueWindow> activityCatalogueWindow_;
  std::unique_ptr<ActivitiesWindow> activitiesWindow_;
  std::unique_ptr<AdviceWindow> adviceWindow_;
  std::unique_ptr<AdviceEditorWindow> adviceEditorWindow_;
  std::unique_ptr<TopListWindow> topListWindow_;
  std::unique_ptr<TextPreviewWindow> textPreviewWindow_;
  std::unique_ptr<ReportWindow> reportWindow_;
  std::unique_ptr<SettingsWindow> settingsWindow_;
  std::unique_ptr<SaltWindow> saltWindow_;
  std::unique_ptr<NumbersWindow> numbersWindow_;
  std::unique_ptr<GuidelinesWindow> guidelinesWindow_;
};

}  // namespace nv
