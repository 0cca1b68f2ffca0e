/*
 * Loads the guideline tables and gives every food a guideline group. Each CSV comes from the
 * working directory when the file is there, else from the text built into the program. Each parser
 * finds its columns by header name, skips blank rows and stops at the first bad row, naming the
 * file and its line. GuidelineFoods::Build then reads nvbase100 and nvbase2005 and takes each
 * food's group from nvextra or else from the first classification rule that matches. It stores the
 * result, with the extra values, in an open-addressing hash table keyed by food code.
 */
#include "core/catalogue/GuidelineGroups.h"

#include <algorithm>
#include <system_error>

#include "core/catalogue/ReferenceData.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

// The tables of data/, built into the program (GuidelineTables.cpp, generated).
extern const std::string_view kBuiltIn_guideline_groups;
extern const std::string_view kBuiltIn_guidelines;
extern const std::string_view kBuiltIn_guideline_person_values;

namespace {

constexpr std::string_view kClassificationFile = "kostradsgrupper.csv";
constexpr std::string_view kGuidelinesFile = "kostrad.csv";
// The food tables keep an agency group in 30 characters: "Flingor, frukostflingor, müsli".
constexpr std::size_t kAgencyGroupChars = 30;

std::string_view Cut(std::string_view group) {
  // A rule's group text can be longer than the 30 characters the food tables keep, so both sides
  // are compared cut to that length.
  return group.substr(0, kAgencyGroupChars);
}

std::string RowPrefix(std::string_view name, const CellTable& cells, std::size_t r) {
  // rowNumbers maps a parsed row back to its line in the file, so messages name the line the user
  // sees.
  return std::string(name) + ": rad " + std::to_string(cells.rowNumbers[r]) + ": ";
}

bool RowIsBlank(const std::vector<std::string>& row) {
  for (const auto& c : row) {
    if (!Trimmed(c).empty()) return false;
  }
  return true;
}

// The working directory's copy of a table when it has one, else the built-in text.
Result<CellTable> TableOf(const std::filesystem::path& workDir, std::string_view file,
                          std::string_view builtIn, std::string& name) {
  const std::filesystem::path own = workDir / file;
  std::error_code ec;
  // An empty workDir, or an existence check that fails, falls back to the built-in table.
  if (!workDir.empty() && std::filesystem::exists(own, ec)) {
    name = PathText(own);
    auto cells = ReadCsvFile(own);
    // The reader's error is prefixed with the file's path, so the message says which copy failed.
    if (!cells) return Failure(name + ": " + cells.error());
    return cells;
  }
  name = std::string(file) + " (inbyggd)";
  return ParseCsv(builtIn);
}

std::optional<double> OptionalNumber(std::string_view cell) {
  // A blank cell means "no value" (nullopt); a non-blank cell that is not a number also yields
  // nullopt from CellNumber, and callers that must tell the two apart check the cell text
  // themselves.
  if (Trimmed(cell).empty()) return std::nullopt;
  return CellNumber(cell);
}

}  // namespace

const std::vector<GuidelineGroupName>& GuidelineGroupNames() {
  static const std::vector<GuidelineGroupName> names = {
      {GuidelineGroup::Other, "other", "Ingen kostrådsgrupp"_w},
      {GuidelineGroup::VegetablesFruitsBerries, "vegetables_fruits_berries",
       "Grönsaker, frukt och bär"_w},
      {GuidelineGroup::Pulses, "pulses", "Baljväxter"_w},
      {GuidelineGroup::NutsSeeds, "nuts_seeds", "Nötter och frön"_w},
      {GuidelineGroup::FishSeafood, "fish_seafood", "Fisk och skaldjur"},
      {GuidelineGroup::FattyFish, "fatty_fish", "Fet fisk"},
      {GuidelineGroup::RedMeat, "red_meat", "Rött kött"_w},
      {GuidelineGroup::ProcessedMeat, "processed_meat", "Charkuterier"},
      {GuidelineGroup::Poultry, "poultry", "Fågel"_w},
      {GuidelineGroup::Dairy, "dairy", "Mjölk och mejeriprodukter"_w},
      {GuidelineGroup::Potatoes, "potatoes", "Potatis"},
      {GuidelineGroup::MixedDish, "mixed_dish", "Rätt (delas inte upp)"_w},
      {GuidelineGroup::Unclassified, "unclassified", "Okänd grupp"_w},
  };
  return names;
}

