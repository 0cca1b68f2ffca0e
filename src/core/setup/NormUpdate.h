#pragma once
// Bringing a working directory's norms table to another shipped set of norms without
// touching what the user made: a row that still holds exactly what another shipped set has
// under its number is replaced by the new set's row; a row the user changed or added stays
// as it is stored; the new set's rows whose numbers the table lacks are added. Saved
// calculations are not involved: their .norm files carry their own values.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/setup/NormSets.h"
#include "core/text/Result.h"

namespace nv {

class Dialogs;

struct NormUpdateReport {
  // Rows as "12 Kvinna 15-18 år", in number order.
  std::vector<std::string> replaced;  // a shipped row the user had not changed
  std::vector<std::string> kept;      // changed or added by the user: left as stored
  std::vector<std::string> added;     // new in the set
};

// What UpdateNorms would do, without changing anything; or why it cannot.
Result<NormUpdateReport> PlanNormUpdate(const std::filesystem::path& dataDir,
                                        const std::filesystem::path& workDir, const NormSet& to);

// Brings normer.db in workDir to the set `to` from dataDir, in one transaction. A set older
// than the newest is recorded as chosen. On a failure nothing has changed.
Result<NormUpdateReport> UpdateNorms(const std::filesystem::path& dataDir,
                                     const std::filesystem::path& workDir, const NormSet& to);

// The file in a working directory that lists, one id a line, the sets whose update offer the
// user declined.
inline constexpr const char* kDeclinedNormSets = ".normuppdatering";

bool NormUpdateDeclined(const std::filesystem::path& workDir, const NormSet& set);
// False when the file cannot be written.
bool RecordNormUpdateDeclined(const std::filesystem::path& workDir, const NormSet& set);
// The user chose an older set (init --norms, update-norms): the newer ones are not offered.
void RecordOlderNormSetChosen(const std::filesystem::path& workDir, const NormSet& set);

// "Nya näringsrekommendationer (NNR 2023) finns. Vill du uppdatera normtabellen?", or for a
// table that holds the set already, "Normerna enligt NNR 2023 har rättats. ..."
std::string NormUpdateQuestion(const NormSet& set, bool correction);

// The start-up offer: when normer.db in workDir still holds shipped rows of an older set, or
// rows the newest set has corrected, that the user has not changed, and the user has not
// declined the newest set, asks the question.
// Yes updates (a failure is shown and leaves the table as it was), No is remembered; any
// other answer asks again at the next start. True when the question was asked.
bool OfferNormUpdate(Dialogs& dialogs, const std::filesystem::path& dataDir,
                     const std::filesystem::path& workDir);

}  // namespace nv
