#pragma once
// The planner's commands of the main menu: the shopping list, whole days and fitted
// portions. Owns their windows, which are made the first time they are needed.

#include <QObject>
#include <QPointer>

class QMainWindow;
class QMenu;

namespace nv {

class Session;
class ShoppingListWindow;
class PortionProposalWindow;

class PlannerTools : public QObject {
  Q_OBJECT
 public:
  PlannerTools(QMainWindow& window, Session& session);

  // "Inköpslista".
  void AddShoppingEntry(QMenu& menu);
  // "Kopiera dag", "Klistra in dag", "Töm dag" and "Anpassa portioner".
  void AddDayEntries(QMenu& menu);

  ShoppingListWindow* shoppingWindow();
  PortionProposalWindow* portionWindow();

 private:
  QMainWindow& window_;
  Session& s_;
  QPointer<ShoppingListWindow> shopping_;
  QPointer<PortionProposalWindow> portions_;
};

}  // namespace nv
