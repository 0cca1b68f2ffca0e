#pragma once
// The standard norms: the norms table's rows as the person's current requirement.

#include <filesystem>
#include <optional>
#include <string>

#include "core/catalogue/RecordView.h"
#include "core/person/Records.h"
#include "core/text/Result.h"

namespace nv {

// Takes a norms-table record into the requirement: NormName from "Norm" (cut to 80) and
// the 51 values from the fields 14..64.
void TakeNormRow(const RecordView& row, TCurrentNorm& norm);

}  // namespace nv

namespace nv {
class Session;
class ReferenceData;

// The norms window's creation: opens the norms table in the working directory and takes
// the row Nr 12 (or the first row) with PersonText "Norm: " + its name; the message when
// the table cannot be opened.
Status StartNormsWindow(Session& session);

// Makes the norms-table row with the number nr current (the grid's click on a row, read
// fresh from the table). False when there is no such row.
bool PositionNormTable(ReferenceData& ref, int nr);

// A click in the norms grid: the table's current row becomes the requirement, with
// PersonText "Norm: <name>  <kJ> kJ/dag (<kcal> kcal/dag)" as the window title,
// NormKind "standardnorm", then a recalculation.
void ChooseStandardNorm(Session& session);

// The PersonText of a standard norm taken by a click.
std::string StandardNormText(const TCurrentNorm& norm);

// The norms window's note of the set its table holds, "Normer: NNR 2023"; empty when no row
// comes from a shipped set.
std::string NormSetCaption(const std::filesystem::path& workingDir);

// "Klicka här för att ändra i normtabellen.": asks for the edit password; true when it
// matched, and the window's grid is then editable for the rest of the run.
bool UnlockNormTable(Session& session);

}  // namespace nv
