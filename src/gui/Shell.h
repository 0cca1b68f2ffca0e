#pragma once
// The desktop program's run: the session, the refresh sink that forwards to the windows,
// and the windows themselves, created once in the program's fixed order.

#include <memory>
#include <optional>
#include <string>

#include "core/app/RefreshSink.h"
#include "core/app/Session.h"
#include "core/text/Result.h"

class QSettings;
class QTimer;
class QWidget;

namespace nv {

class TForm1;
class TFormNorm;
class Tformnvval;
class TFormTab;
class TFormAktskapa;
class TFormAktiv;
class TFormTips;
class TFormInfotext;
class TFormToppen;
class TFormUt;
class TFormUtskriftsval2;
class TFormInst;
class TFormSalt;
class TFormsiffror;
class WindowPlaces;

class Shell : public RefreshSink {
 public:
  explicit Shell(Dialogs& dialogs);
  ~Shell() override;

  Session& session() { return session_; }
  TForm1* mainWindow() const { return form1_.get(); }
  TFormNorm* formNorm() const { return formNorm_.get(); }
  Tformnvval* formNvval() const { return formNvval_.get(); }
  TFormTab* formTab() const { return formTab_.get(); }
  TFormAktskapa* formAktskapa() const { return formAktskapa_.get(); }
  TFormAktiv* formAktiv() const { return formAktiv_.get(); }
  TFormTips* formTips() const { return formTips_.get(); }
  TFormInfotext* formInfotext() const { return formInfotext_.get(); }
  TFormToppen* formToppen() const { return formToppen_.get(); }
  TFormUt* formUt() const { return formUt_.get(); }
  TFormUtskriftsval2* formUtskriftsval2() const { return formUtskriftsval2_.get(); }
  TFormInst* formInst() const { return formInst_.get(); }
  TFormSalt* formSalt() const { return formSalt_.get(); }
  TFormsiffror* formSiffror() const { return formSiffror_.get(); }

  // Creates the windows in the program's order, each followed by its creation step, in
  // the directory dir. On failure the message to show before the program ends.
  Status Start(const std::filesystem::path& dir);

  // Shows a window and brings it to the front.
  static void Open(QWidget* window);

  // Keeps unsaved work in file against a crash: offers the copy a run that did not end
  // cleanly left there, then writes the copy a few seconds after each change.
  void StartRecovery(const std::filesystem::path& file);
  // A clean end of the run: the copy goes and no new one is written.
  void EndRecovery();
  // How long after a change the copy is written.
  static constexpr int kRecoveryDelayMs = 3000;
  // Remembers where the user leaves each window, and how large, in settings (per user,
  // between runs). Without it, windows open where the program puts them.
  void RememberWindowPlaces(QSettings* settings);

  // RefreshSink: forwards to the windows.
  void RefreshMealGrid() override;
  void RefreshChartTitle() override;
  void RefreshCharts() override;
  void RefreshEnergyChart() override;
  void RefreshSaltWindow() override;
  void RefreshDaySelector() override;
  void RefreshMealButtons() override;
  void RefreshNumbersWindow() override;
  void TitleChanged(std::string_view title) override;
  void FoodListChanged() override;
  void FocusFoodList() override;
  void HideUnitList() override;
  void ShowUnitHint() override;
  void SetGridCurrentCell(int row, int col) override;
  void FocusGrid() override;
  void ActivitiesChanged() override;
  void CalculationChanged() override;

 private:
  void WriteRecoveryCopy();

  // Makes window number `order` of the creation order.
  void Create(int order);

  Session session_;
  std::unique_ptr<QTimer> recoveryTimer_;
  bool recoveryOn_ = false;
  bool recoveryFailureShown_ = false;
  std::unique_ptr<WindowPlaces> places_;
  // Destroyed in reverse order: the main window last.
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TFormNorm> formNorm_;
  std::unique_ptr<Tformnvval> formNvval_;
  std::unique_ptr<TFormTab> formTab_;
  std::unique_ptr<TFormAktskapa> formAktskapa_;
  std::unique_ptr<TFormAktiv> formAktiv_;
  std::unique_ptr<TFormTips> formTips_;
  std::unique_ptr<TFormInfotext> formInfotext_;
  std::unique_ptr<TFormToppen> formToppen_;
  std::unique_ptr<TFormUt> formUt_;
  std::unique_ptr<TFormUtskriftsval2> formUtskriftsval2_;
  std::unique_ptr<TFormInst> formInst_;
  std::unique_ptr<TFormSalt> formSalt_;
  std::unique_ptr<TFormsiffror> formSiffror_;
};

}  // namespace nv
