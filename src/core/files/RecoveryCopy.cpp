/*
 * Writes and reads the recovery copy as text lines joined with CRLF: a header, the stamp, file and
 * title, the position, the norm, the activity list field by field, a counted list of the meal rows
 * that differ from a new plan's, an optional limits line and a closing "end". RecoveryBytes and
 * ParseRecoveryCopy must visit the fields in the same order, because no line carries a label and
 * the reader knows each value only by its place. Each kept meal row is stored as its recipe record
 * in hexadecimal, plus its unknown marks. CopyReader keeps one ok flag that any failed step
 * clears, and a copy whose flag is cleared before the final "end" is rejected.
 */
#include "core/files/RecoveryCopy.h"

#include <bitset>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/files/Recipes.h"
#include "core/person/Norms.h"
#include "core/person/PersonRecords.h"
#include "core/plan/PlanDocument.h"
#include "core/text/LineFile.h"
#include "core/text/LineSource.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "NUTRIVAL recovery 1";
constexpr std::string_view kEnd = "end";
// The copy is never larger than a full plan in text; more is not a copy of ours.
constexpr std::uintmax_t kMaxBytes = 8u << 20;

// Floats as the shortest text that reads back as the same float.
std::string Exact(float v) {
  // 32 characters are more than the shortest form of any float needs, so the result of to_chars is
  // used without checking its error code.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Accepts only text that is one number from first to last character: "1.5x", " 1.5" and an empty
// line all fail.
bool ReadExact(std::string_view t, float& v) {
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// Two lowercase digits per byte, high half first: the byte 0xA3 becomes "a3".
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

// Only the lowercase digits that Hex writes are accepted; 'A' to 'F' give -1.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// An odd length or any other character rejects the whole text; "a3" gives one byte of value 163,
// and empty text gives an empty string.
std::optional<std::string> Unhex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string out(hex.size() / 2, '\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out[i] = static_cast<char>(hi * 16 + lo);
  }
  return out;
}

// Whole numbers separated by blanks.
bool ReadInts(std::string_view line, std::vector<std::int32_t>& out, std::size_t count) {
  // Exactly count numbers must be present, with any blanks before, between and after them. With
  // count 3, "1  2 3 " passes, while "1 2" and "1 2 3 4" fail. On failure, out may hold some of
  // the numbers.
  out.clear();
  std::size_t i = 0;
  while (out.size() < count) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t e = i;
    while (e < line.size() && line[e] != ' ') ++e;
    std::int32_t v = 0;
    if (e == i || !ParseInt(line.substr(i, e - i), v)) return false;
    out.push_back(v);
    i = e;
  }
  while (i < line.size() && line[i] == ' ') ++i;
  return i == line.size();
}

// A meal row worth keeping: anything but a row as a new plan has it.
bool Untouched(const TMealRow& row) {
  // A value-initialized row stands for a new plan's row. Rows equal to it are not written; on
  // reading they come back as they are in the copy's value-initialized plan.
  static const TMealRow kEmpty{};
  return row == kEmpty;
}

// The reader of a copy: each step fails the whole copy.
class CopyReader {
 public:
  explicit CopyReader(std::string_view bytes) : in_(bytes) {}
  // Starts true and is only ever cleared. After a failure, the calls return empty lines and zeros,
  // so the parse can run on without a check after each step.
  bool ok = true;

  std::string Line() {
    if (in_.AtEnd()) ok = false;
    return ok ? in_.Next() : std::string();
  }
  float Float() {
    float v = 0.0f;
    if (!ReadExact(Line(), v)) ok = false;
    return v;
  }
  // Gives n zeros on failure, so callers may index [0..n-1] even when the line was bad.
  std::vector<std::int32_t> Ints(std::size_t n) {
    std::vector<std::int32_t> v;
    if (!ReadInts(Line(), v, n)) {
      ok = false;
      v.assign(n, 0);
    }
    return v;
  }

 private:
  TextLines in_;
};

}  // namespace

// The working directory is made absolute and resolved, with the lexical form as the fallback on
// error. A trailing separator leaves an empty filename; dropping it gives "work/" and "work" the
// same hash.
fs::path RecoveryFileFor(const fs::path& userDataDir, const fs::path& workingDir) {
  std::error_code ec;
  fs::path dir = fs::weakly_canonical(fs::absolute(workingDir, ec), ec);
  if (ec) dir = workingDir.lexically_normal();
  if (dir.filename().empty() && dir.has_parent_path()) dir = dir.parent_path();
  // FNV-1a of the directory's name: a short, stable file name per working directory.
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : dir.string()) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // The hash is written in lowercase hex without padding, at most 16 digits.
  char name[40];
  const auto r = std::to_chars(name, name + sizeof name, h, 16);
  return userDataDir / "recovery" / ("unsaved-" + std::string(name, r.ptr) + ".nvrec");
}

