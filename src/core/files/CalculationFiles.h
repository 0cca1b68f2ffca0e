#pragma once
// A saved calculation: the plan (.dkal), the current requirement (.norm) and the activity
// list (.akt), three text files with one base name. The plan file keeps only each food's
// code, amounts and unit; the rest comes from the food tables again when it is read. The
// first-generation plan file (no header, 1680 lines) is read as well.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/person/Records.h"
#include "core/plan/DietPlan.h"

namespace nv {
class Dialogs;
class LineSource;
class ReferenceData;

// A path with another extension (".dkal", ".norm", ".akt").
std::filesystem::path WithExtension(std::filesystem::path p, const char* ext);

// The lines of the plan file, dated today, and of the norm file (its first reserve line
// names the values that are upper limits, "högst 38 41", when there are any).
std::vector<std::string> PlanFileLines(const TDietPlan& plan, const std::string& today);
std::vector<std::string> NormFileLines(const TCurrentNorm& norm);

// A first-generation file reads as LoadedFirstGeneration: it is loaded, but the grid's
// cursor is not moved to its prices as after a file of this generation.
// LoadedUnbound: read, but a value of it could not be, so the calculation is not tied to its
// file and "Spara" asks for a name instead of writing over what was stored.
enum class LoadStatus { Loaded, LoadedFirstGeneration, LoadedUnbound, Cancelled, Failed };

inline bool IsLoaded(LoadStatus status) {
  return status == LoadStatus::Loaded || status == LoadStatus::LoadedFirstGeneration ||
         status == LoadStatus::LoadedUnbound;
}

// The first line of a plan file of this generation; any other makes it a first-generation file.
inline constexpr std::string_view kPlanFileMark = "100";

// "Radera beräkningar": deletes chosen calculations (.dkal and .akt; the .norm stays)
// until the dialog, whose button says "Radera", is cancelled. Each is deleted only when the
// user confirms a question naming its files. A file that cannot be deleted is named with the
// reason, and the calculation's other files stay.
void DeleteCalculations(Dialogs& ui, const std::filesystem::path& workDir);

// The readers, on lines from a file or from memory.

// The .norm lines into the requirement (the limits from line 1, NormName and PersonText from
// line 12, the 51 values); the kind of line 11 and the lines whose value is no requirement a person
// can have (they read as none). Stops at a failed read, keeping what was read.
struct NormLines {
  std::string Kind;
  std::vector<std::size_t> Insane;
};
NormLines ReadNormLines(LineSource& in, TCurrentNorm& norm);

// The plan file after its first line: the date (returned), the header lines and the 28
// meal blocks of at most maxEntries entries each, into the plan, each food looked up in
// the food tables. A meal keeps its first 29 entries; one message tells how many more were
// not loaded.
std::string ReadPlanBlocks(Dialogs& ui, ReferenceData& ref, LineSource& in, int maxEntries,
                           TDietPlan& plan);

// The rows of a first-generation file into the plan (rows 0..29 of every meal), with a
// message for each food that is not in nvbase100.
void ReadFirstGenerationRows(Dialogs& ui, ReferenceData& ref, LineSource& in, TDietPlan& plan);

}  // namespace nv
