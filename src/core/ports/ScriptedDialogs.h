#pragma once
// A Dialogs that answers from queues and records everything it was shown: for tests and
// for headless runs. An empty queue answers Cancel / nothing.

#include <deque>
#include <string>
#include <vector>

#include "core/ports/Dialogs.h"

namespace nv {

class ScriptedDialogs : public Dialogs {
 public:
  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> inputs;
  std::deque<std::optional<std::filesystem::path>> files;

  std::vector<std::string> messages;    // every Message text
  std::vector<std::string> questions;   // every Ask and Confirm text
  std::vector<Answer> defaults;         // the default answer of each question (Confirm: Cancel)
  std::vector<std::string> actions;     // every Confirm's action button
  std::vector<std::string> prompts;     // every InputText caption
  std::vector<std::string> fileTitles;  // every file dialog title
  std::vector<std::string> fileFilters;
  std::vector<std::filesystem::path> fileDirs;
  std::vector<std::string> acceptLabels;  // every open dialog's button, empty for "Öppna"

  void Message(std::string_view text) override { messages.emplace_back(text); }

  Answer Ask(std::string_view text, Buttons, Answer defaultAnswer) override {
    questions.emplace_back(text);
    defaults.push_back(defaultAnswer);
    return NextAnswer();
  }

  // The next answer Yes or Ok takes the action.
  bool Confirm(std::string_view text, std::string_view action) override {
    questions.emplace_back(text);
    defaults.push_back(Answer::Cancel);
    actions.emplace_back(action);
    const Answer a = NextAnswer();
    return a == Answer::Yes || a == Answer::Ok;
  }

  std::optional<std::string> InputText(std::string_view caption, std::string_view,
                                       std::string_view) override {
    prompts.emplace_back(caption);
    if (inputs.empty()) return std::nullopt;
    auto v = inputs.front();
    inputs.pop_front();
    return v;
  }

  std::optional<std::filesystem::path> OpenFileName(std::string_view title, std::string_view filter,
                                                    const std::filesystem::path& dir,
                                                    std::string_view acceptLabel = {}) override {
    acceptLabels.emplace_back(acceptLabel);
    return NextFile(title, filter, dir);
  }

  std::optional<std::filesystem::path> SaveFileName(std::string_view title, std::string_view filter,
                                                    const std::filesystem::path& dir,
                                                    bool) override {
    return NextFile(title, filter, dir);
  }

 private:
  Answer NextAnswer() {
    if (answers.empty()) return Answer::Cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }

  std::optional<std::filesystem::path> NextFile(std::string_view title, std::string_view filter,
                                                const std::filesystem::path& dir) {
    fileTitles.emplace_back(title);
    fileFilters.emplace_back(filter);
    fileDirs.push_back(dir);
    if (files.empty()) return std::nullopt;
    auto v = files.front();
    files.pop_front();
    return v;
  }
};

}  // namespace nv
