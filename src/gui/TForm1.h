#pragma once
// The main window: meal grid, food finder, charts and the main menu; closing it ends the
// program after asking about an unsaved calculation.

#include <QMainWindow>

namespace nv {

class Session;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(Session& session, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Session& s_;
};

}  // namespace nv
