#include "gui/Shell.h"

#include <QDate>
#include <QLocale>

#include "app/Startup.h"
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

// The GUI is a static library: its resources need an explicit start.
static void InitGuiResources() { Q_INIT_RESOURCE(resources); }

namespace nv {

Shell::Shell(Dialogs& dialogs) : session_(dialogs, *this) {
  InitGuiResources();
  const QLocale locale = QLocale::system();
  const QString point = locale.decimalPoint();
  session_.DecimalSeparator = point.isEmpty() ? ',' : point.at(0).toLatin1();
  session_.Today = [] {
    return FromQ(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  };
}

Shell::~Shell() = default;

std::optional<std::string> Shell::Start(const std::filesystem::path& dir) {
  session_.Dir = dir;
  // The main window exists before its creation sequence runs, as the other windows
  // are created after it.
  form1_ = std::make_unique<TForm1>(session_);
  if (auto error = StartSession(session_)) return error;
  // The other windows, hidden, in the program's creation order.
  formNorm_ = std::make_unique<TFormNorm>(session_);
  formNvval_ = std::make_unique<Tformnvval>(session_);
  formTab_ = std::make_unique<TFormTab>(session_);
  formAktskapa_ = std::make_unique<TFormAktskapa>(session_);
  formAktiv_ = std::make_unique<TFormAktiv>(session_);
  formTips_ = std::make_unique<TFormTips>(session_);
  formInfotext_ = std::make_unique<TFormInfotext>(session_);
  formToppen_ = std::make_unique<TFormToppen>(session_);
  formUt_ = std::make_unique<TFormUt>(session_);
  formUtskriftsval2_ = std::make_unique<TFormUtskriftsval2>(session_);
  formInst_ = std::make_unique<TFormInst>(session_);
  formSalt_ = std::make_unique<TFormSalt>(session_);
  formSiffror_ = std::make_unique<TFormsiffror>(session_);
  // What the windows ask of other windows.
  QObject::connect(formAktiv_.get(), &TFormAktiv::activityCatalogueRequested, formAktskapa_.get(),
                   [w = formAktskapa_.get()] {
                     w->show();
                     w->raise();
                   });
  QObject::connect(formAktiv_.get(), &TFormAktiv::textPreviewRequested, formUt_.get(),
                   &TFormUt::ShowLines);
  QObject::connect(formTab_.get(), &TFormTab::priceListRequested, formUt_.get(),
                   &TFormUt::ShowPriceList);
  form1_->setWindowTitle(ToQ(session_.Title));
  return std::nullopt;
}

void Shell::RefreshMealGrid() {}
void Shell::RefreshChartTitle() {}
void Shell::RefreshCharts() {}
void Shell::RefreshEnergyChart() {
  if (formAktiv_) formAktiv_->RefreshEnergyChart();
}
void Shell::RefreshSaltWindow() {}
void Shell::RefreshDaySelector() {}
void Shell::RefreshMealButtons() {}
void Shell::RefreshNumbersWindow() {}

void Shell::TitleChanged(std::string_view title) {
  if (form1_) form1_->setWindowTitle(ToQ(title));
}

void Shell::ActivitiesChanged() {
  if (formAktiv_) formAktiv_->Refresh();
  // The activity norm moves the norms table onto the row it took.
  if (formNorm_) formNorm_->Refresh();
}

}  // namespace nv
