#pragma once
// The calculation as a whole: a new one, saving and loading its three files, and the
// recovery copy of unsaved work. Each change is one undoable step; a save, a load and a new
// calculation leave it saved.

#include <filesystem>
#include <optional>

#include "core/files/CalculationFiles.h"
#include "core/files/RecoveryCopy.h"
#include "core/text/Result.h"

namespace nv {
class Session;

// Asks to save unsaved changes (Yes saves, Cancel stops: false), then empties the plan,
// returns to the first day and meal and sets the title to the person text, as one step.
bool NewCalculation(Session& session);

// "Spara Beräkning": asks for a name (offering the calculation's file), then
// SaveCalculationAs. True when the plan file was written (the calculation is saved); false
// when the user cancelled the dialog or the plan could not be written.
bool SaveCalculation(Session& session);
// "Spara": the same into the calculation's file without a dialog; with no file yet, as
// "Spara Beräkning".
bool SaveToCurrentFile(Session& session);
// Writes the three files under the chosen name, reporting each failure; a written plan
// file becomes the calculation's file.
bool SaveCalculationAs(Session& session, const std::filesystem::path& chosen);

// "Hämta beräkning": the open dialog, then LoadCalculationFile; Cancelled when the dialog was.
LoadStatus LoadCalculation(Session& session);

// Loads a calculation from a file without a dialog, as one undoable step: the question
// about unsaved work (Cancel stops), the .norm and .akt companions (a missing or unreadable
// .akt of an activity norm is named in a message and leaves an empty activity list), then
// the plan (or the first-generation plan) and the title. Every message goes through the
// session's dialogs; Failed after "Kan ej öppna beräkningen"; LoadedUnbound when a stored
// requirement could not be read.
LoadStatus LoadCalculationFile(Session& session, const std::filesystem::path& file);

// The .norm and .akt companions of a chosen plan file, as a load reads them. False when a
// stored requirement was no value a person can have (named in a message; it reads as none).
bool ReadCompanionFiles(Session& session, const std::filesystem::path& planFile);

// The recovery copy: written (through the safe save) while there are unsaved changes and
// removed when there are none, with where the user is; on failure why not.
Status UpdateRecoveryCopy(Session& session, const RecoveryPosition& position);

// At start: a copy left by a run that did not end cleanly is offered with the question
// "NUTRIVAL avslutades oväntat. Vill du återställa den osparade beräkningen från <datum
// tid>?". Yes restores it (unsaved, as one undoable step); No removes it. A copy that cannot
// be read is named in a message and removed. Where the user was, when a copy was restored.
std::optional<RecoveryPosition> OfferRecovery(Session& session);

// Puts a copy into the session: plan, person, title, file and the day and meal, unsaved.
void RestoreRecovery(Session& session, const RecoveryCopy& copy);

}  // namespace nv