const GuidelineGroupName& NameOf(GuidelineGroup group) {
  // Indexing by the enum's value works only while GuidelineGroupNames lists the groups in exactly
  // the enum's order.
  return GuidelineGroupNames()[static_cast<std::size_t>(group)];
}

std::optional<GuidelineGroup> GuidelineGroupFromText(std::string_view idOrLabel) {
  // Input and both the id and the label are trimmed/upper-cased, so "Fet fisk", "FET FISK" and
  // "fatty_fish" all give FattyFish.
  const std::string key = UpperSwedish(Trimmed(idOrLabel));
  for (const auto& n : GuidelineGroupNames()) {
    if (key == UpperSwedish(n.id) || key == UpperSwedish(n.label)) return n.group;
  }
  return std::nullopt;
}

Result<GuidelineClassification> GuidelineClassification::FromCsv(const CellTable& cells,
                                                                 std::string_view name) {
  const HeaderColumns c =
      FindColumns(cells, {"agency_group", "name_contains", "guideline_group", "reason"});
  if (!c.missing.empty())
    return Failure(std::string(name) + ": rad 1: kolumner saknas: " + c.missing);
  GuidelineClassification out;
  // Row 0 is the header; data begins at row 1.
  for (std::size_t r = 1; r < cells.rows.size(); ++r) {
    if (RowIsBlank(cells.rows[r])) continue;
    auto cell = [&](int k) { return Trimmed(cells.Cell(r, static_cast<std::size_t>(c.at[k]))); };
    Rule rule;
    rule.agencyGroup = FromUtf8Chars(cell(0));
    // The keyword is stored upper-case so RuleFor can match it against the upper-cased food name
    // with a plain substring search.
    rule.keyword = UpperSwedish(FromUtf8Chars(cell(1)));
    const auto group = GuidelineGroupFromText(FromUtf8Chars(cell(2)));
    // An unknown group stops the whole load rather than skipping the row.
    if (!group) {
      return Failure(RowPrefix(name, cells, r) + "okänd kostrådsgrupp \""_w +
                     FromUtf8Chars(cell(2)) + "\"");
    }
    rule.group = *group;
    rule.reason = FromUtf8Chars(cell(3));
    rule.line = static_cast<int>(cells.rowNumbers[r]);
    // Rules stay in file order, because RuleFor returns the first one that matches.
    out.rules_.push_back(std::move(rule));
  }
  return out;
}

Result<GuidelineClassification> GuidelineClassification::Load(
    const std::filesystem::path& workDir) {
  std::string name;
  auto cells = TableOf(workDir, kClassificationFile, kBuiltIn_guideline_groups, name);
  if (!cells) return Failure(cells.error());
  return FromCsv(*cells, name);
}

const GuidelineClassification::Rule* GuidelineClassification::RuleFor(
    std::string_view nameCp1252, std::string_view agencyGroupCp1252) const {
  const std::string_view group = Cut(Trimmed(agencyGroupCp1252));
  std::string upperName;  // made on the first keyword rule that needs it
  for (const Rule& rule : rules_) {
    // A rule naming an agency group applies only to foods of that group.
    if (!rule.agencyGroup.empty() && Cut(rule.agencyGroup) != group) continue;
    // A catch-all rule (no group, no keyword) is not applied to a food without an agency group, so
    // such a food stays Unclassified unless a keyword rule matches its name.
    if (rule.agencyGroup.empty() && group.empty() && rule.keyword.empty()) continue;
    if (!rule.keyword.empty()) {
      // The food name is upper-cased at most once per call, and only when a keyword rule gets this
      // far.
      if (upperName.empty()) upperName = UpperSwedish(nameCp1252);
      if (upperName.find(rule.keyword) == std::string::npos) continue;
    }
    return &rule;
  }
  return nullptr;
}

