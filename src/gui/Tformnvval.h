#pragma once
// The nutrient selection window: which nutrients the program shows.

#include <QWidget>

namespace nv {

class Session;

class Tformnvval : public QWidget {
  Q_OBJECT
 public:
  explicit Tformnvval(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
