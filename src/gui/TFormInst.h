#pragma once
// The settings window: meal shares, ideal energy distribution, price lock.

#include <QWidget>

namespace nv {

class Session;

class TFormInst : public QWidget {
  Q_OBJECT
 public:
  explicit TFormInst(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
