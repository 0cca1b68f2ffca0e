#pragma once
// The planner's commands of the main menu: the shopping list, whole days and fitted
// portions. Owns their windows, which are made the first time they are needed.

#include <QObject>
#include <QPointer>
#include <functional>

class QMainWindow;
class QMenu;
class QWidget;

namespace nv {

class Session;
class ShoppingListWindow;
class PortionProposalWindow;

class PlannerTools : public QObject {
  Q_OBJECT
 public:
  // place: given each window when it is made, to put it where the program's windows open.
  PlannerTools(QMainWindow& window, Session& session, std::function<void(QWidget*)> place = {});

  // "Inköpslista".
  void AddShoppingEntry(QMenu& menu);
  // "Kopiera dag", "Klistra in dag", "Töm dag" and "Anpassa portioner".
  void AddDayEntries(QMenu& menu);

  ShoppingListWindow* shoppingWindow();
  PortionProposalWindow* portionWindow();

 private:
  QMainWindow& window_;
  Session& s_;
  std::function<void(QWidget*)> place_;
  QPointer<ShoppingListWindow> shopping_;
  QPointer<PortionProposalWindow> portions_;
};

}  // namespace nv
