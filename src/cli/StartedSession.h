#pragma once
// A session started in the working directory as the desktop program starts one, for the
// commands that read the working directory's state. Dialogs answer Cancel; whatever the
// start-up would have shown in a message box is printed to standard error.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "core/app/Session.h"
#include "core/files/CalculationFiles.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/text/Result.h"

namespace nv::cli {

// Loads a saved calculation as "Hämta beräkning" does, without the dialog. Its messages go to
// standard error from messages[shown] on; the question whether an activity calculation
// takes today's norms table is answered by currentNorms and printed with what was chosen.
LoadStatus LoadForCommand(Session& session, ScriptedDialogs& dialogs,
                          const std::filesystem::path& file, bool currentNorms);

class StartedSession {
 public:
  // The started session, or the message why the start-up failed.
  static Result<std::unique_ptr<StartedSession>> Start(const GlobalOptions& options);

  Session& session() { return *session_; }
  ScriptedDialogs& dialogs() { return dialogs_; }
  // Prints the messages recorded since the last call to standard error.
  void FlushMessages();
  // Marks the messages recorded so far as dealt with.
  void DropMessages() { shown_ = dialogs_.messages.size(); }

  // Loads a saved calculation as "Hämta beräkning" does, without the dialog; its messages
  // go to standard error. False when it was not loaded.
  bool LoadCalculation(const CalculationArg& calculation);

 private:
  StartedSession() = default;
  ScriptedDialogs dialogs_;
  std::unique_ptr<Session> session_;
  std::size_t shown_ = 0;
};

}  // namespace nv::cli
