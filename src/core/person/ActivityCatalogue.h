#pragma once
// The activity catalogue aktiv.txt: the activities the user chooses from, each with its
// BMR factor, 300 rows x 2 cells, one cell per line (600 lines). Editable after the
// built-in password; rows named with fewer than 3 characters are dropped on saving.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/person/Activities.h"

namespace nv {
class Dialogs;
class LineSource;
class PersonRecords;

inline constexpr const char* kActivityCatalogueFile = "aktiv.txt";

// Fills the catalogue cell by cell, row by row; lines missing at the end give empty
// cells, lines after the 600th are not read. False when a read fails (the cells read so
// far stay).
bool ReadActivityCatalogue(LineSource& in, ActivityCatalogueRows& catalogue);

// The 600 lines a save writes.
std::vector<std::string> ActivityCatalogueLines(const ActivityCatalogueRows& catalogue);

// The catalogue window's creation: reads aktiv.txt of the working directory. A missing
// or unreadable file is reported and the catalogue stays empty (or filled up to the
// failing line).
void LoadActivityCatalogue(Dialogs& ui, const std::filesystem::path& workingDir,
                           ActivityCatalogueRows& catalogue);

// "Klicka här för att ändra i aktivitetstabellen": only the built-in password unlocks.
bool UnlockActivityCatalogue(Dialogs& ui, PersonRecords& person);

// A typed cell of rows 1..299 (column 0 the name, 1 the factor), once the catalogue is
// unlocked; the title row and a locked catalogue refuse it (false).
bool SetActivityCatalogueCell(PersonRecords& person, int row, int column, std::string_view text);

// "Spara": rewrites aktiv.txt safely; true and "Aktivitetslistan sparad" on success.
bool SaveActivityCatalogue(Dialogs& ui, const std::filesystem::path& workingDir,
                           const ActivityCatalogueRows& catalogue);

}  // namespace nv
