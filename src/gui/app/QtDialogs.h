#pragma once
// The core's Dialogs port on real Qt message boxes, input and file dialogs.

#include <QPointer>
#include <QWidget>

#include "core/ports/Dialogs.h"

namespace nv {

class QtDialogs : public Dialogs {
 public:
  // Dialogs open over the currently active window, or over parent.
  void SetParent(QWidget* parent) { parent_ = parent; }

  void Message(std::string_view text) override;
  Answer Ask(std::string_view text, Buttons buttons, Answer defaultAnswer) override;
  bool Confirm(std::string_view text, std::string_view action) override;
  std::optional<std::string> InputText(std::string_view caption, std::string_view prompt,
                                       std::string_view initial) override;
  std::optional<std::filesystem::path> OpenFileName(std::string_view title, std::string_view filter,
                                                    const std::filesystem::path& dir,
                                                    std::string_view acceptLabel = {}) override;
  std::optional<std::filesystem::path> SaveFileName(std::string_view title, std::string_view filter,
                                                    const std::filesystem::path& dir,
                                                    bool askOverwrite) override;

 private:
  QWidget* Parent() const;
  QPointer<QWidget> parent_;
};

// "description|*.ext" to Qt's "description (*.ext)".
QString QtFilter(std::string_view filter);

}  // namespace nv