GuidelineGroup GuidelineClassification::For(std::string_view nameCp1252,
                                            std::string_view agencyGroupCp1252) const {
  const Rule* rule = RuleFor(nameCp1252, agencyGroupCp1252);
  // A food no rule matches is Unclassified, not Other.
  return rule ? rule->group : GuidelineGroup::Unclassified;
}

Result<std::vector<GuidelineSet>> GuidelineSetsFromCsv(const CellTable& cells,
                                                       std::string_view name) {
  const HeaderColumns c =
      FindColumns(cells, {"set", "guideline", "kind", "amount_min", "amount_max", "unit", "per",
                          "sex", "counts", "note", "source"});
  if (!c.missing.empty())
    return Failure(std::string(name) + ": rad 1: kolumner saknas: " + c.missing);
  // A kind is recognised only by its exact lower-case id after trimming.
  static const std::vector<std::pair<std::string_view, GuidelineKind>> kinds = {
      {"at_least", GuidelineKind::AtLeast}, {"range", GuidelineKind::Range},
      {"at_most", GuidelineKind::AtMost},   {"minimal", GuidelineKind::Minimal},
      {"avoid", GuidelineKind::Avoid},      {"increase", GuidelineKind::Increase},
      {"times", GuidelineKind::Times}};
  std::vector<GuidelineSet> sets;
  for (std::size_t r = 1; r < cells.rows.size(); ++r) {
    if (RowIsBlank(cells.rows[r])) continue;
    auto cell = [&](int k) { return Trimmed(cells.Cell(r, static_cast<std::size_t>(c.at[k]))); };
    auto fail = [&](const std::string& why) { return Failure(RowPrefix(name, cells, r) + why); };
    GuidelineAmount a;
    const std::string setId(cell(0));
    a.id = std::string(cell(1));
    // Both the set and the guideline id are required; everything after them is checked in column
    // order, so the first bad cell names the error.
    if (setId.empty() || a.id.empty()) return fail("set och guideline måste anges");
    const auto kind =
        std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == cell(2); });
    if (kind == kinds.end()) return fail("okänt slag \"" + FromUtf8Chars(cell(2)) + "\""_w);
    a.kind = kind->second;
    a.min = OptionalNumber(cell(3));
    a.max = OptionalNumber(cell(4));
    // A blank amount is simply no bound; a filled cell that is not a number is refused.
    if ((!cell(3).empty() && !a.min) || (!cell(4).empty() && !a.max)) {
      return fail("mängden är inte ett tal"_w);
    }
    a.unit = FromUtf8Chars(cell(5));
    if (cell(6) != "day" && cell(6) != "week") return fail("per måste vara day eller week"_w);
    a.perWeek = cell(6) == "week";
    if (cell(7) == "F" || cell(7) == "M") {
      // sex keeps 'F' or 'M'; an empty cell leaves 0, meaning anyone.
      a.sex = cell(7)[0];
    } else if (!cell(7).empty()) {
      return fail("sex måste vara F, M eller tomt"_w);
    }
    std::string_view counts = cell(8);
    // counts is a space-separated list of group ids or labels. Repeated spaces give empty words,
    // which are skipped. Example: "fish_seafood  fatty_fish" gives two groups.
    while (!counts.empty()) {
      const std::size_t space = counts.find(' ');
      const std::string_view word = counts.substr(0, space);
      if (!word.empty()) {
        const auto group = GuidelineGroupFromText(word);
        if (!group) return fail("okänd kostrådsgrupp \""_w + FromUtf8Chars(word) + "\"");
        a.counts.push_back(*group);
      }
      counts = space == std::string_view::npos ? std::string_view{} : counts.substr(space + 1);
    }
    a.note = FromUtf8Chars(cell(9));
    a.source = FromUtf8Chars(cell(10));
    // Rows of one set need not be adjacent; each row joins the first set with its id, and sets
    // keep the order in which their ids first appear.
    auto set = std::find_if(sets.begin(), sets.end(), [&](const auto& s) { return s.id == setId; });
    if (set == sets.end()) {
      GuidelineSet fresh;
      fresh.id = setId;
      // Two set ids get a display name; any other set is shown by its id.
      fresh.name = setId == "nnr2023"  ? "NNR 2023"
                   : setId == "se2015" ? "Livsmedelsverket 2015"
                                       : setId;
      sets.push_back(std::move(fresh));
      // push_back may move the vector's storage, so set is pointed again at the element just
      // added.
      set = sets.end() - 1;
    }
    set->amounts.push_back(std::move(a));
  }
  // A table with no guideline rows is refused rather than giving an empty list.
  if (sets.empty()) return Failure(std::string(name) + ": inga kostråd"_w);
  return sets;
}

