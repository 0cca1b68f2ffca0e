#pragma once
// The numbers window: the nutrients of the meal grid's current row, of the meal and of the
// day, as numbers. It stays on top; closing it only hides it.

#include "core/app/Session.h"
#include "gui/widgets/BuiltOnShow.h"

class QTableWidget;
class QTableWidgetItem;

namespace nv {

class NumbersWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit NumbersWindow(Session& session, QWidget* parent = nullptr);

  // "Näringen i siffror": shows the window, filled. Closing it only hides it; while closed,
  // changes leave it alone.
  void ShowAndFill();
  bool IsOpen() const { return open_; }
  // The meal grid's current row (1..29) is the row described.
  void ShowRow(int row);
  // Refills the grid from the last recalculation.
  void Refresh();
  QTableWidget* grid() const { return grid_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The grid is made when the window is first shown: most runs never show it.
  void Build() override;
  QTableWidgetItem* NewItem(int col) const;

  Session& s_;
  Session::Subscription changes_;
  int row_ = 1;
  QTableWidget* grid_ = nullptr;
  bool open_ = false;
};

}  // namespace nv
