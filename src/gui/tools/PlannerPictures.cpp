#include "gui/tools/PlannerPictures.h"

#include <QAbstractButton>

#include "gui/app/Shell.h"
#include "gui/plan/MainWindow.h"
#include "gui/plan/PlannerTools.h"
#include "gui/plan/PortionProposalWindow.h"
#include "gui/reports/ShoppingListWindow.h"

namespace nv {

bool SavePlannerPictures(Shell& shell, const std::function<bool(QWidget*, const char*)>& save) {
  auto* tools = shell.mainWindow()->findChild<PlannerTools*>("PlannerTools");
  if (!tools) return false;
  bool ok = true;

  ShoppingListWindow* list = tools->shoppingWindow();
  list->ShowList();
  Shell::Open(list);
  ok = save(list, "shopping-list.png") && ok;
  list->hide();

  // The whole day, so that the proposal has foods of every meal to move.
  PortionProposalWindow* portions = tools->portionWindow();
  portions->Propose();
  if (auto* day = portions->findChild<QAbstractButton*>("RadioDag")) day->click();
  portions->show();
  ok = save(portions, "portions.png") && ok;
  portions->hide();
  return ok;
}

}  // namespace nv
