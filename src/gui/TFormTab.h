#pragma once
// The food table browser and, behind the password, its editor.

#include <QWidget>

namespace nv {

class Session;

class TFormTab : public QWidget {
  Q_OBJECT
 public:
  explicit TFormTab(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
