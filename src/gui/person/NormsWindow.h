#pragma once
// The norms window: the norms table, a click takes a row as the person's requirement.

#include "core/app/Session.h"
#include "gui/widgets/BuiltOnShow.h"

class QLabel;
class QPushButton;

namespace nv {

class DataGrid;

class NormsWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit NormsWindow(Session& session, QWidget* parent = nullptr);

  DataGrid* grid() const { return grid_; }

  // Shows the core's current norms row as the grid's current row, and the lock state.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The widgets are made when the window is first shown: most runs never show it.
  void Build() override;
  void ChooseRow(int row);
  void Unlock();

  Session& s_;
  Session::Subscription changes_;
  DataGrid* grid_ = nullptr;
  QLabel* redText_ = nullptr;
  QLabel* normSet_ = nullptr;
  QPushButton* unlockButton_ = nullptr;
  // The grid reads its table on first show, so the hidden window costs nothing at start.
  void OpenGrid();
  bool gridOpen_ = false;
  bool unlocked_ = false;  // the edit password was given: the grid is editable
};

}  // namespace nv
