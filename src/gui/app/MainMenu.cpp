/*
 * Builds the main window's menu bar: the Arkiv menu, the "Vem är du?" menu and a row of commands
 * placed directly on the bar. Every action gets an object name and is wired through one helper,
 * which first hands over any cell being edited in the main window and only then runs the command.
 * Core commands receive the Session, and windows are fetched from Shell's accessors and raised
 * with Shell::Open. The recent-calculations submenu is rebuilt each time it opens. Undo and redo
 * follow the history only while Arkiv is showing.
 */
#include "gui/app/MainMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <functional>

#include "core/advice/AdviceTexts.h"
#include "core/advice/Tips.h"
#include "core/analysis/MealGridView.h"
#include "core/app/About.h"
#include "core/app/CalculationCommands.h"
#include "core/app/PlanCommands.h"
#include "core/app/Session.h"
#include "core/files/Recipes.h"
#include "gui/advice/AdviceEditorWindow.h"
#include "gui/advice/AdviceWindow.h"
#include "gui/advice/TopListWindow.h"
#include "gui/analysis/GuidelinesWindow.h"
#include "gui/app/RecentCalculations.h"
#include "gui/app/Shell.h"
#include "gui/person/ActivitiesWindow.h"
#include "gui/person/NormsWindow.h"
#include "gui/person/NutrientSelectionWindow.h"
#include "gui/person/SettingsWindow.h"
#include "gui/plan/MainWindow.h"
#include "gui/plan/MealGrid.h"
#include "gui/plan/PlannerTools.h"
#include "gui/reports/ReportWindow.h"
#include "gui/tables/FoodTableWindow.h"
#include "gui/widgets/QtText.h"

namespace nv {

// The window is this object's parent, so the object and every connection that uses it as context
// go away with the window; the Shell is captured by reference and must outlive those connections.
MainMenu::MainMenu(QMainWindow& window, Shell& shell) : QObject(&window) {
  setObjectName("MainMenu1");
  QMenuBar* bar = window.menuBar();
  Session& s = shell.session();

  // Returns the action so callers can chain setShortcut onto an entry.
  auto connectTo = [this, &shell](QAction* a, std::function<void()> run) {
    connect(a, &QAction::triggered, this, [&shell, run = std::move(run)] {
      // A cell that is being edited is handed over before any command; refused text stops it.
      if (MainWindow* w = shell.mainWindow(); w && !w->CommitCellEdit()) return;
      run();
    });
    return a;
  };
  auto entry = [&](QMenu* menu, const char* name, const char* caption, std::function<void()> run) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    return connectTo(a, std::move(run));
  };
  // Unlike entry, the action sits on the bar itself, so clicking its title runs the command
  // without opening a dropdown.
  auto command = [&](const char* name, const char* caption, std::function<void()> run) {
    QAction* a = bar->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    return connectTo(a, std::move(run));
  };
  // Takes a pointer to a Shell accessor and calls it only when the entry is chosen, so the window
  // is looked up at click time rather than when the menu is built; Shell::Open ignores a null
  // window.
  auto open = [&shell](auto window) {
    return [&shell, window] { Shell::Open((shell.*window)()); };
  };

