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
  std::vector<std::string> questions;   // every Ask text
  std::vector<std::string> prompts;     // every InputText caption
  std::vector<std::string> fileTitles;  // every file dialog title
  std::vector<std::string> fileFilters;
  std::vector<std::filesystem::path> fileDirs;

  void Message(std::string_view text) override { messages.emplace_back(text); }

  Answer Ask(std::string_view text, Buttons) override {
    questions.emplace_back(text);
    if (answers.empty()) return Answer::Cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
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
                                                    const std::filesystem::path& dir) override {
    return NextFile(title, filter, dir);
  }

  std::optional<std::filesystem::path> SaveFileName(std::string_view title, std::string_view filter,
                                                    const std::filesystem::path& dir,
                                                    bool) override {
    return NextFile(title, filter, dir);
  }

 private:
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
