/*
 * Opens the program's secondary windows one after another on the week already entered, puts each
 * into a state a user would leave it in, and hands it with a file name to the caller's save
 * function, hiding it afterwards. Most windows go through the local picture lambda (open, save,
 * hide). The advice, advice editor, top list and food table windows need steps between opening and
 * saving, so they call save themselves. The age, weight and activities set here go through the
 * session's person commands and stay in the session; only the display unit is set back.
 */
#include "gui/tools/WindowPictures.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QWidget>

#include "core/advice/TopList.h"
#include "core/app/PersonCommands.h"
#include "core/app/Session.h"
#include "core/person/Activities.h"
#include "core/ports/ScriptedDialogs.h"
#include "gui/advice/AdviceEditorWindow.h"
#include "gui/advice/AdviceWindow.h"
#include "gui/advice/TopListWindow.h"
#include "gui/analysis/GuidelinesWindow.h"
#include "gui/app/Shell.h"
#include "gui/person/ActivitiesWindow.h"
#include "gui/person/ActivityCatalogueWindow.h"
#include "gui/person/NormsWindow.h"
#include "gui/person/NutrientSelectionWindow.h"
#include "gui/person/SettingsWindow.h"
#include "gui/tables/FoodTableWindow.h"

namespace nv {

namespace {

// Does nothing when no button has that object name, so the picture is then taken in the window's
// current state rather than failing.
void Click(QWidget* window, const char* name) {
  if (auto* b = window->findChild<QAbstractButton*>(name)) b->click();
}

// Adds the first activity whose name begins with prefix, for the given minutes.
void AddActivityNamed(Session& s, std::string_view prefix, int minutes) {
  // Walks the catalogue's choices in order; only the first whose name starts with prefix is added,
  // and nothing at all when none matches.
  for (const ActivityChoice& choice : ActivityChoices(s.Person.ActivityCatalogue)) {
    // rfind from position 0 can only match at the start, so this is a prefix test.
    if (choice.Name.rfind(prefix, 0) != 0) continue;
    const auto row = AddActivity(s, choice);
    // Without a row there is nothing to lengthen, so the search ends here too.
    if (!row) return;
    // Counting from 30, one ChangeMinutes step of 30 per further half hour: 480 gives 15 calls, 60
    // gives one.
    for (int m = 30; m < minutes; m += 30) ChangeMinutes(s, *row, 30);
    return;
  }
}

}  // namespace

bool SaveWindowPictures(Shell& shell, ScriptedDialogs& dialogs,
                        const std::function<bool(QWidget*, const char*)>& save) {
  Session& s = shell.session();
  bool ok = true;
  // save runs before the && so that every picture is still taken after an earlier one failed; ok
  // only records the failure.
  auto picture = [&](QWidget* w, const char* name) {
    Shell::Open(w);
    ok = save(w, name) && ok;
    w->hide();
  };

  picture(shell.normsWindow(), "norms.png");

  // A woman of 34 with an ordinary weekday.
  SetActivityAge(s, "34");
  SetActivityWeight(s, "68");
  AddActivityNamed(s, "Sova", 480);
  AddActivityNamed(s, "Kontorsarbete", 480);
  AddActivityNamed(s, "Cykla, lugnt", 60);
  AddActivityNamed(s, "Laga mat", 60);
  picture(shell.activitiesWindow(), "activities.png");
  // Display unit 1 for the second activities picture, then 0 again so the session is left as the
  // first picture showed it.
  SetActivityDisplayUnit(s, 1);
  picture(shell.activitiesWindow(), "activities-kj.png");
  SetActivityDisplayUnit(s, 0);

  picture(shell.activityCatalogueWindow(), "activity-catalogue.png");
  picture(shell.nutrientSelectionWindow(), "nutrient-selection.png");
  picture(shell.settingsWindow(), "settings.png");

  // The week's good advice.
  shell.adviceWindow()->ShowTips();
  // ShowTips shows the window itself instead of Shell::Open, so it is saved and hidden here by
  // hand.
  ok = save(shell.adviceWindow(), "advice.png") && ok;
  shell.adviceWindow()->hide();

  // The editor's password prompt is answered by the scripted dialogs; when OpenBehindPassword
  // returns false no editor picture is taken and ok is left as it was.
  dialogs.inputs = {std::string(kDefaultPassword)};
  if (shell.adviceEditorWindow()->OpenBehindPassword()) {
    shell.adviceEditorWindow()->SelectText(2);
    ok = save(shell.adviceEditorWindow(), "advice-editor.png") && ok;
    shell.adviceEditorWindow()->hide();
  }

  TopListWindow* top = shell.topListWindow();
  Shell::Open(top);
  // Found by object name; if the list or the vitamin C entry is absent, the top list is saved as
  // it opened.
  if (auto* nutrients = top->findChild<QListWidget*>("ListBox1")) {
    if (QListWidgetItem* item = nutrients->item(TopListEntry(nutrient::VitaminC))) {
      nutrients->setCurrentItem(item);
      // setCurrentItem does not emit itemClicked, so the signal is sent by hand to make the window
      // react as to a user's click.
      emit nutrients->itemClicked(item);
    }
  }
  ok = save(top, "top-list.png") && ok;
  top->hide();

  picture(shell.guidelinesWindow(), "guidelines.png");

  FoodTableWindow* tab = shell.foodTableWindow();
  Shell::Open(tab);
  Click(tab, "SpeedButton2");
  ok = save(tab, "food-table.png") && ok;
  // A new answer is queued just before Button1 raises its password prompt; the second food table
  // picture shows the window after that click.
  dialogs.inputs = {std::string(kDefaultPassword)};
  Click(tab, "Button1");
  ok = save(tab, "food-table-unlocked.png") && ok;
  tab->hide();
  return ok;
}

}  // namespace nv
