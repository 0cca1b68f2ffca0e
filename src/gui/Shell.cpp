#include "gui/Shell.h"

#include <QDate>
#include <QLocale>

#include "app/Startup.h"
#include "gui/QtText.h"
#include "gui/TForm1.h"

namespace nv {

Shell::Shell(Dialogs& dialogs) : session_(dialogs, *this) {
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
  form1_->setWindowTitle(ToQ(session_.Title));
  return std::nullopt;
}

void Shell::RefreshMealGrid() {}
void Shell::RefreshChartTitle() {}
void Shell::RefreshCharts() {}
void Shell::RefreshEnergyChart() {}
void Shell::RefreshSaltWindow() {}
void Shell::RefreshDaySelector() {}
void Shell::RefreshMealButtons() {}
void Shell::RefreshNumbersWindow() {}

void Shell::TitleChanged(std::string_view title) {
  if (form1_) form1_->setWindowTitle(ToQ(title));
}

}  // namespace nv
