#pragma once
// The top list: foods richest in a chosen nutrient.

#include <QWidget>

namespace nv {

class Session;

class TFormToppen : public QWidget {
  Q_OBJECT
 public:
  explicit TFormToppen(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
