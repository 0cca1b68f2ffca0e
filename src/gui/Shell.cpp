#include "gui/Shell.h"

#include <QDate>
#include <QLocale>
#include <QMenuBar>
#include <QTime>
#include <QTimer>

#include "core/app/Startup.h"
#include "core/files/RecoveryCopy.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "gui/MealGrid.h"
#include "gui/QtText.h"
#include "gui/TForm1.h"
#include "gui/TFormAktiv.h"
#include "gui/TFormAktskapa.h"
#include "gui/TFormInfotext.h"
#include "gui/TFormInst.h"
#include "gui/TFormNorm.h"
#include "gui/TFormSalt.h"
#include "gui/TFormTab.h"
#include "gui/TFormTips.h"
#include "gui/TFormToppen.h"
#include "gui/TFormUt.h"
#include "gui/TFormUtskriftsval2.h"
#include "gui/TFormsiffror.h"
#include "gui/Tformnvval.h"
#include "gui/WindowPlaces.h"

// The GUI is a static library: its resources need an explicit start.
static void InitGuiResources() {
  Q_INIT_RESOURCE(resources);
}

namespace nv {
using namespace literals;

Shell::Shell(Dialogs& dialogs)
    : session_(dialogs, *this, *this), places_(std::make_unique<WindowPlaces>()) {
  InitGuiResources();
  const QLocale locale = QLocale::system();
  const QString point = locale.decimalPoint();
  session_.DecimalSeparator = point.isEmpty() ? ',' : point.at(0).toLatin1();
  session_.Today = [] {
    return FromQ(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  };
  session_.Now = [] {
    const QLocale l = QLocale::system();
    return FromQ(l.toString(QDate::currentDate(), QLocale::ShortFormat) + " " +
                 l.toString(QTime::currentTime(), QLocale::ShortFormat));
  };
  recoveryTimer_ = std::make_unique<QTimer>();
  recoveryTimer_->setSingleShot(true);
  recoveryTimer_->setInterval(kRecoveryDelayMs);
  QObject::connect(recoveryTimer_.get(), &QTimer::timeout, recoveryTimer_.get(),
                   [this] { WriteRecoveryCopy(); });
}

Shell::~Shell() {
  places_->RememberOpen();
}

void Shell::Open(QWidget* window) {
  if (!window) return;
  window->show();
  window->raise();
  window->activateWindow();
}

void Shell::RememberWindowPlaces(QSettings* settings) {
  places_->SetSettings(settings);
}

void Shell::Create(int order) {
  Session& s = session_;
  QWidget* window = nullptr;
  switch (order) {
    case 1:
      form1_ = std::make_unique<TForm1>(*this);
      places_->SetMainWindow(form1_.get());
      places_->KeepClear(form1_->menuBar());
      places_->KeepClear(form1_->grid());
      places_->Watch(form1_.get());
      return;
    case 2:
      window = (formNorm_ = std::make_unique<TFormNorm>(s)).get();
      break;
    case 3:
      window = (formNvval_ = std::make_unique<Tformnvval>(s)).get();
      break;
    case 4:
      window = (formTab_ = std::make_unique<TFormTab>(s)).get();
      break;
    case 5:
      window = (formAktskapa_ = std::make_unique<TFormAktskapa>(s)).get();
      break;
    case 6:
      window = (formAktiv_ = std::make_unique<TFormAktiv>(s)).get();
      break;
    case 7:
      window = (formTips_ = std::make_unique<TFormTips>(s)).get();
      break;
    case 8:
      window = (formInfotext_ = std::make_unique<TFormInfotext>(s)).get();
      break;
    case 9:
      window = (formToppen_ = std::make_unique<TFormToppen>(s)).get();
      break;
    case 10:
      window = (formUt_ = std::make_unique<TFormUt>(s)).get();
      break;
    case 11:
      window = (formUtskriftsval2_ = std::make_unique<TFormUtskriftsval2>(s)).get();
      break;
    case 12:
      window = (formInst_ = std::make_unique<TFormInst>(s)).get();
      break;
    case 13:
      window = (formSalt_ = std::make_unique<TFormSalt>(s)).get();
      break;
    case 14:
      window = (formSiffror_ = std::make_unique<TFormsiffror>(s)).get();
      break;
    default:
      return;
  }
  // Only the main window's close ends the program.
  window->setAttribute(Qt::WA_QuitOnClose, false);
  // The salt and numbers windows open beside the main window, the others where they are.
  places_->Watch(window, order == 13 || order == 14);
}

std::optional<std::string> Shell::Start(const std::filesystem::path& dir) {
  session_.Dir = dir;
  for (int order = 1; order <= kWindowCount; ++order) {
    Create(order);
    if (auto error = WindowCreationStep(session_, order)) {
      return StartupFailureMessage(session_, *error);
    }
  }
  // What the windows ask of other windows.
  QObject::connect(formAktiv_.get(), &TFormAktiv::activityCatalogueRequested, formAktskapa_.get(),
                   [w = formAktskapa_.get()] { Open(w); });
  QObject::connect(formAktiv_.get(), &TFormAktiv::textPreviewRequested, formUt_.get(),
                   &TFormUt::ShowLines);
  QObject::connect(formTab_.get(), &TFormTab::priceListRequested, formUt_.get(),
                   &TFormUt::ShowPriceList);
  form1_->setWindowTitle(ToQ(session_.Doc.ShownTitle()));
  // What start-up did is where the user's history begins.
  session_.Doc.History.Clear(session_.Doc.Pos.Modified);
  return std::nullopt;
}

void Shell::StartRecovery(const std::filesystem::path& file) {
  session_.Doc.RecoveryFile = file;
  OfferRecovery(session_);
  recoveryOn_ = true;
  if (session_.Doc.Pos.Modified) recoveryTimer_->start();
}

void Shell::EndRecovery() {
  recoveryOn_ = false;
  recoveryTimer_->stop();
  DiscardRecoveryCopy(session_.Doc);
}

void Shell::CalculationChanged() {
  // The first change starts the clock; later ones are taken along when it runs out.
  if (recoveryOn_ && !recoveryTimer_->isActive()) recoveryTimer_->start();
}

void Shell::WriteRecoveryCopy() {
  if (!recoveryOn_) return;
  const auto error = UpdateRecoveryCopy(session_);
  if (!error || recoveryFailureShown_) return;
  recoveryFailureShown_ = true;  // once a run: the user cannot do anything about it each time
  session_.Ui.Message("Kan inte spara en kopia av den osparade beräkningen i "_w +
                      FromUtf8(session_.Doc.RecoveryFile.string()) + ": " + *error);
}

void Shell::RefreshMealGrid() {
  if (form1_) form1_->RefreshMealGrid();
}
void Shell::RefreshChartTitle() {
  if (form1_) form1_->RefreshChartTitle();
}
void Shell::RefreshCharts() {
  if (form1_) form1_->RefreshCharts();
}
void Shell::RefreshEnergyChart() {
  if (formAktiv_) formAktiv_->RefreshEnergyChart();
}
void Shell::RefreshSaltWindow() {
  if (formSalt_) formSalt_->Refresh();
}
void Shell::RefreshDaySelector() {
  if (form1_) form1_->RefreshDaySelector();
}
void Shell::RefreshMealButtons() {
  if (form1_) form1_->RefreshMealButtons();
}
void Shell::RefreshNumbersWindow() {
  if (formSiffror_ && formSiffror_->IsOpen()) formSiffror_->Refresh();
}

void Shell::TitleChanged(std::string_view title) {
  if (form1_) form1_->setWindowTitle(ToQ(title));
}

void Shell::FoodListChanged() {
  if (form1_) form1_->ShowFoodList();
}
void Shell::FocusFoodList() {
  if (form1_) form1_->FocusFoodList();
}
void Shell::HideUnitList() {
  if (form1_) form1_->HideUnitList();
}
void Shell::ShowUnitHint() {
  if (form1_) form1_->ShowUnitHint();
}
void Shell::SetGridCurrentCell(int row, int col) {
  if (form1_) form1_->SetGridCurrentCell(row, col);
}
void Shell::FocusGrid() {
  if (form1_) form1_->FocusGrid();
}
void Shell::ActivitiesChanged() {
  if (formAktiv_) formAktiv_->Refresh();
  // The activity norm moves the norms table onto the row it took.
  if (formNorm_) formNorm_->Refresh();
}

}  // namespace nv
