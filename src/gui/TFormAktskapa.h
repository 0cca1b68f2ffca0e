#pragma once
// The activity catalogue window.

#include <QWidget>

class QLabel;
class QPushButton;

namespace nv {

class Session;
class ActivityCatalogueModel;
class GridView;

class TFormAktskapa : public QWidget {
  Q_OBJECT
 public:
  explicit TFormAktskapa(Session& session, QWidget* parent = nullptr);

  // Shows the core's catalogue and whether it is unlocked.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& s_;
  ActivityCatalogueModel* model_ = nullptr;
  GridView* grid_ = nullptr;
  QLabel* blueText_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* unlockButton_ = nullptr;
};

}  // namespace nv
