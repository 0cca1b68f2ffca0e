#pragma once
// The nutrient selection window: which nutrients the program shows.

#include <QWidget>
#include <map>

class QCheckBox;

namespace nv {

class Session;

class Tformnvval : public QWidget {
  Q_OBJECT
 public:
  explicit Tformnvval(Session& session, QWidget* parent = nullptr);

  // Ticks the boxes as the core's pending choice holds them.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& s_;
  std::map<int, QCheckBox*> boxes_;  // by nutrient number
  bool placed_ = false;
};

}  // namespace nv
