#pragma once
// The settings window: meal shares, ideal energy distribution, price lock.

#include "gui/person/SettingsGridModel.h"
#include "gui/widgets/BuiltOnShow.h"

class QLabel;
class QPushButton;

namespace nv {

class Session;
class GridView;
class SettingsGridModel;

class SettingsWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit SettingsWindow(Session& session, QWidget* parent = nullptr);

  // Shows the core's cells, lock and price status.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The widgets are made when the window is first shown: most runs never show it.
  void Build() override;
  QWidget* BuildMealGroup();
  QWidget* BuildEnergyGroup();
  QWidget* BuildPriceGroup();

  Session& s_;
  SettingsEdit edit_;
  SettingsGridModel* mealModel_ = nullptr;
  SettingsGridModel* energyModel_ = nullptr;
  GridView* mealGrid_ = nullptr;
  GridView* energyGrid_ = nullptr;
  QPushButton* applyButton_ = nullptr;
  QLabel* priceStatus_ = nullptr;
};

}  // namespace nv
