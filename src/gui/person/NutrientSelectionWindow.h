#pragma once
// The nutrient selection window: which nutrients the program shows.

#include <map>

#include "core/person/NutrientSelection.h"
#include "gui/widgets/BuiltOnShow.h"

class QCheckBox;

namespace nv {

class Session;

class NutrientSelectionWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit NutrientSelectionWindow(Session& session, QWidget* parent = nullptr);

  // Ticks the boxes as the pending choice holds them.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The boxes are made when the window is first shown: most runs never show it.
  void Build() override;

  Session& s_;
  std::map<int, QCheckBox*> boxes_;  // by nutrient number
  SelectionTicks ticks_{};           // the pending choice, applied by "OK"
  bool ticksTaken_ = false;
};

}  // namespace nv
