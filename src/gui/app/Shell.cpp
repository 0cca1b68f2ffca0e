/*
 * Owns the session and every window. Start opens the session, fills in its locale-dependent
 * decimal separator and date hooks, creates each window listed in kWindows, connects the windows'
 * requests to one another and listens for changes. That listener starts the recovery timer and
 * adds saved or loaded files to the recent list. StartRecovery needs Start to have succeeded and
 * the main window to exist: it offers an earlier copy and then turns on the copying that
 * WriteRecoveryCopy carries out, which EndRecovery stops and discards. ListenForLaterStarts lets a
 * later start of the program bring this one forward and have it open a file.
 */
#include "gui/app/Shell.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QMenuBar>
#include <QTime>
#include <QTimer>

#include "core/analysis/MealGridView.h"
#include "core/app/CalculationCommands.h"
#include "core/app/Startup.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "gui/advice/AdviceEditorWindow.h"
#include "gui/advice/AdviceWindow.h"
#include "gui/advice/TopListWindow.h"
#include "gui/analysis/GuidelinesWindow.h"
#include "gui/analysis/NumbersWindow.h"
#include "gui/analysis/SaltWindow.h"
#include "gui/app/HandOver.h"
#include "gui/app/RecentCalculations.h"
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
  // Q_INIT_RESOURCE has to be called outside any namespace, which is why this helper sits outside
  // nv.
  Q_INIT_RESOURCE(resources);
}

