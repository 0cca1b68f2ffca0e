#pragma once
// A saved calculation: the plan (.dkal), the current requirement (.norm) and the activity
// list (.akt), three text files with one base name. The plan file keeps only each food's
// code, amounts and unit; the rest comes from the food tables again when it is read. The
// first-generation plan file (no header, 1680 lines) is read as well.

#include <filesystem>
#include <string>
#include <vector>

#include "core/person/Records.h"

namespace nv {
class Session;
struct PersonRecords;
class LineSource;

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

// The lines of the two files for the session's current state.
std::vector<std::string> PlanFileLines(const Session& session);
std::vector<std::string> NormFileLines(const PersonRecords& person);

// "Hämta beräkning": the open dialog, then LoadCalculationFile.
void LoadCalculation(Session& session);

enum class LoadStatus { Loaded, Cancelled, Failed };

// Loads a calculation from a file without a dialog, as one undoable step: NewCalculation
// (Cancel stops), the .norm and .akt companions (a missing or unreadable .akt of an activity
// norm is named in a message and leaves an empty activity list), then the plan (or the
// first-generation plan), the title, Recalculate and the grid's column "kr/kg". Every
// message goes through the session's dialogs; Failed after "Kan ej öppna beräkningen".
LoadStatus LoadCalculationFile(Session& session, const std::filesystem::path& file);

// A first-generation plan file: a new calculation (Cancel stops), the companions, then the
// rows, with a message for each food that is not in nvbase100.
LoadStatus LoadOldCalculation(Session& session, const std::filesystem::path& file);

// "Radera beräkningar": deletes chosen calculations (.dkal and .akt; the .norm stays)
// until the dialog is cancelled. A file that cannot be deleted is named with the reason,
// and the calculation's other files stay.
void DeleteCalculations(Session& session);

// The readers, on lines from a file or from memory.

// The .norm lines into the requirement (NormName and PersonText from line 12, the 51
// values); returns the kind of line 11. Stops at a failed read, keeping what was read.
std::string ReadNormLines(LineSource& in, TCurrentNorm& norm);

// The .norm and .akt companions of a chosen plan file, as a load reads them.
void ReadCompanionFiles(Session& session, const std::filesystem::path& planFile);

// The plan file after its first line: the date (returned), the header lines and the 28
// meal blocks of at most maxEntries entries each, into the plan. A meal keeps its first
// 29 entries; one message tells how many more were not loaded.
std::string ReadPlanBlocks(Session& session, LineSource& in, int maxEntries);

// The rows of a first-generation file into the plan (rows 0..29 of every meal).
void ReadFirstGenerationRows(Session& session, LineSource& in);

}  // namespace nv
