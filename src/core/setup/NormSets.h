#pragma once
// The sets of standard norms the program ships in its data directory, each a table of the
// norms table's layout with the same row numbers: the Nordic Nutrition Recommendations 2012
// (normer.csv, the norms of earlier versions, kept for reproducing older work) and 2023
// (normer-nnr2023.csv, the reference of new working directories).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/TableStore.h"

namespace nv {

struct NormSet {
  const char* id;     // as given on the command line: "nnr2023"
  const char* file;   // in the data directory
  const char* name;   // as the program shows it: "NNR 2023"
  const char* datum;  // the "Datum" of the set's rows
  // In the data directory, of the same layout: the rows earlier releases of `file` held and
  // this one corrects. A working directory that still holds one has not changed it, so it
  // is offered the correction. nullptr when the set was never corrected.
  const char* superseded;
  // The nutrients whose value the set gives as an upper limit, not a need ("38 41"), and
  // how the norms window says so (Windows-1252).
  const char* limits;
  const char* limitsNote;
};

// Oldest first.
inline constexpr NormSet kNormSets[] = {
    // Every value a need, as the program always read them.
    {"nnr2012", "normer.csv", "NNR 2012", "2012", nullptr, "", ""},
    // Sodium's value is the CDRR (chronic-disease risk reduction intake) and saturated fat's
    // the upper end of its range of energy shares.
    {"nnr2023", "normer-nnr2023.csv", "NNR 2023", "2023", "normer-nnr2023-superseded.csv", "38 41",
     "Natrium och m\xE4ttat fett \xE4r \xF6vre gr\xE4nser (h\xF6gst)."},
};

// The set new working directories get.
const NormSet& NewestNormSet();

// The set with this id; nullptr when there is none.
const NormSet* FindNormSet(std::string_view id);

// The set whose rows carry this "Datum"; nullptr for a row of the user's own.
const NormSet* NormSetOfDatum(std::string_view datum);

// "nnr2012, nnr2023": for messages.
std::string NormSetIds();

// The rows of a set from the data directory. Fails with a message naming the file, row and
// column when it is missing or malformed.
Result<std::vector<RowTexts>> ReadNormSet(const std::filesystem::path& dataDir, const NormSet& set);

// The rows the set's earlier releases shipped and it has corrected (none for a set never
// corrected), checked as ReadNormSet checks the set.
Result<std::vector<RowTexts>> ReadSupersededRows(const std::filesystem::path& dataDir,
                                                 const NormSet& set);

// The newest set whose "Datum" a row of the norms table in dir carries: after an update the
// rows kept from an older set are the user's own. nullptr when no row carries one.
const NormSet* NormSetInUse(const std::filesystem::path& dir);

}  // namespace nv
