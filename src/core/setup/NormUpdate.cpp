/*
 * Plans and applies the move of a working directory's norms table to a shipped norm set, and makes
 * the start-up offer. MakePlan reads the target set, every other shipped set and all superseded
 * rows, then opens the table. It sorts each stored row into replaced or kept, and lists the
 * target's missing numbers as added. PlanNormUpdate returns only that report, while UpdateNorms
 * writes the planned rows through the table the plan holds open. The declined file records set ids
 * the offer skips, and OfferNormUpdate puts these steps behind one question.
 */
#include "core/setup/NormUpdate.h"

#include <algorithm>
#include <map>

#include "core/catalogue/TableSchema.h"
#include "core/ports/Dialogs.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
namespace fs = std::filesystem;
using namespace literals;

namespace {

// Rows by number, each field as the table reads it back once stored.
using RowsByNr = std::map<std::string, RowTexts>;

RowsByNr Stored(const std::vector<RowTexts>& rows, const TableDef& def) {
  RowsByNr out;
  for (const auto& row : rows) {
    RowTexts stored(def.fields.size());
    for (std::size_t i = 0; i < def.fields.size() && i < row.size(); ++i) {
      // Each field is passed through its stored form, so CSV rows compare equal to what the table
      // returns. A text with no stored form is kept as read, and fields a short row lacks stay
      // empty.
      stored[i] = StoredFieldText(def.fields[i], row[i]).value_or(row[i]);
    }
    // Keyed by the number in the first field; for a duplicate number the first row is kept.
    out.emplace(stored[0], std::move(stored));
  }
  return out;
}

std::string Label(const RowTexts& row) {
  return row[0] + " " + row[1];
}

struct Plan {
  NormUpdateReport report;
  std::vector<RowTexts> put;  // the rows to store, as read from the set
  // Held open from planning to writing, so UpdateNorms puts rows into the same store the plan
  // read.
  std::unique_ptr<TableStore> table;
};

Result<Plan> MakePlan(const fs::path& dataDir, const fs::path& workDir, const NormSet& to) {
  Plan plan;
  const TableDef def = NormsTableDef();
  const auto target = ReadNormSet(dataDir, to);
  if (!target) return Failure(target.error());
  // Every row a release shipped that `to` does not hold: the other sets' rows, and the rows
  // of each set's earlier releases (of `to` too: a corrected row is not the user's own).
  std::vector<RowsByNr> others;
  for (const auto& set : kNormSets) {
    // The target set is left out here, but its superseded rows are still read below.
    if (&set != &to) {
      const auto rows = ReadNormSet(dataDir, set);
      if (!rows) return Failure(rows.error());
      others.push_back(Stored(*rows, def));
    }
    const auto superseded = ReadSupersededRows(dataDir, set);
    if (!superseded) return Failure(superseded.error());
    // One map per row: a number may have been corrected more than once.
    for (const auto& row : *superseded) others.push_back(Stored({row}, def));
  }
  auto opened = TableStore::Open(workDir, "normer");
  if (!opened) return Failure(opened.error());
  plan.table = std::move(*opened);
  TableStore& t = *plan.table;
  // A table with another field count is refused before any row is compared.
  if (t.Fields().size() != def.fields.size()) {
    return Failure(PathText(TableStore::FileOf(workDir, "normer")) + ": är ingen normtabell (" +
                   std::to_string(t.Fields().size()) + " fält)"_w);
  }
  // wanted holds the set's rows in stored form for comparison, while source keeps them as read, so
  // the values written are the file's own.
  const RowsByNr wanted = Stored(*target, def);
  std::map<std::string, const RowTexts*> source;  // the set's rows as read, by number
  for (const auto& row : *target) {
    source.emplace(StoredFieldText(def.fields[0], row[0]).value_or(row[0]), &row);
  }

  std::vector<std::string> present;
  t.SelectPrimaryIndex();
  for (t.First(); !t.Eof(); t.Next()) {
    RowTexts row(def.fields.size());
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = t.TextAt(static_cast<int>(i));
    present.push_back(row[0]);
    const auto mine = wanted.find(row[0]);
    if (mine != wanted.end() && mine->second == row) continue;  // already the set's row
    const bool shipped = std::any_of(others.begin(), others.end(), [&](const RowsByNr& set) {
      const auto it = set.find(row[0]);
      return it != set.end() && it->second == row;
    });
    // A shipped row is replaced only when the target has its number. A shipped row whose number
    // the target lacks is kept, and so is any row that matches no release.
    if (shipped && mine != wanted.end()) {
      plan.report.replaced.push_back(Label(row));
      plan.put.push_back(*source.at(row[0]));
    } else {
      plan.report.kept.push_back(Label(row));
    }
  }
  for (const auto& [nr, row] : wanted) {
    // Numbers already in the table were settled in the loop above.
    if (std::find(present.begin(), present.end(), nr) != present.end()) continue;
    plan.report.added.push_back(Label(row));
    plan.put.push_back(*source.at(nr));
  }
  return plan;
}

}  // namespace

