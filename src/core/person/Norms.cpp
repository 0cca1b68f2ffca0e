/*
 * Turns rows of the norms table into a TCurrentNorm, and turns a norm into the texts the program
 * shows and stores. TakeNormRow copies a row's name and values. It also marks the upper limits by
 * building a limits line from the shipped norm set named in the row's date field and reading that
 * line with ReadLimitsLine; LimitsLine writes the same form. StartingNorm and StandardNorm choose
 * the row, and RequirementChanges compares a stored norm with a fresh one, value by value.
 */
#include "core/person/Norms.h"

#include "core/catalogue/SaneValues.h"
#include "core/catalogue/TableStore.h"
#include "core/setup/NormSets.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {

namespace {
constexpr std::string_view kLimitsWord = "h\xF6gst";
}  // namespace

void TakeNormRow(const RecordView& row, TCurrentNorm& norm) {
  SetShort(norm.NormName, row.TextByName("Norm"), kNormNameLength);
  for (int i = 0; i < kNutrientCount; ++i) {
    // Values start at field 14, one per nutrient slot. A value that SaneOrZero rejects against
    // kMaxRequirement becomes 0.
    norm.Requirement[i] = static_cast<float>(SaneOrZero(row.FloatAt(14 + i), kMaxRequirement));
  }
  const NormSet* set = NormSetOfDatum(row.TextByName("Datum"));
  // Without a matching set, the empty line clears every limit, so a row of the user's own holds
  // only needs.
  ReadLimitsLine(set ? std::string(kLimitsWord) + " " + set->limits : std::string(), norm);
}

std::string LimitsLine(const TCurrentNorm& norm) {
  std::string line;
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    if (norm.Limit[static_cast<std::size_t>(Slot(n))]) line += " " + std::to_string(n);
  }
  // Each number is added with a leading blank, so limits at 38 and 41 give the limits word
  // followed by " 38 41". With no limits, the empty string is returned without the word.
  return line.empty() ? line : std::string(kLimitsWord) + line;
}

void ReadLimitsLine(std::string_view line, TCurrentNorm& norm) {
  norm.Limit.fill(false);
  // A line that does not start with the limits word leaves every Limit false, which is how older
  // files are read.
  if (line.substr(0, kLimitsWord.size()) != kLimitsWord) return;
  std::string_view rest = line.substr(kLimitsWord.size());
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    std::int32_t n = 0;
    // Words that do not parse, or that lie outside kFirstNutrient..kLastNutrient, are skipped, so
    // one bad word does not lose the rest.
    if (ParseInt(word, n) && n >= kFirstNutrient && n <= kLastNutrient) {
      norm.Limit[static_cast<std::size_t>(Slot(n))] = true;
    }
  }
}

namespace {

// A requirement as a .norm file keeps it, without trailing zeros.
std::string StoredValueText(float value, char decimalSeparator) {
  std::string text = Fixed(value, 0, 3);
  // Trimming happens only when the text has a point, so "100" keeps its zeros. "75.000" loses its
  // zeros and then its point, giving "75", while "12.500" stops at "12.5".
  while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
    const bool point = text.back() == '.';
    text.pop_back();
    if (point) break;
  }
  for (char& c : text) {
    if (c == '.') c = decimalSeparator;
  }
  return text;
}
// As at start with an empty table: an empty name and zero values.
void TakeEmpty(TCurrentNorm& norm) {
  norm.NormName.clear();
  norm.Requirement.fill(0.0f);
}
}  // namespace

Result<TCurrentNorm> StartingNorm(TableStore& t) {
  t.SelectPrimaryIndex();
  // Row Nr 12 is preferred. When it is absent the first row is used instead, and a read error from
  // either lookup is returned as the failure.
  if (!t.FindKey("12")) t.First();
  if (!t.ReadError().empty()) return Failure(t.ReadError());
  TCurrentNorm norm;
  if (t.HasCurrent()) {
    TakeNormRow(t, norm);
  } else {
    TakeEmpty(norm);
  }
  norm.NormKind = kStandardNorm;
  norm.PersonText = "Norm: " + norm.NormName;
  return norm;
}

std::optional<TCurrentNorm> StandardNorm(TableStore& t, int nr) {
  TCurrentNorm norm;
  if (t.FindKey(std::to_string(nr))) {
    TakeNormRow(t, norm);
  } else {
    t.First();
    // The fallback to First only tests whether the table has rows. Rows without this number give
    // nullopt; an empty table gives an empty norm.
    if (t.HasCurrent()) return std::nullopt;
    TakeEmpty(norm);
  }
  norm.PersonText = StandardNormText(norm);
  norm.NormKind = kStandardNorm;
  return norm;
}

std::string StandardNormText(const TCurrentNorm& norm) {
  const double kj = norm.Requirement[Slot(nutrient::EnergyKj)];
  const double kcal = norm.Requirement[Slot(nutrient::EnergyKcal)];
  return "Norm: " + norm.NormName + "  " + Whole(kj) + " kJ/dag (" + Whole(kcal) + " kcal/dag)";
}

std::string NormSetCaption(const std::filesystem::path& workingDir) {
  const NormSet* set = NormSetInUse(workingDir);
  if (!set) return {};
  std::string caption = std::string("Normer: ") + set->name;
  if (*set->limitsNote != '\0') caption += std::string(". ") + set->limitsNote;
  return caption;
}

std::vector<std::string> RequirementChanges(const NutrientCatalogue& catalogue,
                                            const TCurrentNorm& stored, const TCurrentNorm& now,
                                            char decimalSeparator) {
  std::vector<std::string> lines;
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    const auto i = static_cast<std::size_t>(Slot(n));
    const float before = stored.Requirement[i];
    const float after = now.Requirement[i];
    // Values are compared as three-decimal text, so differences finer than that are not reported.
    // A switch between need and limit is reported even when the values are equal.
    if (Fixed(before, 0, 3) == Fixed(after, 0, 3) && stored.Limit[i] == now.Limit[i]) continue;
    // The catalogue is indexed by nutrient number, not by slot.
    const TNutrientInfo& info = catalogue[static_cast<std::size_t>(n)];
    const auto value = [&](const TCurrentNorm& norm, float v) {
      return (norm.Limit[i] ? std::string(kLimitsWord) + " " : std::string()) +
             StoredValueText(v, decimalSeparator);
    };
    std::string line =
        info.ShortName + ": sparat " + value(stored, before) + ", i dag " + value(now, after);
    if (!info.Unit.empty()) line += " " + info.Unit;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace nv
