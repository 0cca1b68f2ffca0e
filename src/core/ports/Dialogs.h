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
  // A question with an information icon.
  virtual Answer Ask(std::string_view text, Buttons buttons) = 0;
  // A one-line text input; nullopt when cancelled.
  virtual std::optional<std::string> InputText(std::string_view caption, std::string_view prompt,
                                               std::string_view initial = {}) = 0;
  // File dialogs; filter as "description|*.ext"; nullopt when cancelled.
  virtual std::optional<std::filesystem::path> OpenFileName(std::string_view title,
                                                            std::string_view filter,
                                                            const std::filesystem::path& dir) = 0;
  virtual std::optional<std::filesystem::path> SaveFileName(std::string_view title,
                                                            std::string_view filter,
                                                            const std::filesystem::path& dir,
                                                            bool askOverwrite = true) = 0;
};

}  // namespace nv
