#pragma once
// The standard norms: the norms table's rows as the person's current requirement.

#include <optional>
#include <string>

#include "catalogue/RecordView.h"
#include "person/Records.h"

namespace nv {

// Takes a norms-table record into the requirement: NormName from "Norm" (cut to 80) and
// the 51 values from the fields 14..64.
void TakeNormRow(const RecordView& row, TCurrentNorm& norm);

}  // namespace nv

namespace nv {
class Session;

// The norms window's creation: opens the norms table in the working directory and takes
// the row Nr 12 (or the first row) with PersonText "Norm: " + its name. nullopt, or the
// message when the table cannot be opened.
std::optional<std::string> StartNormsWindow(Session& session);

}  // namespace nv
