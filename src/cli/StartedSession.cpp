#include "cli/StartedSession.h"

#include <iostream>

#include "core/app/CalculationCommands.h"
#include "core/app/Startup.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {

Result<std::unique_ptr<StartedSession>> StartedSession::Start(const GlobalOptions& options) {
  std::unique_ptr<StartedSession> s(new StartedSession());
  auto opened = OpenSession(s->dialogs_, options.workdir);
  s->FlushMessages();
  if (!opened) return Failure(opened.error());
  s->session_ = std::move(*opened);
  Session& session = *s->session_;
  session.DecimalSeparator = options.decimalSeparator;
  if (!options.date.empty()) {
    const std::string today = FromUtf8Chars(options.date);
    session.Today = [today] { return today; };
  }
  return Result<std::unique_ptr<StartedSession>>(std::move(s));
}

void StartedSession::FlushMessages() {
  for (; shown_ < dialogs_.messages.size(); ++shown_) PrintMessage(dialogs_.messages[shown_]);
}

bool StartedSession::LoadCalculation(const std::string& file) {
  const LoadStatus status = LoadCalculationFile(*session_, file);
  FlushMessages();
  return IsLoaded(status);
}

}  // namespace nv::cli
