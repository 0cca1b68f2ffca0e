#pragma once
// The editor of the 32 advice texts.

#include <array>

#include "core/advice/AdviceTexts.h"
#include "gui/widgets/BuiltOnShow.h"

class QButtonGroup;
class QPlainTextEdit;

namespace nv {

class Session;

class AdviceEditorWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit AdviceEditorWindow(Session& session, QWidget* parent = nullptr);

  // "Tipstexter" in the main menu: asks for the password and shows the editor when it is
  // right. True when the editor was shown.
  bool OpenBehindPassword();

  // Shows text box k (0..31) and hides the others, as a click on its caption does.
  void SelectText(int k);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The widgets are made when the window is first shown (or a text is chosen): most runs
  // never show it.
  void Build() override;
  void Save();

  Session& s_;
  AdviceTextBoxes boxes_{};  // the 32 texts as the editor holds them
  QButtonGroup* selector_ = nullptr;
  std::array<QPlainTextEdit*, 32> memos_{};
  bool filled_ = false;
  bool filling_ = false;
};

}  // namespace nv
