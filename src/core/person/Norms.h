#pragma once
// The standard norms: the norms table's rows as the person's requirement.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/NutrientCatalogue.h"
#include "core/catalogue/RecordView.h"
#include "core/person/Records.h"
#include "core/text/Result.h"

namespace nv {
class TableStore;

// Takes a norms-table record into the requirement: NormName from "Norm" (cut to 80), the
// 51 values from the fields 14..64, and which of them are upper limits from the shipped set
// its "Datum" names (none for a row of the user's own).
void TakeNormRow(const RecordView& row, TCurrentNorm& norm);

// The requirement the program starts with: the norms table's row Nr 12 (or its first row;
// an empty table gives an empty name and zero values), kind "standardnorm", PersonText
// "Norm: " + its name. The reason when the table cannot be read.
Result<TCurrentNorm> StartingNorm(TableStore& norms);

// The standard norm of the row Nr nr of the norms table, as a click in the norms window
// takes it: kind "standardnorm" and PersonText "Norm: <name>  <kJ> kJ/dag (<kcal> kcal/dag)".
// An empty table gives an empty name and zero values; nullopt when the table has rows but
// none with that number.
std::optional<TCurrentNorm> StandardNorm(TableStore& norms, int nr);

// The PersonText of a standard norm taken by a click.
std::string StandardNormText(const TCurrentNorm& norm);

// The upper limits of a requirement as one line of the files that store it: "högst 38 41"
// (Windows-1252); "" when every value is a need.
std::string LimitsLine(const TCurrentNorm& norm);
// Reads such a line into norm.Limit; any other line (a file from before limits were kept)
// makes every value a need.
void ReadLimitsLine(std::string_view line, TCurrentNorm& norm);

// The requirements that differ between a stored norm and the same person's norm made now,
// to the three decimals a .norm file keeps, or in kind: "C-vitamin: sparat 75, i dag 110 mg",
// "Natrium: sparat 2400, i dag högst 2300 mg" (Windows-1252), in nutrient order.
std::vector<std::string> RequirementChanges(const NutrientCatalogue& catalogue,
                                            const TCurrentNorm& stored, const TCurrentNorm& now,
                                            char decimalSeparator);

// The norms window's note of the set its table holds and of the values it gives as upper
// limits, "Normer: NNR 2023. Natrium och mättat fett är övre gränser (högst)."; empty when
// no row comes from a shipped set.
std::string NormSetCaption(const std::filesystem::path& workingDir);

}  // namespace nv
