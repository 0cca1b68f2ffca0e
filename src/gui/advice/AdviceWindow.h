#pragma once
// The advice window: the day's advice, editable before it is printed; the edits are not
// kept.

#include <QStringList>

#include "gui/widgets/BuiltOnShow.h"

class QPlainTextEdit;

namespace nv {

class Session;

class AdviceWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit AdviceWindow(Session& session, QWidget* parent = nullptr);

  // The text box; null until the window is first shown.
  QPlainTextEdit* memo() const { return memo_; }
  QStringList Lines() const;

 public slots:
  // ComputeTips for the current day into the text, then shows the window. "MatTips" calls
  // it once the period holds food (MatTips of the core says when).
  void ShowTips();

 private:
  // The widgets are made when the window is first shown: most runs never show it.
  void Build() override;

  Session& s_;
  QPlainTextEdit* memo_ = nullptr;
};

}  // namespace nv
