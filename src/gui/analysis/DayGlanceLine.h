#pragma once
// The small panel under the chart that shows the current day at a glance: one coloured
// label per topic, rewritten after every recalculation (only what changed is touched, so an
// edit stays quick), and under the day a way on to the whole plan against the guidelines.

#include <QWidget>
#include <array>

#include "core/analysis/DayGlance.h"

class QLabel;

namespace nv {

class DayGlanceLine : public QWidget {
  Q_OBJECT
 public:
  explicit DayGlanceLine(QWidget* parent = nullptr);

  void Show(const DayGlance& glance);
  QLabel* item(int topic) const { return items_[static_cast<std::size_t>(topic)]; }

 signals:
  // "Kostråd" was clicked.
  void guidelinesRequested();

 private:
  QLabel* day_ = nullptr;
  QLabel* guidelines_ = nullptr;
  std::array<QLabel*, kGlanceTopics> items_{};
};

}  // namespace nv
