#include "gui/tools/WindowPictures.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QWidget>

#include "core/advice/TopList.h"
#include "core/app/ScriptedDialogs.h"
#include "core/app/Session.h"
#include "core/person/Activities.h"
#include "gui/Shell.h"
#include "gui/TFormAktiv.h"
#include "gui/TFormAktskapa.h"
#include "gui/TFormInfotext.h"
#include "gui/TFormInst.h"
#include "gui/TFormNorm.h"
#include "gui/TFormTab.h"
#include "gui/TFormToppen.h"
#include "gui/Tformnvval.h"

namespace nv {

namespace {

void Click(QWidget* window, const char* name) {
  if (auto* b = window->findChild<QAbstractButton*>(name)) b->click();
}

// Adds the first activity whose name begins with prefix, for the given minutes.
void AddActivityNamed(Session& s, std::string_view prefix, int minutes) {
  for (std::size_t i = 0; i < s.ActivityChoices.size(); ++i) {
    if (s.ActivityChoices[i].Name.rfind(prefix, 0) != 0) continue;
    if (!AddActivity(s, static_cast<int>(i))) return;
    for (int m = 30; m < minutes; m += 30) ChangeMinutes(s, 30);
    return;
  }
}

}  // namespace

bool SaveWindowPictures(Shell& shell, ScriptedDialogs& dialogs,
                        const std::function<bool(QWidget*, const char*)>& save) {
  Session& s = shell.session();
  bool ok = true;
  auto picture = [&](QWidget* w, const char* name) {
    Shell::Open(w);
    ok = save(w, name) && ok;
    w->hide();
  };

  picture(shell.formNorm(), "norms.png");

  // A woman of 34 with an ordinary weekday.
  SetActivityAge(s, "34");
  SetActivityWeight(s, "68");
  AddActivityNamed(s, "Sova", 480);
  AddActivityNamed(s, "Kontorsarbete", 480);
  AddActivityNamed(s, "Cykla, lugnt", 60);
  AddActivityNamed(s, "Laga mat", 60);
  picture(shell.formAktiv(), "activities.png");
  SetActivityDisplayUnit(s, 1);
  picture(shell.formAktiv(), "activities-kj.png");
  SetActivityDisplayUnit(s, 0);

  picture(shell.formAktskapa(), "activity-catalogue.png");
  picture(shell.formNvval(), "nutrient-selection.png");
  picture(shell.formInst(), "settings.png");

  dialogs.inputs = {std::string(kDefaultPassword)};
  if (shell.formInfotext()->OpenBehindPassword()) {
    shell.formInfotext()->SelectText(2);
    ok = save(shell.formInfotext(), "advice-editor.png") && ok;
    shell.formInfotext()->hide();
  }

  TFormToppen* top = shell.formToppen();
  Shell::Open(top);
  if (auto* nutrients = top->findChild<QListWidget*>("ListBox1")) {
    if (QListWidgetItem* item = nutrients->item(TopListEntry(nutrient::VitaminC))) {
      nutrients->setCurrentItem(item);
      emit nutrients->itemClicked(item);
    }
  }
  ok = save(top, "top-list.png") && ok;
  top->hide();

  TFormTab* tab = shell.formTab();
  Shell::Open(tab);
  Click(tab, "SpeedButton2");
  ok = save(tab, "food-table.png") && ok;
  dialogs.inputs = {std::string(kDefaultPassword)};
  Click(tab, "Button1");
  ok = save(tab, "food-table-unlocked.png") && ok;
  tab->hide();
  return ok;
}

}  // namespace nv
