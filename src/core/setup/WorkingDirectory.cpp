/*
 * Builds the files a working directory lacks from the reference data, in two phases. The first
 * phase reads and checks every source and queues a named write closure for each. The sources are
 * the text files turned into working text, the guideline CSVs, the norms set and the food tables
 * planned from the agency's export. Any failure in this phase returns before the directory is
 * touched. The second phase creates the directory, takes the lock, removes leftover temporaries
 * and runs the writes in order, stopping at the first that fails.
 */
#include "core/setup/WorkingDirectory.h"

#include <cmath>
#include <fstream>
#include <functional>

#include "core/catalogue/AgencyExport.h"
#include "core/catalogue/FoodExtras.h"
#include "core/catalogue/FoodGrouping.h"
#include "core/catalogue/GuidelineGroups.h"
#include "core/catalogue/SaneValues.h"
#include "core/catalogue/TableSchema.h"
#include "core/setup/NormUpdate.h"
#include "core/setup/WorkingDirectoryLock.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/TempFile.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
namespace fs = std::filesystem;
using namespace literals;

namespace {

// The text files of a working directory and the lines each must fill (0: as many as it has).
struct TextFile {
  const char* name;
  // 0 keeps the file's own line count; any other value is the exact count the text is padded to
  // and may not exceed.
  std::size_t lines;
};
// The activity catalogue is read as 300 rows of two lines.
constexpr TextFile kTextFiles[] = {
    {"nvnamn.txt", 0}, {"aktiv.txt", 600}, {"info.txt", 0}, {"nvval.txt", 0}, {"nutrival.para", 0},
};
// The guideline tables of data/ and their names in a working directory.
constexpr std::pair<const char*, const char*> kGuidelineTables[] = {
    {"guidelines.csv", "kostrad.csv"},
    {"guideline-groups.csv", "kostradsgrupper.csv"},
};

Result<std::string> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure(PathText(path) + ": kan inte läsa filen"_w);
  // Read as raw bytes, so a byte-order mark and CR LF reach WorkingText unchanged.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Takes the report by value so the notes gathered so far go out with the error.
WorkingDirectoryReport Failed(WorkingDirectoryReport report, std::string why) {
  report.error = std::move(why);
  return report;
}

using Writes = std::vector<std::pair<std::string, std::function<Status()>>>;

// The food tables and nvextra that target lacks, from the agency's export in dataDir.
// nvextra is built on its own too, for a directory made before it existed: the agency's
// foods there get their values by code.
Status PlanFoodTables(const fs::path& dataDir, const fs::path& target, Writes& writes,
                      std::vector<std::string>& notes) {
  std::error_code ec;
  // An existence check that fails with an error counts as missing.
  auto missing = [&](const std::string& name) { return !fs::exists(target / name, ec); };
  const bool tablesWhole = !missing("nvbase100.db") && !missing("nvbase2005.db");
  // Nothing to plan when all three tables exist, and then no export is needed.
  if (tablesWhole && !missing("nvextra.db")) return {};
  const fs::path source = FindAgencyExport(dataDir);
  // With both food tables present only nvextra is lacking, so a missing export just skips it with
  // a note.
  if (source.empty() && tablesWhole) {
    // Without the extra values the program still runs: they are unknown.
    notes.push_back("ingen livsmedelsdatabas-*.csv: nvextra.db byggs inte");
    return {};
  }
  if (source.empty()) {
    return Failure(PathText(dataDir) +
                   ": ingen livsmedelsdatabas-*.csv (Livsmedelsverkets export)");
  }
  // The grouping is loaded only once some table must actually be built.
  const auto grouping = FoodGrouping::Load(dataDir);
  if (!grouping) return Failure(grouping.error());
  const auto cells = ReadCsvFile(source);
  if (!cells) return Failure(PathText(source) + ": " + cells.error());
  auto read = FoodRowsFromExport(*cells, *grouping, PathText(source));
  if (!read) return Failure(read.error());
  ExportFoods& foods = *read;
  for (const auto& g : foods.unknownGroups) {
    notes.push_back("gruppen \"" + g + "\" finns inte i food-groups.csv: lagd under Övrigt"_w);
  }
  // Before nvbase100, which makes a directory look whole.
  if (missing("nvextra.db")) {
    // Each closure takes ownership of its rows, so they outlive this function until the write
    // runs.
    writes.emplace_back("nvextra.db", [target, r = std::move(foods.extras)] {
      return TableStore::Create(target, ExtrasTableDef(), r);
    });
  }
  if (missing("nvbase100.db")) {
    // nvbase100 gets a copy of the export rows plus the reserve rows, because foods.rows is moved
    // into nvbase2005 below.
    std::vector<RowTexts> rows = foods.rows;
    for (auto& r : ReserveRows()) rows.push_back(std::move(r));
    writes.emplace_back("nvbase100.db", [target, r = std::move(rows)] {
      return TableStore::Create(target, FoodTableDef("nvbase100"), r);
    });
  }
  if (missing("nvbase2005.db")) {
    // nvbase2005 holds only the export rows, without reserve rows.
    writes.emplace_back("nvbase2005.db", [target, r = std::move(foods.rows)] {
      return TableStore::Create(target, FoodTableDef("nvbase2005"), r);
    });
  }
  return {};
}

}  // namespace

