#pragma once
// The food table browser and, behind the password, its editor.

#include <optional>
#include <string>

#include "core/advice/FoodTableBrowser.h"
#include "gui/widgets/BuiltOnShow.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QToolButton;

namespace nv {

class Session;
class DataGrid;
class TableGridModel;

class FoodTableWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit FoodTableWindow(Session& session, QWidget* parent = nullptr);

  DataGrid* grid() const { return grid_; }
  const FoodTableBrowser& browser() const { return browser_; }

 signals:
  // "Skriv prislista": the price list of the table in code order is to be printed.
  void priceListRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The widgets are made, and the grid reads its table, when the window is first shown:
  // the hidden window costs nothing at start.
  void Build() override;
  void OpenGrid();
  bool gridOpen_ = false;
  void Order(FoodTableOrder order);
  void Unlock();
  // The guideline group column shows each food's group by its label, the user's choice or
  // else the classification's, and takes a group's label or id.
  void ShowGuidelineGroups(TableGridModel& model);
  void Refresh();

  Session& s_;
  FoodTableBrowser browser_;
  std::optional<GuidelineClassification> rules_;  // the rules the group column shows
  DataGrid* grid_ = nullptr;
  QButtonGroup* orders_ = nullptr;
  QToolButton* numberButton_ = nullptr;
  QToolButton* nameButton_ = nullptr;
  QPushButton* unlockButton_ = nullptr;
  QPushButton* priceListButton_ = nullptr;
  QLabel* instruction_ = nullptr;
};

}  // namespace nv
