#pragma once
// The salt window: the day's salt against fixed limits.

#include <QWidget>

namespace nv {

class Session;

class TFormSalt : public QWidget {
  Q_OBJECT
 public:
  explicit TFormSalt(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
