#pragma once
// The recovery copy of unsaved work. While the calculation has unsaved changes, its plan,
// requirement, activity list, title, editing position and file name are kept in one file in
// the per-user data directory (never beside or over the user's own files), so that a run that
// ends without closing (killed, a power cut) loses nothing. A clean close removes the copy;
// the next start finds it and offers it. Every value is written exactly, so the restored
// calculation is the one that was on the screen.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/EditHistory.h"
#include "core/plan/DietPlan.h"
#include "core/text/Result.h"

namespace nv {
class Session;
class PlanDocument;

// The copy of the work done in one working directory: a file under userDataDir/recovery
// named after the working directory, so that runs in different directories keep apart.
std::filesystem::path RecoveryFileFor(const std::filesystem::path& userDataDir,
                                      const std::filesystem::path& workingDir);

struct RecoveryCopy {
  std::string SavedAt;  // date and time of the copy, as the user reads them
  TDietPlan Plan{};
  EditPosition Position{};
  DocumentState Document;
};

// The copy's bytes for the session as it stands, stamped with Session::Now.
std::string RecoveryBytes(const Session& session);
// The copy read back; nullopt when the bytes are not a whole copy.
std::optional<RecoveryCopy> ParseRecoveryCopy(std::string_view bytes);

// Writes the copy (through the safe-save helper) while there are unsaved changes and
// removes it when there are none. On failure why the copy could not be written.
Status UpdateRecoveryCopy(Session& session);
// Removes the copy: the run ends cleanly.
void DiscardRecoveryCopy(PlanDocument& doc);

// At start: a copy left by a run that did not end cleanly is offered with the question
// "NUTRIVAL avslutades oväntat. Vill du återställa den osparade beräkningen från <datum
// tid>?". Yes restores it (marked unsaved, as one undoable step); No removes it. A copy
// that cannot be read is named in a message and removed. True when a copy was restored.
bool OfferRecovery(Session& session);

// Puts a copy into the session: plan, person, title, file and position, marked unsaved.
void RestoreRecovery(Session& session, const RecoveryCopy& copy);

}  // namespace nv