Result<NormUpdateReport> PlanNormUpdate(const fs::path& dataDir, const fs::path& workDir,
                                        const NormSet& to) {
  return MakePlan(dataDir, workDir, to).map([](Plan&& plan) { return std::move(plan.report); });
}

Result<NormUpdateReport> UpdateNorms(const fs::path& dataDir, const fs::path& workDir,
                                     const NormSet& to) {
  auto plan = MakePlan(dataDir, workDir, to);
  if (!plan) return Failure(plan.error());
  // With nothing to put, the table is not written, but the choice of set is still recorded below.
  if (!plan->put.empty()) {
    if (auto put = plan->table->PutRows(plan->put); !put) {
      return Failure(PathText(TableStore::FileOf(workDir, "normer")) + ": " + put.error());
    }
  }
  // For the newest set this records nothing; for an older one it marks every newer set as
  // declined.
  RecordOlderNormSetChosen(workDir, to);
  return std::move(plan->report);
}

bool NormUpdateDeclined(const fs::path& workDir, const NormSet& set) {
  const auto lines = ReadAllLines(workDir / kDeclinedNormSets);
  // A missing or unreadable file means nothing was declined.
  return lines && std::find(lines->begin(), lines->end(), set.id) != lines->end();
}

bool RecordNormUpdateDeclined(const fs::path& workDir, const NormSet& set) {
  // An id already listed is not written again.
  if (NormUpdateDeclined(workDir, set)) return true;
  std::vector<std::string> lines =
      ReadAllLines(workDir / kDeclinedNormSets).value_or(std::vector<std::string>{});
  lines.emplace_back(set.id);
  return SaveLines(workDir / kDeclinedNormSets, lines).has_value();
}

void RecordOlderNormSetChosen(const fs::path& workDir, const NormSet& set) {
  bool newer = false;
  for (const auto& other : kNormSets) {
    // Each set after the chosen one in kNormSets is recorded: choosing nnr2012 records nnr2023.
    if (newer) RecordNormUpdateDeclined(workDir, other);
    newer = newer || std::string_view(other.id) == set.id;
  }
}

std::string NormUpdateQuestion(const NormSet& set, bool correction) {
  if (correction) {
    return "Normerna enligt "_w + set.name + " har rättats. Vill du uppdatera normtabellen?"_w;
  }
  return "Nya näringsrekommendationer ("_w + set.name + ") finns. Vill du uppdatera normtabellen?";
}

bool OfferNormUpdate(Dialogs& dialogs, const fs::path& dataDir, const fs::path& workDir) {
  const NormSet& newest = NewestNormSet();
  if (NormUpdateDeclined(workDir, newest)) return false;
  const auto plan = PlanNormUpdate(dataDir, workDir, newest);
  // No question is asked when planning fails or no unchanged shipped row would be replaced; rows
  // that would only be added do not prompt it.
  if (!plan || plan->replaced.empty()) return false;
  // The table already holds the set: what is left to replace are rows it has corrected.
  const bool correction = NormSetInUse(workDir) == &newest;
  switch (dialogs.Ask(NormUpdateQuestion(newest, correction), Buttons::YesNo, Answer::Yes)) {
    case Answer::Yes: {
      const auto done = UpdateNorms(dataDir, workDir, newest);
      if (!done) {
        dialogs.Message("Normtabellen kunde inte uppdateras:\n"_w + done.error() +
                        "\n\nDin normtabell är oförändrad."_w);
      } else if (!done->kept.empty()) {
        std::string text = "Normtabellen har uppdaterats till "_w + newest.name +
                           ". Rader som du har ändrat eller lagt till är kvar som de var:"_w;
        for (const auto& row : done->kept) text += "\n" + row;
        dialogs.Message(text);
      }
      break;
    }
    case Answer::No:
      RecordNormUpdateDeclined(workDir, newest);
      break;
    // Any other answer records nothing, so the question comes back at the next start.
    default:
      break;
  }
  return true;
}

}  // namespace nv
