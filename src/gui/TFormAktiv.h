#pragma once
// The activity window: the person's day and the energy requirement from it.

#include <QWidget>

namespace nv {

class Session;

class TFormAktiv : public QWidget {
  Q_OBJECT
 public:
  explicit TFormAktiv(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
