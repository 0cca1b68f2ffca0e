#pragma once
// The editor of the 32 advice texts.

#include <QWidget>

namespace nv {

class Session;

class TFormInfotext : public QWidget {
  Q_OBJECT
 public:
  explicit TFormInfotext(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
