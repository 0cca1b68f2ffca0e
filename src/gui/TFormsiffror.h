#pragma once
// The numbers window: one meal row's nutrients as numbers.

#include <QWidget>

namespace nv {

class Session;

class TFormsiffror : public QWidget {
  Q_OBJECT
 public:
  explicit TFormsiffror(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
