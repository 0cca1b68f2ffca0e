#pragma once
// The salt window: the day's (or the period's daily) salt as a bar of 0..20 grams between
// the fixed scales for women and men. It stays on top and follows every change of the
// day's totals, shown or not; its widgets change only when the salt does.

#include <QString>

#include "core/app/Session.h"
#include "gui/widgets/BuiltOnShow.h"

class QPlainTextEdit;
class QProgressBar;

namespace nv {

class SaltWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit SaltWindow(Session& session, QWidget* parent = nullptr);

  // Takes the text and the bar from the last recalculation, shown or not.
  void Refresh();
  QPlainTextEdit* memo() const { return memo_; }

 private:
  // The window's widgets are made when it is first shown: most runs never show it.
  void Build() override;
  void Apply();

  Session& s_;
  Session::Subscription changes_;
  QPlainTextEdit* memo_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QString text_;
  int position_ = 0;
};

}  // namespace nv
