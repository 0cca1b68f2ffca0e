#pragma once
// The norms window: the norms table, a click takes a row as the person's requirement.

#include <QWidget>

namespace nv {

class Session;

class TFormNorm : public QWidget {
  Q_OBJECT
 public:
  explicit TFormNorm(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