fs::path FindAgencyExport(const fs::path& dataDir) {
  fs::path best;
  std::error_code ec;
  // A listing error ends the scan with what was found so far; an unreadable dataDir gives an empty
  // path.
  for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Names compare as bytes, so with the date in the name a 2023 export wins over a 2022 one.
    if (name.rfind("livsmedelsdatabas-", 0) == 0 && it->path().extension() == ".csv" &&
        (best.empty() || name > best.filename().string())) {
      best = it->path();
    }
  }
  return best;
}

Result<std::string> WorkingText(std::string_view utf8, std::size_t padToLines) {
  // A UTF-8 byte-order mark is dropped before the check, so it never reaches the first line.
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  if (!IsUtf8(utf8)) return Failure("inte UTF-8-text");
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final LF adds no empty line: "a\nb\n" gives two lines and "a\n\nb" three; empty input gives
  // none.
  while (start < utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view line = utf8.substr(start, end - start);
    // A CR before the LF is dropped, so CR LF and LF input give the same lines.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(FromUtf8Chars(line));
    start = end + 1;
  }
  if (padToLines > 0) {
    if (lines.size() > padToLines) {
      return Failure(std::to_string(lines.size()) + " rader, högst "_w +
                     std::to_string(padToLines) + " läses"_w);
    }
    // Padding appends empty lines: for aktiv.txt a 598-line text becomes 600 lines before they are
    // joined with CR LF.
    lines.resize(padToLines);
  }
  return JoinCrLf(lines);
}

