#pragma once
// The activity catalogue window.

#include "gui/widgets/BuiltOnShow.h"

class QLabel;
class QPushButton;

namespace nv {

class Session;
class ActivityCatalogueModel;
class GridView;

class ActivityCatalogueWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit ActivityCatalogueWindow(Session& session, QWidget* parent = nullptr);

  // Shows the core's catalogue and whether it is unlocked.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The widgets are made when the window is first shown: most runs never show it.
  void Build() override;

  Session& s_;
  ActivityCatalogueModel* model_ = nullptr;
  GridView* grid_ = nullptr;
  QLabel* blueText_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* unlockButton_ = nullptr;
};

}  // namespace nv
