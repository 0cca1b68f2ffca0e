#include "gui/app/Shell.h"

#include <QDate>
#include <QLocale>
#include <QMenuBar>
#include <QTime>
#include <QTimer>

#include "core/app/Startup.h"
#include "core/files/RecoveryCopy.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "gui/advice/AdviceEditorWindow.h"
#include "gui/advice/AdviceWindow.h"
#include "gui/advice/TopListWindow.h"
#include "gui/analysis/NumbersWindow.h"
#include "gui/analysis/SaltWindow.h"
#include "gui/app/WindowPlaces.h"
#include "gui/app/WindowTable.h"
#include "gui/person/ActivitiesWindow.h"
#include "gui/person/ActivityCatalogueWindow.h"
#include "gui/person/NormsWindow.h"
#include "gui/person/NutrientSelectionWindow.h"
#include "gui/person/SettingsWindow.h"
#include "gui/plan/MainWindow.h"
#include "gui/plan/MealGrid.h"
#include "gui/reports/ReportWindow.h"
#include "gui/reports/TextPreviewWindow.h"
#include "gui/tables/FoodTableWindow.h"
#include "gui/widgets/QtText.h"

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

void Shell::Create(WindowId id) {
  Session& s = session_;
  QWidget* window = nullptr;
  switch (id) {
    case WindowId::Main:
      main_ = std::make_unique<MainWindow>(*this);
      places_->SetMainWindow(main_.get());
      places_->KeepClear(main_->menuBar());
      places_->KeepClear(main_->grid());
      places_->Watch(main_.get());
      return;
    case WindowId::Norms:
      window = (normsWindow_ = std::make_unique<NormsWindow>(s)).get();
      break;
    case WindowId::NutrientSelection:
      window = (nutrientSelectionWindow_ = std::make_unique<NutrientSelectionWindow>(s)).get();
      break;
    case WindowId::FoodTable:
      window = (foodTableWindow_ = std::make_unique<FoodTableWindow>(s)).get();
      break;
    case WindowId::ActivityCatalogue:
      window = (activityCatalogueWindow_ = std::make_unique<ActivityCatalogueWindow>(s)).get();
      break;
    case WindowId::Activities:
      window = (activitiesWindow_ = std::make_unique<ActivitiesWindow>(s)).get();
      break;
    case WindowId::Advice:
      window = (adviceWindow_ = std::make_unique<AdviceWindow>(s)).get();
      break;
    case WindowId::AdviceEditor:
      window = (adviceEditorWindow_ = std::make_unique<AdviceEditorWindow>(s)).get();
      break;
    case WindowId::TopList:
      window = (topListWindow_ = std::make_unique<TopListWindow>(s)).get();
      break;
    case WindowId::TextPreview:
      window = (textPreviewWindow_ = std::make_unique<TextPreviewWindow>(s)).get();
      break;
    case WindowId::Report:
      window = (reportWindow_ = std::make_unique<ReportWindow>(s)).get();
      break;
    case WindowId::Settings:
      window = (settingsWindow_ = std::make_unique<SettingsWindow>(s)).get();
      break;
    case WindowId::Salt:
      window = (saltWindow_ = std::make_unique<SaltWindow>(s)).get();
      break;
    case WindowId::Numbers:
      window = (numbersWindow_ = std::make_unique<NumbersWindow>(s)).get();
      break;
    default:
      return;
  }
  // Only the main window's close ends the program.
  window->setAttribute(Qt::WA_QuitOnClose, false);
  // The salt and numbers windows open beside the main window, the others where they are.
  places_->Watch(window, id == WindowId::Salt || id == WindowId::Numbers);
}

Status Shell::Start(const std::filesystem::path& dir) {
  session_.Dir = dir;
  for (int order = 1; order <= kWindowCount; ++order) {
    Create(kWindows[order - 1].id);
    if (auto step = WindowCreationStep(session_, order); !step) {
      return Failure(StartupFailureMessage(session_, step.error()));
    }
  }
  // What the windows ask of other windows.
  QObject::connect(activitiesWindow_.get(), &ActivitiesWindow::activityCatalogueRequested,
                   activityCatalogueWindow_.get(),
                   [w = activityCatalogueWindow_.get()] { Open(w); });
  QObject::connect(activitiesWindow_.get(), &ActivitiesWindow::textPreviewRequested,
                   textPreviewWindow_.get(), &TextPreviewWindow::ShowLines);
  QObject::connect(foodTableWindow_.get(), &FoodTableWindow::priceListRequested,
                   textPreviewWindow_.get(), &TextPreviewWindow::ShowPriceList);
  main_->setWindowTitle(ToQ(session_.Doc.ShownTitle()));
  // What start-up did is where the user's history begins.
  session_.Doc.History.Clear(session_.Doc.Pos.Modified);
  return {};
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
  const auto written = UpdateRecoveryCopy(session_);
  if (written || recoveryFailureShown_) return;
  recoveryFailureShown_ = true;  // once a run: the user cannot do anything about it each time
  session_.Ui.Message("Kan inte spara en kopia av den osparade beräkningen i "_w +
                      FromUtf8(session_.Doc.RecoveryFile.u8string()) + ": " + written.error());
}

void Shell::RefreshMealGrid() {
  if (main_) main_->RefreshMealGrid();
}
void Shell::RefreshChartTitle() {
  if (main_) main_->RefreshChartTitle();
}
void Shell::RefreshCharts() {
  if (main_) main_->RefreshCharts();
}
void Shell::RefreshEnergyChart() {
  if (activitiesWindow_) activitiesWindow_->RefreshEnergyChart();
}
void Shell::RefreshSaltWindow() {
  if (saltWindow_) saltWindow_->Refresh();
}
void Shell::RefreshDaySelector() {
  if (main_) main_->RefreshDaySelector();
}
void Shell::RefreshMealButtons() {
  if (main_) main_->RefreshMealButtons();
}
void Shell::RefreshNumbersWindow() {
  if (numbersWindow_ && numbersWindow_->IsOpen()) numbersWindow_->Refresh();
}

void Shell::TitleChanged(std::string_view title) {
  if (main_) main_->setWindowTitle(ToQ(title));
}

void Shell::FoodListChanged() {
  if (main_) main_->ShowFoodList();
}
void Shell::FocusFoodList() {
  if (main_) main_->FocusFoodList();
}
void Shell::HideUnitList() {
  if (main_) main_->HideUnitList();
}
void Shell::ShowUnitHint() {
  if (main_) main_->ShowUnitHint();
}
void Shell::SetGridCurrentCell(int row, int col) {
  if (main_) main_->SetGridCurrentCell(row, col);
}
void Shell::FocusGrid() {
  if (main_) main_->FocusGrid();
}
void Shell::ActivitiesChanged() {
  if (activitiesWindow_) activitiesWindow_->Refresh();
  // The activity norm moves the norms table onto the row it took.
  if (normsWindow_) normsWindow_->Refresh();
}

}  // namespace nv