  // The menu bar answers to Alt and the underlined letter (Alt+A opens "Arkiv").
  QMenu* arkiv = bar->addMenu("&Arkiv");
  arkiv->setObjectName("Arkiv1");
  entry(arkiv, "Nyberkning1", "&Ny beräkning", [&s] { NewCalculation(s); });
  entry(arkiv, "Hmtaberkning1", "&Hämta beräkning",
        [&s, &shell] { shell.ShowLoaded(LoadCalculation(s)); });
  QMenu* recent = arkiv->addMenu(QString::fromUtf8("S&enaste beräkningar"));
  recent->setObjectName("Senasteberkningar1");
  // Made anew each time it opens: files moved or deleted meanwhile are left out.
  recent->setToolTipsVisible(true);
  // connectTo is captured by copy because this handler runs long after the constructor has
  // returned; entry and command capture locals by reference and are used only during construction.
  connect(recent, &QMenu::aboutToShow, this, [recent, &shell, connectTo] {
    // Removes the entries from the previous opening before the list is read again.
    recent->clear();
    std::vector<std::filesystem::path> files;
    if (const RecentCalculations* kept = shell.recentCalculations()) files = kept->Existing();
    // When no RecentCalculations is set, or none of its files exists any more, the menu holds a
    // single disabled placeholder.
    if (files.empty()) recent->addAction(QString::fromUtf8("Inga än"))->setEnabled(false);
    for (std::size_t i = 0; i < files.size(); ++i) {
      const QString file = ToQPath(files[i]);
      QAction* a = recent->addAction(
          QString("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName().replace('&', "&&")));
      a->setToolTip(file);
      a->setStatusTip(file);
      // Each action keeps its own copy of the path.
      connectTo(a, [&shell, path = files[i]] { shell.OpenCalculationFile(path); });
    }
  });
  // Ctrl+S is the name search, as it always was; saving takes the shift beside it.
  entry(arkiv, "Spara1", "&Spara", [&s] {
    SaveToCurrentFile(s);
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  entry(arkiv, "SparaBerkning1", "Spara &Beräkning", [&s] { SaveCalculation(s); });
  // The action is added to the window and to no menu, so it is never shown; its window-wide
  // shortcut still fires while the main window is active.
  QAction* search = new QAction(QString::fromUtf8("Sök livsmedel på namn"), &window);
  search->setObjectName("Sklivsmedelpnamn1");
  search->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  search->setShortcutContext(Qt::WindowShortcut);
  window.addAction(search);
  connectTo(search, [&s] { SearchFoodsByName(s); });
  arkiv->addSeparator();
  QAction* undo = entry(arkiv, "ngra1", "&Ångra", [&shell] { shell.mainWindow()->UndoStep(); });
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* redo = entry(arkiv, "Grom1", "Gör &om", [&shell] { shell.mainWindow()->RedoStep(); });
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // The menu shows what can be undone; the shortcuts work whenever the menu is closed.
  connect(arkiv, &QMenu::aboutToShow, this, [&s, undo, redo] {
    undo->setEnabled(s.History.CanUndo());
    redo->setEnabled(s.History.CanRedo());
  });
  // A disabled QAction ignores its shortcut, so both actions are re-enabled on close; otherwise
  // Ctrl+Z would stay dead after the menu had been opened with nothing to undo.
  connect(arkiv, &QMenu::aboutToHide, this, [undo, redo] {
    undo->setEnabled(true);
    redo->setEnabled(true);
  });
  arkiv->addSeparator();
  entry(arkiv, "Utskrift1", "&Utskrift", open(&Shell::reportWindow));
  // The callback hands each window that PlannerTools creates to Shell::Place. The order of the
  // AddShoppingEntry and AddDayEntries calls fixes where those entries appear between Arkiv's
  // separators.
  auto* planner = new PlannerTools(window, s, [&shell](QWidget* w) { shell.Place(w); });
  planner->AddShoppingEntry(*arkiv);
  arkiv->addSeparator();
  entry(arkiv, "Kopieradennamltid1", "&Kopiera denna måltid", [&s] { CopyMeal(s); });
  entry(arkiv, "Klistrainmltid1", "K&listra in måltid",
        [&s] { s.Doc.PasteMeal(s.Doc.Day(), s.Doc.Meal()); });
  arkiv->addSeparator();
  planner->AddDayEntries(*arkiv);
  arkiv->addSeparator();
  entry(arkiv, "Hmtaettrecept1", "Hämta ett re&cept",
        [&s] { LoadRecipe(s.Ui, s.WorkDirPath(), s.Doc, &s.Ref); });
  entry(arkiv, "Sparadennamltidsomrecept1", "Spara denna &måltid som recept",
        [&s] { SaveRecipe(s.Ui, s.WorkDirPath(), s.Doc.Meal(s.Doc.Day(), s.Doc.Meal())); });
  arkiv->addSeparator();
  entry(arkiv, "Instllningar1", "&Inställningar", open(&Shell::settingsWindow));
  entry(arkiv, "Raderaberkningar1", "&Radera beräkningar",
        [&s] { DeleteCalculations(s.Ui, s.WorkDirPath()); });
  entry(arkiv, "Tipstexter1", "Tipste&xter", [&s, &shell] {
    // The editor window is opened only when OpenAdviceEditor returns true.
    if (OpenAdviceEditor(s.Ui)) Shell::Open(shell.adviceEditorWindow());
  });
  arkiv->addSeparator();
  // Closing asks about unsaved work, as the window's close button does.
  entry(arkiv, "Avsluta1", "&Avsluta", [&window] {
    window.close();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* who = bar->addMenu(QString::fromUtf8("&Vem är du?"));
  who->setObjectName("Vemrdu1");
  entry(who, "Standardnormer1", "&Standardnormer", open(&Shell::normsWindow));
  entry(who, "Aktiviteter1", "&Aktiviteter", open(&Shell::activitiesWindow));

  command("Vljnringsmnen1", "Välj &näringsämnen", open(&Shell::nutrientSelectionWindow));
  command("Nringstoppen1", "Närings&toppen", open(&Shell::topListWindow));
  command("Livsmedelstabell1", "&Livsmedelstabell", open(&Shell::foodTableWindow));
  command("MatTips1", "&MatTips", [&s, &shell] {
    // The tips are shown in the advice window only when MatTips returns true.
    if (MatTips(s.Ui, s.Analysis, s.Doc.Day(), s.Ref)) shell.adviceWindow()->ShowTips();
  });
  command("Kostrad1", "&Kostråd", open(&Shell::guidelinesWindow));
  command("Copyright1", "&Copyright", [&s] { ShowAbout(s.Ui); });
}

}  // namespace nv
