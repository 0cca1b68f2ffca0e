// nutrival-screenshots [--dark] WORKDIR OUTDIR: starts the desktop program in a working
// directory, enters a sample week and writes PNG pictures of its windows into OUTDIR, among
// them the food search field in use. --dark shows them under a dark palette, as a dark
// desktop sets it.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <cstdio>
#include <string_view>

#include "core/app/Session.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/text/Utf8Bytes.h"
#include "gui/analysis/NumbersWindow.h"
#include "gui/analysis/SaltWindow.h"
#include "gui/app/Shell.h"
#include "gui/plan/FoodSearchField.h"
#include "gui/plan/MainWindow.h"
#include "gui/plan/MealGrid.h"
#include "gui/tools/DarkPalette.h"
#include "gui/tools/PlannerPictures.h"
#include "gui/tools/SampleWeek.h"
#include "gui/tools/WindowPictures.h"
#include "gui/widgets/QtText.h"

namespace {

void Settle(int ms = 60) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool Save(QWidget* w, const QDir& out, const char* name) {
  Settle();
  const QString file = out.filePath(name);
  if (!w->grab().save(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("%s\n", qPrintable(file));
  return true;
}

void Click(QWidget* window, const char* name) {
  if (auto* b = window->findChild<QAbstractButton*>(name)) b->click();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  if (argc == 4 && std::string_view(argv[1]) == "--dark") {
    QApplication::setPalette(nv::DarkPalette());
    --argc;
    ++argv;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: nutrival-screenshots [--dark] WORKDIR OUTDIR\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[2]));
  if (!out.mkpath(".")) {
    std::fprintf(stderr, "cannot make %s\n", argv[2]);
    return 1;
  }
  nv::ScriptedDialogs dialogs;
  nv::Shell shell(dialogs);
  if (auto started = shell.Start(argv[1]); !started) {
    std::fprintf(stderr, "%s\n", nv::Utf8Chars(started.error()).c_str());
    return 1;
  }
  nv::MainWindow* w = shell.mainWindow();
  w->show();
  Settle(200);
  const std::string missing = nv::EnterSampleWeek(shell, dialogs);
  if (!missing.empty()) std::fprintf(stderr, "not in the food table: %s\n", missing.c_str());

  // The unit hint goes after its five seconds.
  QElapsedTimer hint;
  hint.start();
  while (w->unitHint()->isVisible() && hint.elapsed() < 8000) Settle(100);

  // Wednesday's lunch, its second row current.
  w->daySelector()->setCurrentIndex(2);
  w->mealButton(1)->click();
  w->grid()->SetCurrentCell(2, 0);
  Click(w, "ButtonDrycker");
  bool ok = Save(w, out, "main-bars.png");
  // Finding a food as it is typed: two words, without their accents.
  w->searchField()->setFocus();
  w->searchField()->setText(QString::fromUtf8("havre grot"));
  emit w->searchField()->textEdited(w->searchField()->text());
  ok = Save(w, out, "main-search.png") && ok;
  w->searchField()->clear();
  emit w->searchField()->textEdited(QString());
  Click(w, "SpeedButton10");
  ok = Save(w, out, "main-day.png") && ok;
  Click(w, "SpeedButton11");
  ok = Save(w, out, "main-period.png") && ok;
  Click(w, "SpeedButton9");
  Click(w, "SpeedButton6");
  ok = Save(w, out, "main-pies.png") && ok;
  Click(w, "SpeedButton5");
  // Grown, the food list widens and the bar chart grows; the picture keeps to the right.
  const QSize size = w->size();
  w->resize(1100, 760);
  ok = Save(w, out, "main-large.png") && ok;
  w->resize(size);

  Click(w, "ButtonSalt");
  ok = Save(shell.saltWindow(), out, "salt.png") && ok;
  Click(w, "ButtonVisaSiffror");
  ok = Save(shell.numbersWindow(), out, "numbers.png") && ok;

  // The shopping list of the week and the portion proposal for Wednesday.
  ok = nv::SavePlannerPictures(
           shell, [&out](QWidget* window, const char* name) { return Save(window, out, name); }) &&
       ok;

  // The other windows, on the same week.
  ok = nv::SaveWindowPictures(
           shell, dialogs,
           [&out](QWidget* window, const char* name) { return Save(window, out, name); }) &&
       ok;

  shell.session().History.MarkSaved();  // nothing to ask on the way out
  return ok ? 0 : 1;
}