Result<std::vector<GuidelineSet>> LoadGuidelineSets(const std::filesystem::path& workDir) {
  std::string name;
  auto cells = TableOf(workDir, kGuidelinesFile, kBuiltIn_guidelines, name);
  if (!cells) return Failure(cells.error());
  return GuidelineSetsFromCsv(*cells, name);
}

Result<std::vector<PersonValue>> PersonValuesFromCsv(const CellTable& cells,
                                                     std::string_view name) {
  const HeaderColumns c = FindColumns(
      cells, {"nutrient", "group", "sex", "age_from", "age_to", "value", "kind", "table"});
  if (!c.missing.empty())
    return Failure(std::string(name) + ": rad 1: kolumner saknas: " + c.missing);
  std::vector<PersonValue> out;
  for (std::size_t r = 1; r < cells.rows.size(); ++r) {
    if (RowIsBlank(cells.rows[r])) continue;
    auto cell = [&](int k) { return Trimmed(cells.Cell(r, static_cast<std::size_t>(c.at[k]))); };
    PersonValue v;
    v.nutrient = std::string(cell(0));
    v.group = std::string(cell(1));
    // Any sex text other than "F" or "M" becomes 0 (both) without an error.
    v.sex = cell(2) == "F" ? 'F' : cell(2) == "M" ? 'M' : 0;
    v.ageFrom = OptionalNumber(cell(3));
    v.ageTo = OptionalNumber(cell(4));
    // "80-90": the lower end.
    const std::string_view value = cell(5);
    // The search for '-' starts at the second character, so a leading minus sign stays part of the
    // number. Example: "80-90" is cut to "80"; "-5" and "85" are read whole.
    const auto number = CellNumber(value.substr(0, value.find('-', 1)));
    if (!number) return Failure(RowPrefix(name, cells, r) + "värdet är inte ett tal"_w);
    v.value = *number;
    v.kind = std::string(cell(6));
    v.table = std::string(cell(7));
    out.push_back(std::move(v));
  }
  return out;
}

Result<std::vector<PersonValue>> BuiltInPersonValues() {
  auto cells = ParseCsv(kBuiltIn_guideline_person_values);
  if (!cells) return Failure("guideline-person-values.csv: " + cells.error());
  return PersonValuesFromCsv(*cells, "guideline-person-values.csv");
}

