/*
 * Adds the planner's entries to the menus and connects each one either to a session command or to
 * one of two windows this object makes when first asked for them. The windows are held in QPointer
 * fields, so a window that has been deleted is made again on the next request. Copying, pasting
 * and clearing a day call the core commands on the session directly, with no window.
 */
#include "gui/plan/PlannerTools.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "core/app/PlanCommands.h"
#include "gui/app/Shell.h"
#include "gui/plan/PortionProposalWindow.h"
#include "gui/reports/ShoppingListWindow.h"

namespace nv {

namespace {

// Adds an action with the UTF-8 caption, where '&' marks the mnemonic letter, and gives it the
// object name.
QAction* Entry(QMenu& menu, const char* name, const char* caption) {
  QAction* a = menu.addAction(QString::fromUtf8(caption));
  a->setObjectName(name);
  return a;
}

}  // namespace

// The main window is the parent, so this object is deleted along with it.
PlannerTools::PlannerTools(QMainWindow& window, Session& session,
                           std::function<void(QWidget*)> place)
    : QObject(&window), window_(window), s_(session), place_(std::move(place)) {
  setObjectName("PlannerTools");
}

void PlannerTools::AddShoppingEntry(QMenu& menu) {
  // The list is rebuilt by ShowList each time, before Shell::Open shows the window.
  connect(Entry(menu, "Inkopslista1", "Ink&öpslista"), &QAction::triggered, this, [this] {
    ShoppingListWindow* w = shoppingWindow();
    w->ShowList();
    Shell::Open(w);
  });
}

void PlannerTools::AddDayEntries(QMenu& menu) {
  connect(Entry(menu, "Kopieradag1", "Kopiera &dag"), &QAction::triggered, this,
          [this] { CopyDay(s_); });
  connect(Entry(menu, "Klistraindag1", "Klistra in da&g"), &QAction::triggered, this,
          [this] { PasteDay(s_); });
  connect(Entry(menu, "Tmdag1", "&Töm dag"), &QAction::triggered, this, [this] { ClearDay(s_); });
  connect(Entry(menu, "Anpassaportioner1", "Anpassa &portioner"), &QAction::triggered, this,
          [this] {
            // A new proposal is fitted before exec shows the dialog modally; exec returns once
            // "Använd" or "Avbryt" closes it.
            PortionProposalWindow* w = portionWindow();
            w->Propose();
            w->exec();
          });
}

ShoppingListWindow* PlannerTools::shoppingWindow() {
  if (!shopping_) {
    shopping_ = new ShoppingListWindow(s_, &window_);
    // Closing the list, even as the last visible window, does not quit the application.
    shopping_->setAttribute(Qt::WA_QuitOnClose, false);
    if (place_) place_(shopping_);
  }
  return shopping_;
}

PortionProposalWindow* PlannerTools::portionWindow() {
  // Unlike the shopping list, this window is not passed to place_.
  if (!portions_) portions_ = new PortionProposalWindow(s_, &window_);
  return portions_;
}

}  // namespace nv
