#pragma once
// The port through which core commands talk to the user. The GUI implements it with real
// message boxes and file dialogs; tests and the CLI with ScriptedDialogs. All texts are
// Windows-1252; file names are file-system paths.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

enum class Answer { Ok, Yes, No, Cancel };
enum class Buttons { Ok, YesNo, YesNoCancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with an OK button.
  virtual void Message(std::string_view text) = 0;
  // A question with an information icon; Enter gives defaultAnswer, which is the safe one
  // when another answer throws work away.
  virtual Answer Ask(std::string_view text, Buttons buttons, Answer defaultAnswer) = 0;
  // A question before something that cannot be undone: a button named for it ("Radera") and
  // "Avbryt", which Enter gives. True for the action.
  virtual bool Confirm(std::string_view text, std::string_view action) = 0;
  // A one-line text input; nullopt when cancelled.
  virtual std::optional<std::string> InputText(std::string_view caption, std::string_view prompt,
                                               std::string_view initial = {}) = 0;
  // File dialogs; filter as "description|*.ext"; nullopt when cancelled. acceptLabel names
  // the open dialog's button when the file is chosen for something else than opening.
  virtual std::optional<std::filesystem::path> OpenFileName(std::string_view title,
                                                            std::string_view filter,
                                                            const std::filesystem::path& dir,
                                                            std::string_view acceptLabel = {}) = 0;
  virtual std::optional<std::filesystem::path> SaveFileName(std::string_view title,
                                                            std::string_view filter,
                                                            const std::filesystem::path& dir,
                                                            bool askOverwrite = true) = 0;
};

}  // namespace nv