Result<GuidelineFoods> GuidelineFoods::Build(ReferenceData& ref,
                                             const GuidelineClassification& classification) {
  GuidelineFoods out;
  std::unordered_map<std::string, FoodExtrasRow> extras;
  if (ref.Extras) {
    // The extras are read once, before the food tables, and a read error stops the build.
    extras = ReadExtras(*ref.Extras);
    if (!ref.Extras->ReadError().empty()) return Failure(ref.Extras->ReadError());
  }
  // nvbase100 is read before nvbase2005, so a code in both keeps its nvbase100 name and group.
  for (TableStore* table : {ref.Foods.get(), ref.Foods2005.get()}) {
    if (!table) continue;
    // The table's current place is saved and restored after the scan.
    const TableStore::Place place = table->CurrentPlace();
    const int code = table->PrimaryKeyField();
    const int name = table->FieldIndex("Livsmedel");
    const int group = table->FieldIndex("Grupp1");
    std::string codeText, nameText, groupText;
    for (table->First({code, name, group}); !table->Eof(); table->Next()) {
      table->ReadText(code, codeText);
      // The group and extras are not looked at again for a code already stored.
      if (out.Contains(codeText)) continue;  // nvbase100 first
      table->ReadText(name, nameText);
      table->ReadText(group, groupText);
      GuidelineFood food;
      const auto own = extras.find(codeText);
      const auto chosen =
          own == extras.end() ? std::nullopt : GuidelineGroupFromText(own->second.guidelineGroup);
      food.group = chosen ? *chosen : classification.For(nameText, groupText);
      if (own != extras.end()) food.extras = own->second.values;
      out.Put(codeText, food);
    }
    // The scan's error is taken before the table is returned to its earlier place, and it stops
    // the build only after that return.
    const std::string error = table->ReadError();
    table->ReturnTo(place);
    if (!error.empty()) return Failure(error);
  }
  return out;
}

namespace {

// FNV-1a: food codes are a few digits or letters; never 0, which marks an empty slot.
std::uint64_t CodeHash(std::string_view code) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : code) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  // Setting the lowest bit makes every hash odd, hence non-zero.
  return h | 1u;
}

}  // namespace

std::size_t GuidelineFoods::SlotOf(std::string_view code, std::uint64_t hash) const {
  // entries_.size() is a power of two, so masking takes the hash modulo the table size.
  const std::size_t mask = entries_.size() - 1;
  std::size_t i = static_cast<std::size_t>(hash) & mask;
  // Linear probing stops at the code's own entry or at the first empty slot. The loop ends because
  // the table is never more than half full. Callers must make sure entries_ is not empty.
  while (entries_[i].hash != 0 && !entries_[i].Is(code, hash)) {
    i = (i + 1) & mask;
  }
  return i;
}

const GuidelineFood* GuidelineFoods::Find(std::string_view code) const {
  // An empty table has no slots to probe.
  if (entries_.empty()) return nullptr;
  const Entry& e = entries_[SlotOf(code, CodeHash(code))];
  return e.hash != 0 ? &e.food : nullptr;
}

void GuidelineFoods::Put(std::string_view code, const GuidelineFood& food) {
  // Grows before inserting once one more entry would make the table more than half full. The first
  // Put on an empty table makes 16 slots; after that the size doubles (16, 32, 64 ...).
  if ((size_ + 1) * 2 > entries_.size()) {
    std::vector<Entry> old = std::move(entries_);
    entries_.assign(std::max<std::size_t>(16, old.size() * 2), Entry{});
    for (Entry& e : old) {
      // Entries are placed again from their stored hash, without hashing their codes a second
      // time.
      if (e.hash != 0) entries_[SlotOf(e.code, e.hash)] = std::move(e);
    }
  }
  const std::uint64_t hash = CodeHash(code);
  Entry& e = entries_[SlotOf(code, hash)];
  // A hash of 0 means the probe ended at an empty slot, so the code is new and is counted.
  // Otherwise only the food is replaced.
  if (e.hash == 0) {
    ++size_;
    e.hash = hash;
    e.code = std::string(code);
  }
  e.food = food;
}

}  // namespace nv
