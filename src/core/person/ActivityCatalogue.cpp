/*
 * Moves the activity catalogue between aktiv.txt and the rows held in memory, one cell per line,
 * row by row, with the name cell before the factor cell. Loading reads into the given rows and
 * reports a missing or short file through the dialogs. Saving turns the rows into lines with
 * ActivityCatalogueLines and rewrites the file. Editing needs UnlockActivityCatalogue first: it
 * sets the person's editable flag, and SetActivityCatalogueCell checks that flag before any cell
 * changes.
 */
#include "core/person/ActivityCatalogue.h"

#include "core/person/PersonRecords.h"
#include "core/ports/Dialogs.h"
#include "core/ports/Password.h"
#include "core/text/FileMessages.h"
#include "core/text/LineFile.h"
#include "core/text/LineSource.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

namespace {
// Names shorter than this many bytes are written as a blank row. For example, a row named "Ro" (2
// bytes) saves as two empty lines, so it reads back empty.
constexpr std::size_t kMinActivityName = 3;
}

bool ReadActivityCatalogue(LineSource& in, ActivityCatalogueRows& catalogue) {
  for (auto& row : catalogue) {
    for (auto& cell : row) {
      std::string line = in.Next();
      // The failure is checked before the assignment, so the failing cell keeps its old text and
      // the cells after it are untouched.
      if (in.Failed()) return false;
      cell = std::move(line);
    }
  }
  return true;
}

std::vector<std::string> ActivityCatalogueLines(const ActivityCatalogueRows& catalogue) {
  std::vector<std::string> lines;
  lines.reserve(2 * catalogue.size());
  for (const auto& row : catalogue) {
    if (row[0].size() < kMinActivityName) {
      // Two blank lines keep every later row at its own pair of lines, because the file's layout
      // depends only on position.
      lines.insert(lines.end(), 2, std::string());
    } else {
      lines.push_back(OneLine(row[0]));
      lines.push_back(OneLine(row[1]));
    }
  }
  return lines;
}

void LoadActivityCatalogue(Dialogs& ui, const std::filesystem::path& workingDir,
                           ActivityCatalogueRows& catalogue) {
  const std::filesystem::path file = workingDir / kActivityCatalogueFile;
  FileLines in(file);
  if (!in.IsOpen()) {
    // The rows are cleared so that no activity can be chosen, as the message says.
    for (auto& row : catalogue) row = {};
    ui.Message("Kan ej öppna aktivitetstabellen "_w + FromUtf8(file.u8string()) +
               ". Inga aktiviteter kan väljas."_w);
    return;
  }
  if (!ReadActivityCatalogue(in, catalogue)) {
    ui.Message("Kan ej läsa hela aktivitetstabellen "_w + FromUtf8(file.u8string()) + ".");
  }
}

bool UnlockActivityCatalogue(Dialogs& ui, PersonRecords& person) {
  if (AskPassword(ui, kDefaultPassword) != PasswordResult::Right) return false;
  person.ActivityCatalogueEditable = true;
  return true;
}

bool SetActivityCatalogueCell(PersonRecords& person, int row, int column, std::string_view text) {
  if (!person.ActivityCatalogueEditable) return false;
  // Row 0 can never be written, so only rows from 1 up to one below kActivityCatalogueRows take
  // text, and only in columns 0 and 1.
  if (row < 1 || row >= kActivityCatalogueRows || column < 0 || column > 1) return false;
  person.ActivityCatalogue[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
      std::string(text);
  return true;
}

bool SaveActivityCatalogue(Dialogs& ui, const std::filesystem::path& workingDir,
                           const ActivityCatalogueRows& catalogue) {
  const std::filesystem::path file = workingDir / kActivityCatalogueFile;
  if (!SaveLines(file, ActivityCatalogueLines(catalogue))) {
    ui.Message(SaveFailedMessage(
        "Kan ej spara aktivitetstabellen "_w + FromUtf8(file.u8string()) + ".", file));
    return false;
  }
  ui.Message("Aktivitetslistan sparad");
  return true;
}

}  // namespace nv