std::string RecoveryBytes(const PlanDocument& doc, const PersonRecords& person,
                          const RecoveryPosition& p, const std::string& savedAt) {
  std::vector<std::string> lines;
  lines.emplace_back(kHeader);
  lines.push_back(OneLine(savedAt));
  lines.push_back(OneLine(doc.File().string()));
  lines.push_back(OneLine(doc.Title()));
  lines.push_back(std::to_string(p.Day) + " " + std::to_string(p.Meal) + " " +
                  std::to_string(p.Row) + " " + std::to_string(p.Col));

  const TCurrentNorm& n = person.Norm();
  lines.push_back(OneLine(n.NormKind));
  lines.push_back(OneLine(n.NormName));
  lines.push_back(OneLine(n.PersonText));
  // One line per requirement slot; the reader loops over the same array and reads back the same
  // number of lines.
  for (float v : n.Requirement) lines.push_back(Exact(v));

  const TActivityList& a = person.Activities();
  for (const std::string* t : {&a.AgeText, &a.WeightText}) lines.push_back(OneLine(*t));
  // The third number was the activity window's selected row, which the list no longer
  // keeps; it stays so that copies of every version read alike.
  lines.push_back(std::to_string(a.Sex) + " " + std::to_string(a.DisplayUnit) + " 1");
  for (float v : {a.BmrKcal, a.BmrPerMinute, a.ActivityTotalKcal, a.TotalKcal}) {
    lines.push_back(Exact(v));
  }
  for (const std::string* t :
       {&a.BmrText, &a.ActivityText, &a.MinutesLeftText, &a.BmrLabel, &a.ActivityLabel}) {
    lines.push_back(OneLine(*t));
  }
  // Rows 1..kActivityRows, seven texts each (273 lines for 39 rows); row 0 is never used by the
  // list.
  for (int r = 1; r <= kActivityRows; ++r) {
    const ActivityRow& row = a.Rows[r];
    for (const std::string* t :
         {&row.ActivityName, &row.KcalPerMinute, &row.Minutes, &row.ActivityKcal, &row.BmrFactor,
          &row.KjPerMinute, &row.ActivityKj}) {
      lines.push_back(OneLine(*t));
    }
  }

  std::vector<std::string> rows;
  // Rows are written in day, meal, row order, but the reader places each row by its own three
  // numbers, not by its place in the list.
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      for (int r = 0; r < kRows; ++r) {
        const TMealRow& row = doc.Plan().Row(d, m, r);
        if (Untouched(row)) continue;
        rows.push_back(std::to_string(d) + " " + std::to_string(m) + " " + std::to_string(r) + " " +
                       Hex(EncodeRecipeRecord(row)) +
                       // The values the food table lacks: the record has no room for them.
                       (row.Unknown.any() ? " u" + row.Unknown.to_string() : std::string()));
      }
    }
  }
  // The count comes before the rows. The reader rejects a count that is negative or above
  // kDays*kMeals*kRows.
  lines.push_back(std::to_string(rows.size()));
  for (std::string& row : rows) lines.push_back(std::move(row));
  // Last, so that a copy without it (from before limits were kept) reads as before.
  if (std::string limits = LimitsLine(n); !limits.empty()) lines.push_back(std::move(limits));
  lines.emplace_back(kEnd);
  return JoinCrLf(lines);
}

