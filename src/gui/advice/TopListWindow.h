#pragma once
// The top list: foods richest in a chosen nutrient.

#include "core/advice/TopList.h"
#include "gui/widgets/BuiltOnShow.h"

class QButtonGroup;
class QLabel;
class QListWidget;

namespace nv {

class Session;

class TopListWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit TopListWindow(Session& session, QWidget* parent = nullptr);

  const TopListView& view() const { return view_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The widgets are made when the window is first shown: most runs never show it.
  void Build() override;
  void Fill();
  void Show();

  Session& s_;
  TopListView view_;
  QListWidget* nutrients_ = nullptr;
  QListWidget* results_ = nullptr;
  QLabel* heading_ = nullptr;
  QButtonGroup* display_ = nullptr;
  bool keyMoved_ = false;  // a key was pressed in the nutrient list
};

}  // namespace nv
