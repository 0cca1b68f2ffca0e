/*
 * Starts a session for a command with scripted dialogs, the way the desktop program starts one.
 * Start opens the working directory, prints the start-up messages, and then applies the decimal
 * separator and any fixed date. LoadCalculation loads through LoadForCommand. shown_ is the index
 * of the first message not yet printed, and FlushMessages and DropMessages both move it forward,
 * so no message is printed twice.
 */
#include "cli/StartedSession.h"

#include <iostream>

#include "core/app/CalculationCommands.h"
#include "core/app/Startup.h"
#include "core/text/Literal.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {
using namespace nv::literals;

Result<std::unique_ptr<StartedSession>> StartedSession::Start(const GlobalOptions& options) {
  std::unique_ptr<StartedSession> s(new StartedSession());
  auto opened = OpenSession(s->dialogs_, options.workdir);
  // Messages are printed before the result is checked, so start-up warnings appear even when
  // opening fails.
  s->FlushMessages();
  if (!opened) return Failure(opened.error());
  s->session_ = std::move(*opened);
  Session& session = *s->session_;
  session.DecimalSeparator = options.decimalSeparator;
  if (!options.date.empty()) {
    const std::string today = FromUtf8Chars(options.date);
    // The date is captured by value, so every call to Today returns the same text.
    session.Today = [today] { return today; };
  }
  return Result<std::unique_ptr<StartedSession>>(std::move(s));
}

void StartedSession::FlushMessages() {
  for (; shown_ < dialogs_.messages.size(); ++shown_) PrintMessage(dialogs_.messages[shown_]);
}

LoadStatus LoadForCommand(Session& session, ScriptedDialogs& dialogs,
                          const std::filesystem::path& file, bool currentNorms) {
  // The message and question counts are taken before loading, so only the lines this load adds get
  // printed.
  const std::size_t messages = dialogs.messages.size();
  const std::size_t questions = dialogs.questions.size();
  // There is exactly one scripted answer, for the norms question. It is cleared right after the
  // load so that later questions cannot use it.
  dialogs.answers.assign(1, currentNorms ? Answer::Yes : Answer::No);
  const LoadStatus status = LoadCalculationFile(session, file);
  dialogs.answers.clear();
  for (std::size_t i = messages; i < dialogs.messages.size(); ++i) {
    PrintMessage(dialogs.messages[i]);
  }
  for (std::size_t i = questions; i < dialogs.questions.size(); ++i) {
    PrintMessage(dialogs.questions[i]);
    PrintMessage(currentNorms ? "Dagens värden används."_w
                              : "De sparade värdena används (--norms current väljer dagens)."_w);
  }
  return status;
}

bool StartedSession::LoadCalculation(const CalculationArg& calculation) {
  const LoadStatus status =
      LoadForCommand(*session_, dialogs_, calculation.file, calculation.currentNorms);
  // LoadForCommand has already printed these messages. Marking them shown keeps a later
  // FlushMessages from printing them again.
  DropMessages();
  return IsLoaded(status);
}

}  // namespace nv::cli
