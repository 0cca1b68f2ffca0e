#include "core/person/ActivityCatalogue.h"

#include "core/app/FileMessages.h"
#include "core/app/Session.h"
#include "core/app/WorkingFiles.h"
#include "core/files/LineSource.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

namespace {
constexpr std::size_t kMinActivityName = 3;
}

bool ReadActivityCatalogue(LineSource& in, ActivityCatalogueRows& catalogue) {
  for (auto& row : catalogue) {
    for (auto& cell : row) {
      std::string line = in.Next();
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
      lines.insert(lines.end(), 2, std::string());
    } else {
      lines.push_back(OneLine(row[0]));
      lines.push_back(OneLine(row[1]));
    }
  }
  return lines;
}

void LoadActivityCatalogue(Session& s) {
  const std::filesystem::path file = s.File(kActivityCatalogueFile);
  FileLines in(file);
  if (!in.IsOpen()) {
    for (auto& row : s.Person.ActivityCatalogue) row = {};
    s.Ui.Message("Kan ej öppna aktivitetstabellen "_w + FromUtf8(file.u8string()) +
                 ". Inga aktiviteter kan väljas."_w);
    return;
  }
  if (!ReadActivityCatalogue(in, s.Person.ActivityCatalogue)) {
    s.Ui.Message("Kan ej läsa hela aktivitetstabellen "_w + FromUtf8(file.u8string()) + ".");
  }
}

bool UnlockActivityCatalogue(Session& s) {
  auto typed = s.Ui.InputText("Ange VALNOTR lösenord"_w, "LÖSENORD"_w, "");
  if (!typed) return false;
  if (!PasswordMatches(*typed, kDefaultPassword)) {
    s.Ui.Message("Fel lösenord!"_w);
    return false;
  }
  s.Person.ActivityCatalogueEditable = true;
  return true;
}

bool SetActivityCatalogueCell(PersonRecords& person, int row, int column, std::string_view text) {
  if (!person.ActivityCatalogueEditable) return false;
  if (row < 1 || row >= kActivityCatalogueRows || column < 0 || column > 1) return false;
  person.ActivityCatalogue[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
      std::string(text);
  return true;
}

bool SaveActivityCatalogue(Session& s) {
  const std::filesystem::path file = s.File(kActivityCatalogueFile);
  if (!SaveLines(file, ActivityCatalogueLines(s.Person.ActivityCatalogue))) {
    s.Ui.Message(SaveFailedMessage(
        "Kan ej spara aktivitetstabellen "_w + FromUtf8(file.u8string()) + ".", file));
    return false;
  }
  s.Ui.Message("Aktivitetslistan sparad");
  return true;
}

}  // namespace nv
