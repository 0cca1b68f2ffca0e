#pragma once
// The activity catalogue window.

#include <QWidget>

namespace nv {

class Session;

class TFormAktskapa : public QWidget {
  Q_OBJECT
 public:
  explicit TFormAktskapa(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
