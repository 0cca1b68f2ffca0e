#pragma once
// A saved calculation: the plan (.dkal), the current requirement (.norm) and the activity
// list (.akt), three text files with one base name. The plan file keeps only each food's
// code, amounts and unit; the rest comes from the food tables again when it is read. The
// first-generation plan file (no header, 1680 lines) is read as well.

#include <filesystem>
#include <string>
#include <vector>

#include "person/Records.h"

namespace nv {
class Session;
class LineSource;

// "Spara Beräkning": asks for a name, writes the three files, reports each failure.
// True when the plan file was written (the calculation is saved); false when the user
// cancelled the dialog or the plan could not be written.
bool SaveCalculation(Session& session);

// The lines of the two files for the session's current state.
std::vector<std::string> PlanFileLines(const Session& session);
std::vector<std::string> NormFileLines(const Session& session);

// "Hämta beräkning": the open dialog, then LoadCalculationFile.
void LoadCalculation(Session& session);

enum class LoadStatus { Loaded, Cancelled, Failed };

// Loads a calculation from a file without a dialog: NewCalculation (Cancel stops), the
// .norm and .akt companions, then the plan (or the first-generation plan), the title,
// Recalculate and the grid's column "kr/kg". Every message goes through the session's
// dialogs; Failed after "Kan ej öppna beräkningen".
LoadStatus LoadCalculationFile(Session& session, const std::filesystem::path& file);

// A first-generation plan file: the companions again, a new calculation, then the rows,
// with a message for each food that is not in nvbase100.
LoadStatus LoadOldCalculation(Session& session, const std::filesystem::path& file);

// "Radera beräkningar": deletes chosen calculations (.dkal and .akt; the .norm stays)
// until the dialog is cancelled.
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