std::optional<RecoveryCopy> ParseRecoveryCopy(std::string_view bytes) {
  CopyReader in(bytes);
  if (in.Line() != kHeader) return std::nullopt;
  RecoveryCopy c;
  c.SavedAt = in.Line();
  c.File = fs::path(in.Line());
  c.Title = in.Line();
  const auto pos = in.Ints(4);
  c.Position = {pos[0], pos[1], pos[2], pos[3]};
  // A position outside the plan's ranges rejects the whole copy; it is not clamped.
  if (pos[0] < 0 || pos[0] >= kDays || pos[1] < 0 || pos[1] >= kMeals || pos[2] < 0 ||
      pos[2] >= kRows || pos[3] < 0 || pos[3] > 4) {
    return std::nullopt;
  }

  TCurrentNorm& n = c.Norm;
  n.NormKind = in.Line();
  n.NormName = in.Line();
  n.PersonText = in.Line();
  for (float& v : n.Requirement) v = in.Float();

  TActivityList& a = c.Activities;
  a.AgeText = in.Line();
  a.WeightText = in.Line();
  // The third number is read and ignored; it pairs with the fixed " 1" the writer puts there.
  const auto ints = in.Ints(3);
  a.Sex = ints[0];
  a.DisplayUnit = ints[1];
  for (float* v : {&a.BmrKcal, &a.BmrPerMinute, &a.ActivityTotalKcal, &a.TotalKcal}) {
    *v = in.Float();
  }
  for (std::string* t :
       {&a.BmrText, &a.ActivityText, &a.MinutesLeftText, &a.BmrLabel, &a.ActivityLabel}) {
    *t = in.Line();
  }
  for (int r = 1; r <= kActivityRows; ++r) {
    ActivityRow& row = a.Rows[r];
    for (std::string* t : {&row.ActivityName, &row.KcalPerMinute, &row.Minutes, &row.ActivityKcal,
                           &row.BmrFactor, &row.KjPerMinute, &row.ActivityKj}) {
      *t = in.Line();
    }
  }

  const std::string countLine = in.Line();
  std::int32_t count = 0;
  if (!ParseInt(countLine, count) || count < 0 || count > kDays * kMeals * kRows)
    return std::nullopt;
  // The loop stops once ok is cleared; that failure is caught after the loop.
  for (std::int32_t i = 0; i < count && in.ok; ++i) {
    const std::string line = in.Line();
    // "day meal row hex": the three numbers, then the record.
    std::size_t cut = 0;
    // Finds the third blank, searching each time from just after the previous one: "2 1 5 a3…" has
    // blanks at 1, 3 and 5, so cut is 5.
    for (int blanks = 0; blanks < 3 && cut != std::string::npos; ++blanks) {
      cut = line.find(' ', cut == 0 ? 0 : cut + 1);
    }
    if (cut == std::string::npos) return std::nullopt;
    std::vector<std::int32_t> at;
    if (!ReadInts(std::string_view(line).substr(0, cut), at, 3)) return std::nullopt;
    if (at[0] < 0 || at[0] >= kDays || at[1] < 0 || at[1] >= kMeals || at[2] < 0 ||
        at[2] >= kRows) {
      return std::nullopt;
    }
    // "hex" or "hex u<51 binary digits>" (a copy from before unknown values has no marks).
    const std::string_view rest = std::string_view(line).substr(cut + 1);
    const std::size_t blank = rest.find(' ');
    // Without a blank, substr(0, npos) takes the rest of the line as the hex record.
    const auto record = Unhex(rest.substr(0, blank));
    if (!record || record->size() != kRecipeRecordSize) return std::nullopt;
    // A repeated day/meal/row overwrites the earlier line's row; the last one wins.
    TMealRow& row = c.Plan.Row(at[0], at[1], at[2]);
    row = DecodeRecipeRecord(*record);
    if (blank != std::string_view::npos) {
      const std::string_view marks = rest.substr(blank + 1);
      if (marks.size() != 1 + kNutrientCount || marks[0] != 'u' ||
          marks.find_first_not_of("01", 1) != std::string_view::npos) {
        return std::nullopt;
      }
      // The bitset string constructor reads the first digit as the highest bit, which is the order
      // to_string writes, so the marks round-trip.
      row.Unknown = std::bitset<kNutrientCount>(std::string(marks.substr(1)));
    }
  }
  // After the rows comes either "end" or a limits line and then "end". A line counts as limits
  // only when the norm then gives a non-empty LimitsLine; otherwise last is not "end" and the copy
  // is rejected.
  std::string last = in.Line();
  if (last != kEnd) {
    ReadLimitsLine(last, c.Norm);
    if (!LimitsLine(c.Norm).empty()) last = in.Line();
  }
  if (!in.ok || last != kEnd) return std::nullopt;
  return c;
}

// The size is checked before anything is read, so a file over 8 MiB is never loaded.
std::optional<RecoveryCopy> ReadRecoveryCopy(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec || size > kMaxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // A stream that failed without reaching end of file counts as unreadable.
  if (!in && !in.eof()) return std::nullopt;
  return ParseRecoveryCopy(bytes);
}

void DiscardRecoveryCopy(const fs::path& file) {
  if (file.empty()) return;
  std::error_code ec;
  // Errors, including a file that is already gone, are absorbed by the error_code overload.
  fs::remove(file, ec);
}

}  // namespace nv
