#pragma once
// The salt window: the day's (or the period's daily) salt as a bar of 0..20 grams between
// the fixed scales for women and men. It stays on top and is refreshed even while hidden.

#include <QWidget>

class QPlainTextEdit;
class QProgressBar;

namespace nv {

class Session;

class TFormSalt : public QWidget {
  Q_OBJECT
 public:
  explicit TFormSalt(Session& session, QWidget* parent = nullptr);

  // Repaints the text and the bar from the last recalculation.
  void Refresh();

 private:
  Session& s_;
  QPlainTextEdit* memo_;
  QProgressBar* bar_;
};

}  // namespace nv
