#pragma once
// The core's Dialogs port on real Qt message boxes, input and file dialogs.

#include <QPointer>
#include <QWidget>

#include "core/ports/Dialogs.h"

class QFileDialog;
class QSettings;

namespace nv {

class QtDialogs : public Dialogs {
 public:
  // Dialogs open over the currently active window, or over parent.
  void SetParent(QWidget* parent) { parent_ = parent; }
  // File dialogs offered the working directory dir start where the user last chose a file
  // instead, kept in settings (per user, between runs).
  void RememberFolders(QSettings* settings, const std::filesystem::path& dir) {
    settings_ = settings;
    workDir_ = dir;
  }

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
  // Where a file dialog offered offered starts, and what it remembers of the chosen file.
  QString StartIn(const std::filesystem::path& offered) const;
  std::optional<std::filesystem::path> Run(QFileDialog& dialog);

  QPointer<QWidget> parent_;
  QSettings* settings_ = nullptr;
  std::filesystem::path workDir_;
};

// "description|*.ext" to Qt's "description (*.ext)".
QString QtFilter(std::string_view filter);

}  // namespace nv