namespace nv {
using namespace literals;

Shell::Shell(Dialogs& dialogs) : dialogs_(dialogs), places_(std::make_unique<WindowPlaces>()) {
  InitGuiResources();
  recoveryTimer_ = std::make_unique<QTimer>();
  recoveryTimer_->setSingleShot(true);
  // The timer is single-shot, so a burst of changes leads to one copy, written kRecoveryDelayMs
  // after the change that started it.
  recoveryTimer_->setInterval(kRecoveryDelayMs);
  QObject::connect(recoveryTimer_.get(), &QTimer::timeout, recoveryTimer_.get(),
                   [this] { WriteRecoveryCopy(); });
}

Shell::~Shell() {
  // The destructor's body runs before the unique_ptr members destroy the windows, so their places
  // are recorded while they still exist.
  places_->RememberOpen();
}

void Shell::OpenCalculationFile(const std::filesystem::path& file) {
  if (QApplication::activeModalWidget()) {
    // While a modal dialog is open, the call retries every kDialogWaitMs until none is. The main
    // window is the retry's context, so a pending retry is dropped if that window is gone.
    QTimer::singleShot(kDialogWaitMs, main_.get(), [this, file] { OpenCalculationFile(file); });
    return;
  }
  ShowLoaded(LoadCalculationFile(*session_, file));
}

void Shell::ShowLoaded(LoadStatus status) {
  // A loaded calculation is shown with the cursor in its prices; the first-generation
  // reader never moved it.
  if (status == LoadStatus::Loaded || status == LoadStatus::LoadedUnbound) {
    // Other statuses leave the cursor where it was.
    main_->GoTo(main_->grid()->CurrentRow(), colPrice);
  }
}

void Shell::ListenForLaterStarts(const std::filesystem::path& dir) {
  // Calling this again replaces, and so destroys, the previous channel.
  handOver_ = std::make_unique<HandOverChannel>();
  handOver_->Listen(dir);
  QObject::connect(handOver_.get(), &HandOverChannel::handedOver, handOver_.get(),
                   [this](const QByteArray& file) {
                     if (main_->isMinimized()) main_->showNormal();
                     Open(main_.get());
                     // An empty message only brings the main window forward.
                     if (!file.isEmpty()) OpenCalculationFile(file.toStdString());
                   });
}

void Shell::Open(QWidget* window) {
  if (!window) return;
  window->show();
  window->raise();
  window->activateWindow();
}

void Shell::Place(QWidget* window) {
  places_->Watch(window);
}

void Shell::KeepRecentCalculations(QSettings* settings) {
  recent_ = std::make_unique<RecentCalculations>(settings);
}

void Shell::RememberWindowPlaces(QSettings* settings) {
  places_->SetSettings(settings);
}

void Shell::Create(WindowId id) {
  Session& s = *session_;
  QWidget* window = nullptr;
  switch (id) {
    case WindowId::Main:
      main_ = std::make_unique<MainWindow>(*this);
      places_->SetMainWindow(main_.get());
      places_->KeepClear(main_->menuBar());
      places_->KeepClear(main_->grid());
      places_->Watch(main_.get());
      // The main window returns early, so it keeps quit-on-close and is watched without the side
      // flag; its menu bar and grid are registered as areas for other windows to keep clear of.
      return;
    case WindowId::Norms:
      // Creating the same id twice replaces the earlier window and destroys it.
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
    case WindowId::Guidelines:
      window = (guidelinesWindow_ = std::make_unique<GuidelinesWindow>(s)).get();
      break;
    // An id without a case creates nothing.
    default:
      return;
  }
  // Only the main window's close ends the program.
  window->setAttribute(Qt::WA_QuitOnClose, false);
  // The salt and numbers windows open beside the main window, clear of its grid; the others
  // beside it or over it.
  places_->Watch(window, id == WindowId::Salt || id == WindowId::Numbers);
}

Status Shell::Start(const std::filesystem::path& dir) {
  auto opened = OpenSession(dialogs_, dir);
  // On failure, session_ is left as it was and no window is created.
  if (!opened) return Failure(StartupFailureMessage(dir, opened.error()));
  session_ = std::move(*opened);
  Session& s = *session_;
  const QLocale locale = QLocale::system();
  const QString point = locale.decimalPoint();
  // Only the first character of the locale's decimal point is kept, and ',' is used when the
  // locale gives none.
  s.DecimalSeparator = point.isEmpty() ? ',' : point.at(0).toLatin1();
  // Both hooks read the clock and locale on every call, not once at start.
  s.Today = [] {
    return FromQ(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  };
  s.Now = [] {
    const QLocale l = QLocale::system();
    return FromQ(l.toString(QDate::currentDate(), QLocale::ShortFormat) + " " +
                 l.toString(QTime::currentTime(), QLocale::ShortFormat));
  };
  // Every window is created before the connections below, which use those windows' pointers.
  for (const WindowEntry& w : kWindows) Create(w.id);
  // What the windows ask of other windows.
  QObject::connect(activitiesWindow_.get(), &ActivitiesWindow::activityCatalogueRequested,
                   activityCatalogueWindow_.get(),
                   [w = activityCatalogueWindow_.get()] { Open(w); });
  QObject::connect(activitiesWindow_.get(), &ActivitiesWindow::textPreviewRequested,
                   textPreviewWindow_.get(), &TextPreviewWindow::ShowLines);
  QObject::connect(foodTableWindow_.get(), &FoodTableWindow::priceListRequested,
                   textPreviewWindow_.get(), &TextPreviewWindow::ShowPriceList);
  // Unsaved work is copied a while after it changed.
  changes_ = s.Listen([this](const Change& change) {
    // The timer is started only when it is not already running, so the delay counts from the first
    // change of a burst, not the last.
    if (recoveryOn_ && !recoveryTimer_->isActive()) recoveryTimer_->start();
    // Loaded or saved: the calculation's own file, unmarked, joins the recent ones.
    if (change.Title && recent_ && !session_->Modified() && !session_->Doc.File().empty()) {
      recent_->Add(session_->Doc.File());
    }
  });
  return {};
}

void Shell::StartRecovery(const std::filesystem::path& file) {
  session_->RecoveryFile = file;
  // The cursor moves only when OfferRecovery returns a position.
  if (const auto position = OfferRecovery(*session_)) main_->GoTo(position->Row, position->Col);
  recoveryOn_ = true;
  // A session that is already modified, for example after a recovered copy was taken back, gets a
  // copy without waiting for its next change.
  if (session_->Modified()) recoveryTimer_->start();
}

void Shell::EndRecovery() {
  recoveryOn_ = false;
  recoveryTimer_->stop();
  // The session check lets this run even when Start failed and no session exists.
  if (session_) DiscardRecoveryCopy(session_->RecoveryFile);
}

RecoveryPosition Shell::Position() const {
  const Session& s = *session_;
  const QModelIndex cell = main_ ? main_->grid()->currentIndex() : QModelIndex();
  // The row is one-based and 0 means no current cell; a current cell at row 4, column 2 gives Row
  // 5, Col 2.
  return {s.Doc.Day(), s.Doc.Meal(), cell.isValid() ? cell.row() + 1 : 0,
          cell.isValid() ? cell.column() : 0};
}

void Shell::WriteRecoveryCopy() {
  if (!recoveryOn_) return;
  const auto written = UpdateRecoveryCopy(*session_, Position());
  // Nothing is shown after a successful write, and a failure is reported only the first time in a
  // run; later failures are silent.
  if (written || recoveryFailureShown_) return;
  recoveryFailureShown_ = true;  // once a run: the user cannot do anything about it each time
  session_->Ui.Message("Kan inte spara en kopia av den osparade beräkningen i "_w +
                       FromUtf8(session_->RecoveryFile.u8string()) + ": " + written.error());
}

}  // namespace nv
