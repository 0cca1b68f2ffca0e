#include "cli/StartedSession.h"

#include "core/app/RecalculateAndRefresh.h"
#include "core/app/Startup.h"
#include "core/files/CalculationFiles.h"
#include "core/text/Utf8Bytes.h"

namespace nv::cli {

Result<std::unique_ptr<StartedSession>> StartedSession::Start(const GlobalOptions& options) {
  std::unique_ptr<StartedSession> s(new StartedSession());
  s->session_ = std::make_unique<Session>(s->dialogs_, s->events_, s->view_);
  Session& session = *s->session_;
  session.Dir = options.workdir;
  session.DecimalSeparator = options.decimalSeparator;
  if (!options.date.empty()) {
    const std::string today = FromUtf8Chars(options.date);
    session.Today = [today] { return today; };
  }
  const auto started = StartSession(session);
  s->FlushMessages();
  if (!started) return Failure(started.error());
  return Result<std::unique_ptr<StartedSession>>(std::move(s));
}

void StartedSession::FlushMessages() {
  for (; shown_ < dialogs_.messages.size(); ++shown_) PrintMessage(dialogs_.messages[shown_]);
}

bool StartedSession::LoadCalculation(const std::string& file) {
  const LoadStatus status = LoadCalculationFile(*session_, file);
  FlushMessages();
  if (status != LoadStatus::Loaded) return false;
  Recalculate(*session_);
  return true;
}

}  // namespace nv::cli
