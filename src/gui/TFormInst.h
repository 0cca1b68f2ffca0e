#pragma once
// The settings window: meal shares, ideal energy distribution, price lock.

#include <QWidget>

class QLabel;
class QPushButton;

namespace nv {

class Session;
class GridView;
class SettingsGridModel;

class TFormInst : public QWidget {
  Q_OBJECT
 public:
  explicit TFormInst(Session& session, QWidget* parent = nullptr);

  // Shows the core's cells, lock and price status.
  void Refresh();

  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The widgets are made when the window is first shown: most runs never show it.
  void Build();
  QWidget* BuildMealGroup();
  QWidget* BuildEnergyGroup();
  QWidget* BuildPriceGroup();

  Session& s_;
  SettingsGridModel* mealModel_ = nullptr;
  SettingsGridModel* energyModel_ = nullptr;
  GridView* mealGrid_ = nullptr;
  GridView* energyGrid_ = nullptr;
  QPushButton* applyButton_ = nullptr;
  QLabel* priceStatus_ = nullptr;
  bool placed_ = false;
  bool built_ = false;
};

}  // namespace nv
