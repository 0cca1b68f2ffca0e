#pragma once
// The text preview: lines other windows print, and their printing.

#include <QWidget>

namespace nv {

class Session;

class TFormUt : public QWidget {
  Q_OBJECT
 public:
  explicit TFormUt(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
