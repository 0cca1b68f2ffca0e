#pragma once
// The planner's commands of the main menu: the shopping list, whole days and fitted
// portions. Owns their windows, which are made the first time they are needed.

#include <QObject>
#include <QPointer>

class QMainWindow;
class QMenu;

namespace nv {

class Session;
class TFormInkop;
class TFormPortioner;

class PlannerTools : public QObject {
  Q_OBJECT
 public:
  PlannerTools(QMainWindow& window, Session& session);

  // "Inköpslista".
  void AddShoppingEntry(QMenu& menu);
  // "Kopiera dag", "Klistra in dag", "Töm dag" and "Anpassa portioner".
  void AddDayEntries(QMenu& menu);

  TFormInkop* shoppingWindow();
  TFormPortioner* portionWindow();

 private:
  QMainWindow& window_;
  Session& s_;
  QPointer<TFormInkop> shopping_;
  QPointer<TFormPortioner> portions_;
};

}  // namespace nv