Result<std::vector<RowTexts>> NormRowsFromCsv(const CellTable& cells, std::string_view fileName) {
  const TableDef def = NormsTableDef();
  auto fail = [&](const std::string& why) -> Result<std::vector<RowTexts>> {
    return Failure(std::string(fileName) + ": " + why);
  };
  if (cells.rows.empty()) return fail("ingen rubrikrad");
  const auto& header = cells.rows[0];
  // The header must name the table's fields in order, compared through HeaderKey; columns after
  // them are ignored.
  for (std::size_t i = 0; i < def.fields.size(); ++i) {
    const std::string& want = def.fields[i].name;
    if (i >= header.size() || HeaderKey(header[i]) != HeaderKey(Utf8Chars(want))) {
      return fail("rad 1, kolumn " + std::to_string(i + 1) + ": \"" + want + "\" väntades"_w);
    }
  }
  std::vector<RowTexts> rows;
  for (std::size_t r = 1; r < cells.rows.size(); ++r) {
    bool empty = true;
    // A row whose cells are all blank is skipped, so empty lines in the CSV do no harm.
    for (const auto& c : cells.rows[r]) empty = empty && Trimmed(c).empty();
    if (empty) continue;
    RowTexts row(def.fields.size());
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
      const std::string_view cell = Trimmed(cells.Cell(r, i));
      const FieldDef& f = def.fields[i];
      // Empty numeric cells are allowed and kept as empty text; only filled ones must parse.
      if (f.type != FieldType::Text && !cell.empty()) {
        const auto v = CellNumber(cell);
        auto at = [&] {
          // rowNumbers gives the row's line in the file, so messages point where the user looks.
          return "rad " + std::to_string(cells.rowNumbers[r]) + ", kolumn \"" + f.name + "\": \"" +
                 FromUtf8Chars(cell) + "\"";
        };
        // An integer field rejects fractions: "2.5" fails, "2" passes.
        if (!v || (f.type == FieldType::Integer && std::floor(*v) != *v)) {
          return fail(at() + " är inte ett tal"_w);
        }
        // A requirement the analysis divides by and sums against.
        if (i >= 14 && i <= 64 && !InRange(*v, kMaxRequirement)) {
          return fail(at() + " ligger utanför 0 till "_w + FloatText(kMaxRequirement));
        }
      }
      // The row keeps the trimmed text, not the parsed number.
      row[i] = FromUtf8Chars(cell);
    }
    // Nr is the first field; a row without it fails even when other cells are filled.
    if (row[0].empty()) {
      return fail("rad " + std::to_string(cells.rowNumbers[r]) + ", kolumn \"Nr\": numret saknas");
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

WorkingDirectoryReport BuildWorkingDirectory(const fs::path& dataDir, const fs::path& target,
                                             const NormSet& norms) {
  WorkingDirectoryReport report;
  std::error_code ec;
  auto missing = [&](const std::string& name) { return !fs::exists(target / name, ec); };

  // Everything to write, prepared and checked before anything is written.
  Writes writes;

  // Only missing text files are read, so a source that is absent for a file the target already has
  // does not matter.
  for (const auto& tf : kTextFiles) {
    if (!missing(tf.name)) continue;
    const auto bytes = ReadBytes(dataDir / tf.name);
    if (!bytes) return Failed(std::move(report), bytes.error());
    auto text = WorkingText(*bytes, tf.lines);
    if (!text) {
      return Failed(std::move(report), PathText(dataDir / tf.name) + ": " + text.error());
    }
    const fs::path path = target / tf.name;
    writes.emplace_back(tf.name, [path, t = std::move(*text)] { return SafeSave(path, t); });
  }

  // The guideline tables the user may edit, kept as the UTF-8 CSV they are; checked as the
  // program will read them.
  for (const auto& [source, name] : kGuidelineTables) {
    if (!missing(name)) continue;
    const fs::path from = dataDir / source;
    auto bytes = ReadBytes(from);
    if (!bytes) return Failed(std::move(report), bytes.error());
    auto cells = ParseCsv(*bytes);
    if (!cells) return Failed(std::move(report), PathText(from) + ": " + cells.error());
    std::string why;
    // Each guideline table is checked by the parser the program uses; the parsed result is
    // discarded and the original bytes are what get written.
    if (name == std::string_view("kostrad.csv")) {
      if (auto sets = GuidelineSetsFromCsv(*cells, PathText(from)); !sets) why = sets.error();
    } else if (auto rules = GuidelineClassification::FromCsv(*cells, PathText(from)); !rules) {
      why = rules.error();
    }
    if (!why.empty()) return Failed(std::move(report), why);
    const fs::path path = target / name;
    writes.emplace_back(name, [path, b = std::move(*bytes)] { return SafeSave(path, b); });
  }

  if (missing("normer.db")) {
    auto rows = ReadNormSet(dataDir, norms);
    if (!rows) return Failed(std::move(report), rows.error());
    // The closure holds norms by reference; the writes run before this function returns, while
    // norms is still alive.
    writes.emplace_back("normer.db", [target, &norms, r = std::move(*rows)] {
      auto created = TableStore::Create(target, NormsTableDef(), r);
      // The older-set choice is recorded only after the table exists, so a failed create leaves no
      // record.
      if (created) RecordOlderNormSetChosen(target, norms);
      return created;
    });
  }

  // Food tables are planned last, so their writes follow the text files and norms; among them
  // nvextra comes before nvbase100.
  if (auto planned = PlanFoodTables(dataDir, target, writes, report.notes); !planned) {
    return Failed(std::move(report), planned.error());
  }

  // The directory is created only after every source has passed its checks.
  fs::create_directories(target, ec);
  if (!fs::is_directory(target, ec)) {
    report.error = PathText(target) + ": kan inte skapa katalogen";
    return report;
  }
  // Nothing else may write the directory meanwhile (a running program, another init).
  const auto lock = WorkingDirectoryLock::Acquire(target);
  if (!lock) return Failed(std::move(report), lock.error());
  // Temporaries left by an interrupted run are removed under the lock, when no other writer can be
  // using them.
  RemoveLeftoverTemps(target);
  // kept is every known file without a planned write, filled before writing, so a failed write
  // never moves a file into it.
  for (const char* name :
       {"nvbase100.db", "nvbase2005.db", "nvextra.db", "normer.db", "nvnamn.txt", "aktiv.txt",
        "info.txt", "nvval.txt", "nutrival.para", "kostrad.csv", "kostradsgrupper.csv"}) {
    bool planned = false;
    for (const auto& w : writes) planned = planned || w.first == name;
    if (!planned) report.kept.emplace_back(name);
  }
  for (auto& [name, write] : writes) {
    // The first failing write stops the rest; files written before it stay and are listed, so a
    // later run builds only what is still missing.
    if (auto done = write(); !done) {
      report.error = done.error();
      return report;
    }
    report.written.push_back(name);
  }
  return report;
}

}  // namespace nv
